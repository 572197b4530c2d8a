#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_path.h"

namespace pb {

class Tintable;
class VolumeControl;

// What a tween changes; tweens can be stopped by kind.
enum class TweenKind { Value, Move, Scale, Rotate, Fade, Color, Volume };

// None ends after one run; Loop starts again from the start; PingPong runs
// back and forth and never ends by itself.
enum class LoopType : uint8_t { None, Loop, PingPong };

enum class TweenOp : uint8_t {
  Value,
  MoveTo,
  MoveBy,
  MoveAdd,
  MovePath,
  ScaleTo,
  ScaleBy,
  ScaleAdd,
  RotateTo,
  RotateBy,
  RotateAdd,
  Fade,
  Color,
  Volume
};

TweenKind KindOf(TweenOp op);

// A method called by name on an object: the tweened object unless another
// target was given.
struct TweenCallback {
  std::string method;
  Value param;
  Ref<GameObject> target;
  bool hasTarget = false;
};

// Everything a tween was asked to do; filled by TweenBuilder.
// What every step reads comes first.
struct TweenSpec {
  TweenOp op = TweenOp::Value;
  Ease ease = kDefaultEase;
  LoopType loop = LoopType::None;
  float delay = 0;
  float time = 1;
  std::optional<bool> local;  // unset: the kind's own default
  bool includeChildren = true;
  bool fromCurrentPosition = true;
  Ref<GameObject> object;
  std::string name;
  std::optional<float> speed;
  bool vectorValue = false;
  Vector3 from;     // value tweens
  Vector3 target;   // end point, amount, turns or factor, by kind
  float alpha = 0;  // fades and volumes
  Color color;
  std::vector<Vector3> points;
  Ref<VolumeControl> volumeSource;
  TweenCallback onStart, onUpdate, onComplete;
};

struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A tween being described; nothing runs until start().
class [[nodiscard]] TweenBuilder {
 public:
  // Filled in place: a launch starts tweens by the hundred, and a spec with
  // its three callbacks is dear to move.
  template <class Fill>
  TweenBuilder(GameObject* object, TweenOp op, Fill&& fill) {
    spec_.object = object;
    spec_.op = op;
    fill(spec_);
  }

  TweenBuilder& name(std::string n);
  TweenBuilder& time(float seconds);
  // Units per second (distance for moves, change for other kinds); replaces time.
  TweenBuilder& speed(float unitsPerSecond);
  TweenBuilder& delay(float seconds);
  TweenBuilder& ease(Ease e);
  TweenBuilder& ease(std::string_view easeName);  // unknown names warn and keep the default
  TweenBuilder& loop(LoopType type);
  TweenBuilder& local(bool isLocal = true);
  TweenBuilder& world() { return local(false); }
  // Fades and colour tweens: also the renderers of the children (default on).
  TweenBuilder& includeChildren(bool include);
  // Path moves: first travel from where the object stands (default) or begin on
  // the path's first point.
  TweenBuilder& fromCurrentPosition(bool fromCurrent);

  TweenBuilder& onStart(std::string method, Value param = {});
  TweenBuilder& onStart(GameObject* target, std::string method, Value param = {});
  // Value tweens pass the current value; other kinds pass `param`.
  TweenBuilder& onUpdate(std::string method, Value param = {});
  TweenBuilder& onUpdate(GameObject* target, std::string method, Value param = {});
  TweenBuilder& onComplete(std::string method, Value param = {});
  TweenBuilder& onComplete(GameObject* target, std::string method, Value param = {});

  // Hands the description over: a builder starts one tween.
  TweenHandle start();
  const TweenSpec& spec() const { return spec_; }

 private:
  TweenBuilder& Set(TweenCallback& cb, GameObject* target, bool hasTarget, std::string&& method,
                    Value&& param);
  TweenSpec spec_;
};

// Runs every tween of the engine in the tween phase of the frame. Tweens
// pause while their object is inactive and die with it, without callbacks.
class TweenSystem : public EngineService {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // Takes the description over.
  TweenHandle Start(TweenSpec&& spec);

  void Stop(TweenHandle handle);
  void StopAll(GameObject* object, bool includeChildren = false);
  void StopByName(GameObject* object, std::string_view name, bool includeChildren = false);
  void StopByKind(GameObject* object, TweenKind kind, bool includeChildren = false);

  bool IsRunning(TweenHandle handle) const;
  // Tweens on the object that have not ended, of that name when one is given.
  int Count(const GameObject* object, std::string_view name = {}) const;

