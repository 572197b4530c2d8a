#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/volume_control.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/tintable.h"

namespace pb {

TweenKind KindOf(TweenOp op) {
  switch (op) {
    case TweenOp::Value:
      return TweenKind::Value;
    case TweenOp::MoveTo:
    case TweenOp::MoveBy:
    case TweenOp::MoveAdd:
    case TweenOp::MovePath:
      return TweenKind::Move;
    case TweenOp::ScaleTo:
    case TweenOp::ScaleBy:
    case TweenOp::ScaleAdd:
      return TweenKind::Scale;
    case TweenOp::RotateTo:
    case TweenOp::RotateBy:
    case TweenOp::RotateAdd:
      return TweenKind::Rotate;
    case TweenOp::Fade:
      return TweenKind::Fade;
    case TweenOp::Color:
      return TweenKind::Color;
    case TweenOp::Volume:
      return TweenKind::Volume;
  }
  return TweenKind::Value;
}

// ---- builder ---------------------------------------------------------------

TweenBuilder& TweenBuilder::name(std::string n) {
  spec_.name = std::move(n);
  return *this;
}
TweenBuilder& TweenBuilder::time(float seconds) {
  spec_.time = seconds;
  spec_.speed.reset();
  return *this;
}
TweenBuilder& TweenBuilder::speed(float unitsPerSecond) {
  spec_.speed = unitsPerSecond;
  return *this;
}
TweenBuilder& TweenBuilder::delay(float seconds) {
  spec_.delay = seconds;
  return *this;
}
TweenBuilder& TweenBuilder::ease(Ease e) {
  spec_.ease = e;
  return *this;
}
TweenBuilder& TweenBuilder::ease(std::string_view easeName) {
  if (auto e = EaseFromName(easeName)) {
    spec_.ease = *e;
  } else {
    Log::Warning("Unknown easing \"" + std::string(easeName) + "\"; using " +
                 std::string(EaseName(kDefaultEase)) + ".");
  }
  return *this;
}
TweenBuilder& TweenBuilder::loop(LoopType type) {
  spec_.loop = type;
  return *this;
}
TweenBuilder& TweenBuilder::local(bool isLocal) {
  spec_.local = isLocal;
  return *this;
}
TweenBuilder& TweenBuilder::includeChildren(bool include) {
  spec_.includeChildren = include;
  return *this;
}
TweenBuilder& TweenBuilder::fromCurrentPosition(bool fromCurrent) {
  spec_.fromCurrentPosition = fromCurrent;
  return *this;
}

TweenBuilder& TweenBuilder::Set(TweenCallback& cb, GameObject* target, bool hasTarget,
                                std::string&& method, Value&& param) {
  cb.method = std::move(method);
  cb.param = std::move(param);
  cb.target = target;
  cb.hasTarget = hasTarget;
  return *this;
}
TweenBuilder& TweenBuilder::onStart(std::string method, Value param) {
  return Set(spec_.onStart, nullptr, false, std::move(method), std::move(param));
}
TweenBuilder& TweenBuilder::onStart(GameObject* target, std::string method, Value param) {
  return Set(spec_.onStart, target, true, std::move(method), std::move(param));
}
TweenBuilder& TweenBuilder::onUpdate(std::string method, Value param) {
  return Set(spec_.onUpdate, nullptr, false, std::move(method), std::move(param));
}
TweenBuilder& TweenBuilder::onUpdate(GameObject* target, std::string method, Value param) {
  return Set(spec_.onUpdate, target, true, std::move(method), std::move(param));
}
TweenBuilder& TweenBuilder::onComplete(std::string method, Value param) {
  return Set(spec_.onComplete, nullptr, false, std::move(method), std::move(param));
}
TweenBuilder& TweenBuilder::onComplete(GameObject* target, std::string method, Value param) {
  return Set(spec_.onComplete, target, true, std::move(method), std::move(param));
}

TweenHandle TweenBuilder::start() {
  GameObject* object = spec_.object.get();
  if (!object) {
    Log::Error("A tween was started on an object that does not exist.");
    return {};
  }
  return object->engine().Service<TweenSystem>().Start(std::move(spec_));
}

// ---- the running tween -----------------------------------------------------

// What a step reads lies on the first line, with the TweenSpec fields that it
// needs (kind, easing, loop, space) copied there; a move's ends and a path's
// curve follow: hundreds of tweens step a frame, each on its own.
struct alignas(64) TweenSystem::Running {
  // Kept ones are remade in place, so nothing here may throw.
  explicit Running(TweenSpec&& s) noexcept
      : op(s.op), ease(s.ease), loop(s.loop), local(s.local), spec(std::move(s)) {}
  // Blank: an ended one kept for reuse.
  Running() noexcept : op(TweenOp::Value), ease(kDefaultEase), loop(LoopType::None) {}
  uint64_t id = 0;
  // The object as last looked at, through spec.object: while the engine's
  // live version stays at seenAt, nothing was freed, marked for
  // destruction, activated, deactivated or re-parented, so it is still
  // there and as active as it was. Read only while that holds.
  mutable uint64_t seenAt = kNeverSeen;
  mutable GameObject* seenObject = nullptr;  // null: gone or going
  double elapsed = 0;    // time spent active, delay included
  double cycleTime = 0;  // time into the current run
  float duration = 0;
  float lastEased = 0;  // relative kinds apply the change since the last step
  const TweenOp op;
  const Ease ease;
  const LoopType loop;
  const std::optional<bool> local;  // unset: the kind's own default
  bool dead = false;
  bool started = false;
  bool reverse = false;    // the way back of a ping-pong
  bool hasUpdate = false;  // an update callback is set
  mutable bool seenActive = false;
  Vector3 start, end;
  PathCurve curve;
  template <class V>
  struct Tinted {
    HeldTint held;
    V from;
  };
  std::vector<Tinted<float>> fades;
  TweenSpec spec;
  std::vector<Tinted<Color>> colors;
  Ref<VolumeControl> volume;
  float volumeStart = 0;
};

// A tween waiting out its delay: the count-down reads nothing else, and
// while nothing in the engine changed, nothing outside it. It keeps its place in start order by its id.
struct TweenSystem::Waiting {
  uint64_t id = 0;
  double elapsed = 0;  // time spent active
  float delay = 0;
  bool dead = false;  // stopped, its object gone, or its wait over
  bool seenActive = false;  // as for Running: kept while seenAt holds
  uint64_t seenAt = kNeverSeen;
  Ref<GameObject> object;
  std::unique_ptr<Running> tween;  // null once it began
};

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}
TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::Start(TweenSpec&& spec) {
  if (!spec.object) {
    Log::Error("A tween was started on an object that does not exist.");
    return {};
  }
  if (spec.op == TweenOp::MovePath && spec.points.empty()) {
    Log::Error("A path move on '" + spec.object->name + "' has no points.");
    return {};
  }
  if (spec.speed && !(*spec.speed > 0)) {
    Log::Error("Tween speed must be above 0 (on '" + spec.object->name + "'); using its time.");
    spec.speed.reset();
  }
  if (!(spec.time >= 0)) spec.time = 0;
  if (!(spec.delay >= 0)) spec.delay = 0;
  std::unique_ptr<Running> t = MakeRunning(std::move(spec));
  t->id = nextId_++;
  t->hasUpdate = !t->spec.onUpdate.method.empty();
  TweenHandle handle{t->id};
  if (t->spec.delay > 0) {
    Waiting& w = waiting_.emplace_back();
    w.id = t->id;
    w.delay = t->spec.delay;
    w.object = t->spec.object;
    w.tween = std::move(t);
  } else {
    tweens_.push_back(std::move(t));
  }
  return handle;
}

