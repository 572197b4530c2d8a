#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace pb {

// The steps of one frame, in order.
enum class FramePhase {
  Input,
  Start,
  Update,
  Routines,
  Tweens,
  Animations,
  LateUpdate,
  Audio,
  Render,
  Destroy,
  SceneLoad
};

// An engine-wide system (tweens, animation, audio, physics...) that is ticked
// in the frame phases and hears of objects going away.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void Tick(FramePhase, double /*dt*/) {}
  virtual void OnObjectDestroyed(GameObject&) {}
  // A component attached to an object (before it comes alive), and one
  // destroyed on its own, its object staying.
  virtual void OnComponentAdded(Component&) {}
  virtual void OnComponentDestroyed(Component&) {}
  virtual void OnActiveChanged(GameObject&) {}
  virtual void OnSceneUnloaded() {}
};

// Draws and feeds input; headless and windowed backends implement it.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void PollInput(Engine&) {}
  virtual void Render(Engine&) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (one at a time).
  static Engine& Get();
  static Engine* Current();

  void SetBackend(Backend* backend) { backend_ = backend; }
  Input& input() { return input_; }
  const TimeState& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  const std::vector<std::unique_ptr<GameObject>>& objects() const {
    CompactObjects();
    return objects_;
  }
  // The first active object with exactly this name.
  GameObject* Find(std::string_view name) const;
  // "Root/Child/Grandchild"; the first name may be any object's.
  GameObject* FindPath(std::string_view path, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    CompactObjects();
    for (auto& o : objects_) {
      if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    CompactObjects();
    for (auto& o : objects_) {
      if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
  }

  // Copies of a scene object (with its children) or of a registered template,
  // named with "(Clone)".
  GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

  // Scenes, by registered name. Loading happens at the end of the frame.
  void LoadScene(std::string_view name);
  // Builds a scene at once (start-up and tests). Asked for during a frame or
  // a scene change, it is LoadScene with a warning: unloading then would free
  // whoever asked.
  bool LoadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  bool loadPending() const { return !pendingScene_.empty(); }

  // While a build scope is open, Awake and OnEnable of new components wait.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
    ~BuildScope() { engine_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };
  bool building() const { return buildDepth_ > 0; }

  // One frame of dt seconds (game time advances by dt times the time scale).
  void Step(double dt);
  void RunFrames(int frames, double dt = kFixedStep);
  void RunSeconds(double seconds, double dt = kFixedStep);
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds, double dt = kFixedStep);
  static constexpr double kFixedStep = 1.0 / 60.0;

  // True the first time a key is asked for in the running scene: for
  // warnings that would otherwise repeat every frame.
  bool OncePerScene(std::string_view key) const { return onceKeys_.emplace(key).second; }

  // Engine-wide systems, created on first use.
  template <class S>
  S& Service() {
    if (S* known = FindService<S>()) return *known;
    auto created = std::make_unique<S>(*this);
    S* raw = created.get();
    services_.emplace(std::type_index(typeid(S)), std::move(created));
    serviceOrder_.push_back(raw);
    return *raw;
  }
  template <class S>
  S* FindService() const {
    // Asked for on every tween start and more: the type's own record is
    // compared by address before the map compares names.
    const std::type_info* type = &typeid(S);
    for (auto [t, service] : servicesByType_)
      if (t == type) return static_cast<S*>(service);
    auto it = services_.find(std::type_index(*type));
    if (it == services_.end()) return nullptr;
    servicesByType_.emplace_back(type, it->second.get());
    return static_cast<S*>(it->second.get());
  }

  // Grows whenever a component may have been enabled or disabled, or an
  // object activated, deactivated, re-parented or marked for destruction:
  // what keeps whether things are live compares it.
  uint64_t liveVersion() const { return liveVersion_; }

  // Called by objects and components; not for game code.
  void OnComponentAdded(Component& component);
  void OnHierarchyChanged(GameObject& root);
  void SetComponentEnabled(Component& component, bool enabled);
  RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name);
  void StopRoutines(const Component& owner, std::string_view name);
  void StopRoutine(const Component& owner, RoutineHandle handle);
  void StopAllRoutines(const Component& owner);
  bool IsRoutineRunning(const Component& owner, std::string_view name) const;

 private:
  struct RoutineTask;
  static std::string DescribeTask(const RoutineTask& task);

  void EndBuild();
  void Refresh(GameObject& object);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines();
  void RunDestroys();
  void RunSceneLoad();
  bool LoadSceneAtOnce(std::string_view name);
  void TickServices(FramePhase phase, double dt);
  void UnloadAll();
  void FreeObject(GameObject* object);
  void CompactObjects() const;
  void TearDown(const std::vector<Component*>& components);
  static bool Freeing(const GameObject& object);
  void KillRoutinesOf(const Component& owner);
  void EndAwaitedRoutinesOf(const Component& owner);
  // When a component is deactivated or destroyed.
  void EndRoutinesOf(const Component& owner);
  void SweepRoutines();
  const std::vector<Component*>& OrderedComponents();
  static bool RunsBefore(const Component* a, const Component* b);
  void NoteLeaving(const GameObject& object);
  void DropLeaving();
  void MergeAdded();
  GameObject* CloneHierarchy(GameObject& original, GameObject* parent);

  Backend* backend_ = nullptr;
  Input input_;
  TimeState time_;
  // In creation order. A destroy pass frees objects where they stand and
  // closes the gaps once, when it ends or when the list is next read:
  // erasing each at once made a pass that frees hundreds move the list's
  // tail hundreds of times.
  mutable std::vector<std::unique_ptr<GameObject>> objects_;
  // Their creation sequences, slot for slot, gaps included: where each stands.
  mutable std::vector<uint64_t> objectSequences_;
  mutable bool objectGaps_ = false;
  std::vector<Ref<Component>> pendingActivation_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<RoutineTask>> routines_;
  std::vector<RoutineTask*> routineSnapshot_;
  std::map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  mutable std::vector<std::pair<const std::type_info*, EngineService*>> servicesByType_;
  // Every component, by execution order then creation. Rebuilt only after an
  // unload; kept up to date from then on.
  std::vector<Component*> orderedCache_;
  // Added since orderedCache_ was last brought up to date: merged in.
  std::vector<Component*> addedSinceOrder_;
  // Addresses of components freed since then. Matched by identity only, and
  // dropped before any new component is listed: one may reuse an address.
  std::vector<uintptr_t> leaving_;
  std::vector<Component*> passSnapshot_;
  // orderedCache_ kept to those with an Update, and with a LateUpdate.
  std::vector<Component*> updaters_, lateUpdaters_;
  bool updatersDirty_ = true;
  // Came alive unstarted since the last start pass: the pass looks at
  // these, not at every component.
  std::vector<Ref<Component>> startsPending_;
  bool orderDirty_ = true;
  bool routinePass_ = false;
  bool unloading_ = false;
  bool inFrame_ = false;
  bool sceneChanging_ = false;
  int buildDepth_ = 0;
  uint64_t nextSequence_ = 1;
  uint64_t liveVersion_ = 0;
  uint64_t nextRoutineId_ = 1;
  mutable std::set<std::string, std::less<>> onceKeys_;
  std::string sceneName_;
  std::string pendingScene_;
};

}  // namespace pb