  void Tick(FramePhase phase, double dt) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnSceneUnloaded() override;

 private:
  struct Running;
  struct Waiting;
  static constexpr uint64_t kNeverSeen = ~uint64_t(0);

  void Begin(Running& t, GameObject& object);
  void Apply(Running& t, GameObject& object, float eased);
  static void MoveOnPath(Running& t, Transform& tr, float eased);
  void Call(const Running& t, const TweenCallback& cb, const Value& arg);
  void Advance(Running& t, GameObject& object, double dt);
  void BeginAndStep(Running& t, GameObject& object);
  void Step(Running& t, GameObject& object);
  void CountDown(size_t index, double dt);
  bool Relook(Waiting& w);
  void Wake(Waiting& w);
  GameObject* Look(const Running& t) const;
  GameObject* Relook(const Running& t) const;
  bool Alive(const Running& t) const;
  template <class Match>
  void KillWhere(Match match);
  template <class Pred>
  void StopWhere(GameObject* object, bool includeChildren, Pred pred);
  void Kill(Running& t);
  void Kill(Waiting& w);
  void TakeInWoken();
  void Sweep();
  std::unique_ptr<Running> MakeRunning(TweenSpec&& spec);
  void Blank(Running& t);

  Engine& engine_;
  // Begun or beginning at their first step, in the order they were started.
  std::vector<std::unique_ptr<Running>> tweens_;
  // Waiting out a delay, in the order they were started: only counted down.
  std::vector<Waiting> waiting_;
  size_t waitsEnded_ = 0;  // of waiting_, not yet swept
  size_t runsEnded_ = 0;   // of tweens_, not yet swept
  // Ended their wait this frame; they join tweens_ in start order after it.
  std::vector<std::unique_ptr<Running>> woken_;
  std::vector<std::unique_ptr<Running>> spare_;   // ended, blank, for reuse
  std::vector<Running*> ended_;  // since the last sweep, still holding their all
  // A tintable component, by its handle: empty once the component is gone.
  struct HeldTint {
    Ref<Component> owner;
    Tintable* tint = nullptr;
    Tintable* get() const { return owner ? tint : nullptr; }
  };
  std::vector<HeldTint> tintScratch_;  // Begin's, kept for its room
  uint64_t nextId_ = 1;
  int ticking_ = 0;
};

// The builders. The time defaults to 1 s, the easing to ease-out-exponential.
//   tween::moveTo(obj, target).speed(450).ease(Ease::Linear)
//       .onComplete(manager, "DidFinish").start();
namespace tween {
TweenBuilder valueTo(GameObject* object, float from, float to);
TweenBuilder valueTo(GameObject* object, Vector3 from, Vector3 to);
TweenBuilder moveTo(GameObject* object, Vector3 position);
// Relative to where the object stands when the tween starts, in its own axes
// (world axes with .world()).
TweenBuilder moveBy(GameObject* object, Vector3 amount);
// Added along the world axes (the parent's with .local()).
TweenBuilder moveAdd(GameObject* object, Vector3 amount);
TweenBuilder moveAlongPath(GameObject* object, std::vector<Vector3> points);
// A `TweenPath` by its name; the nodes are copied now.
TweenBuilder moveAlongPath(GameObject* object, std::string_view pathName);
TweenBuilder scaleTo(GameObject* object, Vector3 scale);
TweenBuilder scaleBy(GameObject* object, Vector3 factor);
TweenBuilder scaleAdd(GameObject* object, Vector3 amount);
// Absolute Euler angles, the short way round on each axis.
TweenBuilder rotateTo(GameObject* object, Vector3 eulerDegrees);
// Whole turns per axis (0.5 is half a turn); never shortened.
TweenBuilder rotateBy(GameObject* object, Vector3 turns);
TweenBuilder rotateAdd(GameObject* object, Vector3 degrees);
// The opacity of every `Tintable` on the object (and its children by default).
TweenBuilder fadeTo(GameObject* object, float alpha);
TweenBuilder colorTo(GameObject* object, Color color);
// The volume of `source`; when it is null, of the object's own `VolumeControl`.
TweenBuilder volumeTo(GameObject* object, VolumeControl* source, float volume);
TweenBuilder volumeTo(GameObject* object, float volume);

void Stop(GameObject* object, bool includeChildren = false);
void StopByName(GameObject* object, std::string_view name, bool includeChildren = false);
void StopByKind(GameObject* object, TweenKind kind, bool includeChildren = false);
int Count(GameObject* object, std::string_view name = {});
}  // namespace tween

}  // namespace pb