// Through the handle: something in the engine changed since the last look.
GameObject* TweenSystem::Relook(const Running& t) const {
  GameObject* o = t.spec.object.get();
  t.seenObject = o && !o->destroyPending() ? o : nullptr;
  t.seenActive = t.seenObject && t.seenObject->activeInHierarchy();
  t.seenAt = engine_.liveVersion();
  return t.seenObject;
}

inline GameObject* TweenSystem::Look(const Running& t) const {
  return t.seenAt == engine_.liveVersion() ? t.seenObject : Relook(t);
}

inline bool TweenSystem::Alive(const Running& t) const { return !t.dead && Look(t); }

void TweenSystem::Call(const Running& t, const TweenCallback& cb, const Value& arg) {
  if (cb.method.empty()) return;
  GameObject* target = cb.hasTarget ? cb.target.get() : t.spec.object.get();
  if (!target) return;  // the receiver is gone: nothing left to tell
  target->SendMessage(cb.method, arg);
}

namespace {
// Most of what a fade finds is a renderer: the class chain tells it without
// the cross-cast's walk of the type tree, which a launch of hundreds pays
// for every component of every star.
Tintable* AsTintable(Component* c) {
  if (auto* r = ComponentCast<Renderer>(c)) return r;
  return dynamic_cast<Tintable*>(c);
}
}  // namespace

// The start values are read here, when the delay is over.
void TweenSystem::Begin(Running& t, GameObject& object) {
  const TweenSpec& s = t.spec;
  Transform& tr = object.transform();
  bool local = s.local.value_or(false);
  float change = 0;  // what speed is measured against
  switch (s.op) {
    case TweenOp::Value:
      t.start = s.from;
      t.end = s.target;
      change = (t.end - t.start).magnitude();
      break;
    case TweenOp::MoveTo:
      t.start = local ? tr.localPosition() : tr.position();
      t.end = s.target;
      change = (t.end - t.start).magnitude();
      break;
    case TweenOp::MoveBy:
    case TweenOp::MoveAdd:
    case TweenOp::RotateAdd:
      change = s.target.magnitude();
      break;
    case TweenOp::RotateBy:
      change = (s.target * 360.0f).magnitude();
      break;
    case TweenOp::MovePath: {
      // Read only here, once.
      std::vector<Vector3> points = std::move(t.spec.points);
      // Starting where the object stands; a start already on the first point
      // would be a doubled point and bend the curve backwards.
      if (s.fromCurrentPosition) {
        Vector3 here = local ? tr.localPosition() : tr.position();
        if (points.empty() || (points.front() - here).magnitude() > 1e-3f)
          points.insert(points.begin(), here);
      }
      t.curve = PathCurve(std::move(points));
      change = t.curve.length();
      break;
    }
    case TweenOp::ScaleTo:
    case TweenOp::ScaleBy:
    case TweenOp::ScaleAdd:
      t.start = tr.localScale();
      t.end = s.op == TweenOp::ScaleTo   ? s.target
              : s.op == TweenOp::ScaleBy ? Vector3::Scale(t.start, s.target)
                                         : t.start + s.target;
      change = (t.end - t.start).magnitude();
      break;
    case TweenOp::RotateTo: {
      t.start = local ? tr.localEulerAngles() : tr.eulerAngles();
      Vector3 d{Mathf::DeltaAngle(t.start.x, s.target.x), Mathf::DeltaAngle(t.start.y, s.target.y),
                Mathf::DeltaAngle(t.start.z, s.target.z)};
      t.end = t.start + d;
      change = d.magnitude();
      break;
    }
    case TweenOp::Fade:
    case TweenOp::Color: {
      // Found into kept room: nothing found calls back before the loop ends.
      // Each is held by its component's handle, which needs no cast to make.
      std::vector<HeldTint>& found = tintScratch_;
      found.clear();
      auto take = [&found](Component* c) {
        if (auto* tint = AsTintable(c)) found.push_back({c, tint});
        return false;  // on to the next: every one is taken
      };
      if (s.includeChildren) {
        object.FindInChildren<Component>(take);
      } else {
        for (Component* c : object.GetComponents<Component>()) take(c);
      }
      if (s.op == TweenOp::Fade) {
        t.fades.reserve(found.size());
      } else {
        t.colors.reserve(found.size());
      }
      for (const HeldTint& h : found) {
        if (s.op == TweenOp::Fade) {
          t.fades.push_back({h.owner, h.tint, h.tint->opacity()});
          change = std::max(change, std::fabs(s.alpha - h.tint->opacity()));
        } else {
          t.colors.push_back({h.owner, h.tint, h.tint->color()});
        }
      }
      found.clear();  // holds no handle until the next begin
      if (s.op == TweenOp::Color) change = 1;
      break;
    }
    case TweenOp::Volume:
      t.volume = s.volumeSource ? s.volumeSource.get() : object.GetComponent<VolumeControl>();
      if (t.volume) {
        t.volumeStart = t.volume->volume();
        change = std::fabs(s.alpha - t.volumeStart);
      } else {
        Log::Warning("Volume tween on '" + object.name + "' has no audio source to change.");
      }
      break;
  }
  t.duration = s.speed ? change / *s.speed : s.time;
  t.started = true;
  Call(t, s.onStart, s.onStart.param);
}

void TweenSystem::Apply(Running& t, GameObject& object, float e) {
  const TweenSpec& s = t.spec;
  Transform& tr = object.transform();
  bool local = t.local.value_or(false);
  float step = e - t.lastEased;
  t.lastEased = e;
  switch (t.op) {
    case TweenOp::Value:
      break;
    case TweenOp::MoveTo: {
      Vector3 p = Vector3::LerpUnclamped(t.start, t.end, e);
      local ? tr.SetLocalPosition(p) : tr.SetPosition(p);
      break;
    }
    case TweenOp::MoveBy:
      tr.Translate(s.target * step, t.local.value_or(true) ? Space::Self : Space::World);
      break;
    case TweenOp::MoveAdd:
      if (local) {
        tr.SetLocalPosition(tr.localPosition() + s.target * step);
      } else {
        tr.Translate(s.target * step, Space::World);
      }
      break;
    case TweenOp::MovePath:
      MoveOnPath(t, tr, e);
      break;
    case TweenOp::ScaleTo:
    case TweenOp::ScaleBy:
    case TweenOp::ScaleAdd:
      tr.SetLocalScale(Vector3::LerpUnclamped(t.start, t.end, e));
      break;
    case TweenOp::RotateTo: {
      Vector3 r = Vector3::LerpUnclamped(t.start, t.end, e);
      local ? tr.SetLocalEulerAngles(r) : tr.SetEulerAngles(r);
      break;
    }
    case TweenOp::RotateBy:
    case TweenOp::RotateAdd: {
      Vector3 amount = t.op == TweenOp::RotateBy ? s.target * 360.0f : s.target;
      tr.Rotate(amount * step, t.local.value_or(true) ? Space::Self : Space::World);
      break;
    }
    case TweenOp::Fade:
      for (auto& [held, from] : t.fades)
        if (Tintable* x = held.get()) x->SetOpacity(from + (s.alpha - from) * e);
      break;
    case TweenOp::Color:
      for (auto& [held, from] : t.colors) {
        if (Tintable* x = held.get()) {
          const Color& to = s.color;
          x->SetColor({from.r + (to.r - from.r) * e, from.g + (to.g - from.g) * e,
                       from.b + (to.b - from.b) * e, from.a + (to.a - from.a) * e});
        }
      }
      break;
    case TweenOp::Volume:
      if (VolumeControl* v = t.volume.get())
        v->SetVolume(t.volumeStart + (s.alpha - t.volumeStart) * e);
      break;
  }
  if (!t.hasUpdate) return;  // no copy of the argument for nobody
  Value arg = s.onUpdate.param;
  if (t.op == TweenOp::Value) {
    Vector3 v = Vector3::LerpUnclamped(t.start, t.end, e);
    arg = s.vectorValue ? Value(v) : Value(v.x);
  }
  Call(t, s.onUpdate, arg);
}

void TweenSystem::Advance(Running& t, GameObject& object, double dt) {
  t.elapsed += dt;
  if (!t.started) {
    if (t.elapsed < t.spec.delay) return;
    BeginAndStep(t, object);
    return;
  }
  t.cycleTime += dt;
  Step(t, object);
}

// The delay is over (t.elapsed holds the time spent active): the start values
// are read and the first step is taken, in the same frame.
void TweenSystem::BeginAndStep(Running& t, GameObject& object) {
  Begin(t, object);
  if (!Alive(t)) return;
  t.cycleTime = t.elapsed - t.spec.delay;
  Step(t, object);
}

inline void TweenSystem::MoveOnPath(Running& t, Transform& tr, float e) {
  Vector3 p = t.curve.PointAtShare(e);
  t.local.value_or(false) ? tr.SetLocalPosition(p) : tr.SetPosition(p);
}

// Its callers have just found it alive; only a callback can end it here.
void TweenSystem::Step(Running& t, GameObject& object) {
  // A looping tween of no length runs one round per frame rather than forever.
  int rounds = 0;
  while (t.cycleTime >= t.duration) {
    Apply(t, object, t.reverse ? 0.0f : 1.0f);  // the exact end value
    if (!Alive(t)) return;
    if (t.loop == LoopType::None) {
      Kill(t);
      Call(t, t.spec.onComplete, t.spec.onComplete.param);
      return;
    }
    Call(t, t.spec.onComplete, t.spec.onComplete.param);
    if (!Alive(t)) return;
    if (t.duration <= 0 || ++rounds > 1000) {
      t.cycleTime = 0;
      if (t.loop == LoopType::PingPong) t.reverse = !t.reverse;
      if (t.loop == LoopType::Loop) t.lastEased = 0;
      return;
    }
    t.cycleTime -= t.duration;
    if (t.loop == LoopType::PingPong) {
      t.reverse = !t.reverse;
    } else {
      t.lastEased = 0;  // relative kinds go round again from here
    }
  }
  float share = float(t.cycleTime / t.duration);
  if (t.reverse) share = 1 - share;
  // Streams of objects fly linear along paths with nobody to tell: that
  // curve and that move are made here, not called.
  const float e = t.ease == Ease::Linear ? share : Evaluate(t.ease, share);
  if (t.op == TweenOp::MovePath && !t.hasUpdate) {
    t.lastEased = e;
    MoveOnPath(t, object.transform(), e);
    return;
  }
  Apply(t, object, e);
}

// Out of line: the engine changed since the last look. False when the
// wait is over because its object is gone or going.
bool TweenSystem::Relook(Waiting& w) {
  GameObject* object = w.object.get();
  if (!object || object->destroyPending()) {
    Kill(w);
    return false;
  }
  w.seenActive = object->activeInHierarchy();
  w.seenAt = engine_.liveVersion();
  return true;
}

// Inlined into the walk: hundreds wait a frame, and mostly only count.
inline void TweenSystem::CountDown(size_t index, double dt) {
  Waiting& w = waiting_[index];
  if (w.dead) return;
  if (w.seenAt != engine_.liveVersion() && !Relook(w)) return;
  if (!w.seenActive) return;
  w.elapsed += dt;
  if (w.elapsed < w.delay) return;
  Wake(w);
}

void TweenSystem::Wake(Waiting& w) {
  GameObject* object = w.object.get();  // there: the look above still holds
  // Into the running ones, before a callback could look for it there.
  Running& t = *w.tween;
  t.elapsed = w.elapsed;
  woken_.push_back(std::move(w.tween));
  Kill(w);
  BeginAndStep(t, *object);
}

void TweenSystem::Tick(FramePhase phase, double) {
  if (phase != FramePhase::Tweens) return;
  constexpr size_t kAhead = 8;
  double dt = engine_.time().deltaTime;
  ++ticking_;
  // Tweens started by callbacks wait for the next frame. Both lists are in
  // start order and are walked as one, so a tween whose wait ends begins at
  // the place among the others where it was started.
  const size_t count = tweens_.size();
  const size_t waitCount = waiting_.size();
  size_t i = 0, w = 0;
  while (i < count || w < waitCount) {
    if (w < waitCount && (i == count || waiting_[w].id < tweens_[i]->id)) {
      CountDown(w++, dt);
      continue;
    }
    if (i + kAhead < count) {
      // Each running tween is an allocation of its own: its first two lines
      // (the step's state, a move's ends and curve) are asked for a few
      // tweens ahead, so that they are in by its turn.
      const char* ahead = reinterpret_cast<const char*>(tweens_[i + kAhead].get());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    Running& t = *tweens_[i++];
    if (!Alive(t)) {
      Kill(t);
      continue;
    }
    if (!t.seenActive) continue;
    Advance(t, *t.seenObject, dt);
  }
  TakeInWoken();
  --ticking_;
  Sweep();
}


// The tweens whose wait ended this frame join the running ones in start
// order. They were started before most of what runs, so they are put in
// from the back: only the later-started move, each once, and the list
// keeps its room, so a steady scene allocates nothing.
void TweenSystem::TakeInWoken() {
  if (woken_.empty() || ticking_ > 1) return;
  size_t a = tweens_.size(), b = woken_.size();
  tweens_.resize(a + b);
  for (size_t out = a + b; b > 0;) {
    if (a > 0 && tweens_[a - 1]->id > woken_[b - 1]->id) {
      tweens_[--out] = std::move(tweens_[--a]);
    } else {
      tweens_[--out] = std::move(woken_[--b]);
    }
  }
  woken_.clear();
}

void TweenSystem::Kill(Running& t) {
  if (t.dead) return;
  t.dead = true;
  ended_.push_back(&t);
}

void TweenSystem::Kill(Waiting& w) {
  if (w.dead) return;
  w.dead = true;
  if (w.tween) w.tween->dead = true;
  ++waitsEnded_;
}

void TweenSystem::Sweep() {
  // Mostly nothing ended since the last sweep.
  if (ticking_ > 0 || (ended_.empty() && runsEnded_ == 0 && waitsEnded_ == 0)) return;
  // What ended lets go of what it held at once, where it lies; no callback
  // runs now that could still read it.
  for (Running* t : ended_) Blank(*t);
  runsEnded_ += ended_.size();
  ended_.clear();
  // Runs and waits end a few a frame, and each sweep would move the rest:
  // the ended are passed over where they lie until a quarter of the runs,
  // or half of the waits, have ended.
  if (runsEnded_ * 4 >= tweens_.size()) {
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
      if (tweens_[i]->dead) {
        spare_.push_back(std::move(tweens_[i]));
      } else if (kept++ != i) {
        tweens_[kept - 1] = std::move(tweens_[i]);
      }
    }
    tweens_.resize(kept);
    runsEnded_ = 0;
  }
  if (waitsEnded_ * 2 >= waiting_.size()) {
    for (Waiting& w : waiting_) {
      if (!w.dead || !w.tween) continue;
      Blank(*w.tween);
      spare_.push_back(std::move(w.tween));
    }
    std::erase_if(waiting_, [](const Waiting& w) { return w.dead; });
    waitsEnded_ = 0;
  }
}

// A stream of launches starts and ends hundreds of tweens a second, each as
// big as its spec: the ended are kept, blank, and remade in place.
std::unique_ptr<TweenSystem::Running> TweenSystem::MakeRunning(TweenSpec&& spec) {
  if (spare_.empty()) return std::make_unique<Running>(std::move(spec));
  std::unique_ptr<Running> t = std::move(spare_.back());
  spare_.pop_back();
  std::destroy_at(t.get());
  std::construct_at(t.get(), std::move(spec));
  return t;
}

// Blank, it holds nothing of the tween it was (no handle, callback or
// room) and stays ended.
void TweenSystem::Blank(Running& t) {
  std::destroy_at(&t);
  std::construct_at(&t);
  t.dead = true;
}

// Every tween not yet ended, wherever it is kept.
template <class Match>
void TweenSystem::KillWhere(Match match) {
  for (auto& t : tweens_)
    if (!t->dead && match(*t)) Kill(*t);
  for (auto& t : woken_)
    if (!t->dead && match(*t)) Kill(*t);
  for (auto& w : waiting_)
    if (!w.dead && match(*w.tween)) Kill(w);
  Sweep();
}

void TweenSystem::OnObjectDestroyed(GameObject& object) {
  KillWhere([&object](const Running& t) { return t.spec.object.get() == &object; });
}

void TweenSystem::OnSceneUnloaded() {
  KillWhere([](const Running&) { return true; });
  // The next scene keeps as many as it needs.
  spare_.clear();
}

namespace {
bool Covers(const GameObject* root, const GameObject* object, bool includeChildren) {
  if (!root || !object) return false;
  if (object == root) return true;
  return includeChildren && object->transform().IsChildOf(&root->transform());
}
}  // namespace

template <class Pred>
void TweenSystem::StopWhere(GameObject* object, bool includeChildren, Pred pred) {
  KillWhere([&](const Running& t) {
    return Covers(object, t.spec.object.get(), includeChildren) && pred(t);
  });
}

void TweenSystem::Stop(TweenHandle handle) {
  KillWhere([&handle](const Running& t) { return t.id == handle.id; });
}

void TweenSystem::StopAll(GameObject* object, bool includeChildren) {
  StopWhere(object, includeChildren, [](const Running&) { return true; });
}

void TweenSystem::StopByName(GameObject* object, std::string_view name, bool includeChildren) {
  StopWhere(object, includeChildren, [name](const Running& t) { return t.spec.name == name; });
}

void TweenSystem::StopByKind(GameObject* object, TweenKind kind, bool includeChildren) {
  StopWhere(object, includeChildren,
            [kind](const Running& t) { return KindOf(t.op) == kind; });
}

bool TweenSystem::IsRunning(TweenHandle handle) const {
  for (auto& t : tweens_)
    if (t->id == handle.id) return Alive(*t);
  for (auto& t : woken_)
    if (t->id == handle.id) return Alive(*t);
  for (auto& w : waiting_)
    if (w.id == handle.id && w.tween) return Alive(*w.tween);
  return false;
}

int TweenSystem::Count(const GameObject* object, std::string_view name) const {
  auto counts = [&](const Running& t) {
    return Alive(t) && t.spec.object.get() == object && (name.empty() || t.spec.name == name);
  };
  int n = 0;
  for (auto& t : tweens_) n += counts(*t);
  for (auto& t : woken_) n += counts(*t);
  for (auto& w : waiting_)
    if (w.tween) n += counts(*w.tween);
  return n;
}

// ---- builders --------------------------------------------------------------

namespace tween {
namespace {
TweenBuilder WithTarget(GameObject* object, TweenOp op, Vector3 target) {
  return TweenBuilder(object, op, [&](TweenSpec& s) { s.target = target; });
}
}  // namespace

TweenBuilder valueTo(GameObject* object, float from, float to) {
  return TweenBuilder(object, TweenOp::Value, [&](TweenSpec& s) {
    s.from = {from, 0, 0};
    s.target = {to, 0, 0};
  });
}
TweenBuilder valueTo(GameObject* object, Vector3 from, Vector3 to) {
  return TweenBuilder(object, TweenOp::Value, [&](TweenSpec& s) {
    s.from = from;
    s.target = to;
    s.vectorValue = true;
  });
}
TweenBuilder moveTo(GameObject* object, Vector3 position) {
  return WithTarget(object, TweenOp::MoveTo, position);
}
TweenBuilder moveBy(GameObject* object, Vector3 amount) {
  return WithTarget(object, TweenOp::MoveBy, amount);
}
TweenBuilder moveAdd(GameObject* object, Vector3 amount) {
  return WithTarget(object, TweenOp::MoveAdd, amount);
}
TweenBuilder moveAlongPath(GameObject* object, std::vector<Vector3> points) {
  return TweenBuilder(object, TweenOp::MovePath,
                      [&](TweenSpec& s) { s.points = std::move(points); });
}
TweenBuilder moveAlongPath(GameObject* object, std::string_view pathName) {
  return TweenBuilder(object, TweenOp::MovePath, [&](TweenSpec& s) {
    if (!object) return;
    if (TweenPath* path = TweenPath::Find(object->engine(), pathName)) {
      s.points = path->nodes;
    } else {
      Log::Error("Tween path \"" + std::string(pathName) + "\" was not found.");
    }
  });
}
TweenBuilder scaleTo(GameObject* object, Vector3 scale) {
  return WithTarget(object, TweenOp::ScaleTo, scale);
}
TweenBuilder scaleBy(GameObject* object, Vector3 factor) {
  return WithTarget(object, TweenOp::ScaleBy, factor);
}
TweenBuilder scaleAdd(GameObject* object, Vector3 amount) {
  return WithTarget(object, TweenOp::ScaleAdd, amount);
}
TweenBuilder rotateTo(GameObject* object, Vector3 eulerDegrees) {
  return WithTarget(object, TweenOp::RotateTo, eulerDegrees);
}
TweenBuilder rotateBy(GameObject* object, Vector3 turns) {
  return WithTarget(object, TweenOp::RotateBy, turns);
}
TweenBuilder rotateAdd(GameObject* object, Vector3 degrees) {
  return WithTarget(object, TweenOp::RotateAdd, degrees);
}
TweenBuilder fadeTo(GameObject* object, float alpha) {
  return TweenBuilder(object, TweenOp::Fade, [&](TweenSpec& s) { s.alpha = alpha; });
}
TweenBuilder colorTo(GameObject* object, Color color) {
  return TweenBuilder(object, TweenOp::Color, [&](TweenSpec& s) { s.color = color; });
}
TweenBuilder volumeTo(GameObject* object, VolumeControl* source, float volume) {
  return TweenBuilder(object, TweenOp::Volume, [&](TweenSpec& s) {
    s.volumeSource = source;
    s.alpha = volume;
  });
}
TweenBuilder volumeTo(GameObject* object, float volume) {
  return volumeTo(object, nullptr, volume);
}

void Stop(GameObject* object, bool includeChildren) {
  if (object) object->engine().Service<TweenSystem>().StopAll(object, includeChildren);
}
void StopByName(GameObject* object, std::string_view name, bool includeChildren) {
  if (object) object->engine().Service<TweenSystem>().StopByName(object, name, includeChildren);
}
void StopByKind(GameObject* object, TweenKind kind, bool includeChildren) {
  if (object) object->engine().Service<TweenSystem>().StopByKind(object, kind, includeChildren);
}
int Count(GameObject* object, std::string_view name) {
  if (!object) return 0;
  auto* system = object->engine().FindService<TweenSystem>();
  return system ? system->Count(object, name) : 0;
}
}  // namespace tween

}  // namespace pb
