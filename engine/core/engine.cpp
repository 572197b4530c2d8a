#include "engine/core/engine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/events.h"
#include "engine/core/guarded.h"
#include "engine/core/routine_clock.h"
#include "engine/core/scene_registry.h"

namespace pb {
namespace {
// The live engines, newest last; the newest is the current one.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}
Engine* CurrentEngine() {
  auto& live = LiveEngines();
  return live.empty() ? nullptr : live.back();
}

std::string Describe(const Component& c) { return DescribeComponent(c); }
// Sets a flag for the life of the scope, restoring it after.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  ~FlagScope() { flag_ = was_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};
}  // namespace

struct Engine::RoutineTask {
  Ref<Component> owner;
  const Component* ownerRaw;
  std::string name;  // empty when started by reference
  uint64_t id;
  Routine routine;
  bool dead = false;
  bool running = false;
};

Engine::Engine() { LiveEngines().push_back(this); }

Engine::~Engine() {
  sceneChanging_ = true;
  UnloadAll();
  routines_.clear();
  servicesByType_.clear();
  services_.clear();
  std::erase(LiveEngines(), this);
}

Engine& Engine::Get() {
  Engine* current = CurrentEngine();
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}
Engine* Engine::Current() { return CurrentEngine(); }

// ---- objects ---------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->sequence_ = nextSequence_++;
  objects_.push_back(std::move(object));
  objectSequences_.push_back(raw->sequence_);
  // Nothing has looked at the new object and it has nothing to bring to
  // life, so what the engine keeps of who is live still holds: a stream of
  // objects made under a holder would otherwise have every tween look again.
  if (parent) raw->transform().AttachFresh(parent->transform());
  return raw;
}

void Engine::OnComponentAdded(Component& c) {
  c.sequence_ = nextSequence_++;
  c.hooks_ = c.OwnFrameHooks();
  c.order_ = c.classInfo().executionOrder;
  if (!orderDirty_) {
    DropLeaving();  // it may sit where a freed one was
    addedSinceOrder_.push_back(&c);
  }
  // Before it comes alive: a service it brings up adopts it then.
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnComponentAdded(c);
  if (building()) {
    pendingActivation_.push_back(&c);
  } else {
    Activate(c);
  }
}

void Engine::Activate(Component& c) {
  GameObject* o = c.gameObject();
  // What joins an object on its way out never comes alive; it goes with it.
  if (c.destroyed_ || unloading_ || Freeing(*o) || !o->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
  }
  if (c.enabled_ && !c.live_ && !c.destroyed_ && o->activeInHierarchy()) {
    c.live_ = true;
    if (!c.started_) startsPending_.emplace_back(&c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

bool Engine::Freeing(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject()->freeing_) return true;
  return false;
}

void Engine::Deactivate(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  ++liveVersion_;
  if (!c.awoken_ && building()) return;
  if (enabled) {
    Activate(c);
  } else {
    Deactivate(c);
  }
}

void Engine::OnHierarchyChanged(GameObject& root) {
  ++liveVersion_;
  if (building()) return;  // the build's end brings everything up to date
  Refresh(root);
}

// Brings the components of an object and its children in line with whether
// they are active now. Each object goes before its children, and a child's
// subtree before its next sibling, as a recursive walk would go; the
// snapshots' storage serves the whole walk rather than each object.
void Engine::Refresh(GameObject& root) {
  // The root is walked from here and only children wait in `pending`: a
  // leaf, as every object just made under a parent is, allocates nothing.
  std::vector<Ref<GameObject>> pending;
  std::vector<Ref<Component>> comps;
  auto next = [&pending]() -> GameObject* {
    while (!pending.empty()) {
      GameObject* object = pending.back().get();
      pending.pop_back();
      if (object) return object;
    }
    return nullptr;
  };
  for (GameObject* object = &root; object; object = next()) {
    bool active = object->activeInHierarchy();
    // Copy first: hooks may add components or children.
    comps.clear();
    for (auto& c : object->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
      Component* c = r.get();
      if (!c || c->destroyed_) continue;
      if (active) {
        Activate(*c);
      } else {
        Deactivate(*c);
        EndRoutinesOf(*c);
      }
    }
    for (auto* s : serviceOrder_) s->OnActiveChanged(*object);
    const auto& children = object->transform().children();
    for (auto t = children.rbegin(); t != children.rend(); ++t)
      pending.emplace_back((*t)->gameObject());
  }
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Scene data is in place: bring the new components to life in creation order.
  auto pending = std::move(pendingActivation_);
  pendingActivation_.clear();
  for (auto& r : pending)
    if (Component* c = r.get()) Activate(*c);
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  ++liveVersion_;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
}

GameObject* Engine::Find(std::string_view name) const {
  CompactObjects();
  for (auto& o : objects_)
    if (o->name == name && !o->destroyPending() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::FindPath(std::string_view path, bool includeInactive) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  CompactObjects();
  for (auto& o : objects_) {
    if (o->name != first || o->destroyPending()) continue;
    Transform* t = rest.empty() ? &o->transform() : o->transform().Find(rest);
    if (t && (includeInactive || t->gameObject()->activeInHierarchy())) return t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::Instantiate(GameObject* original, GameObject* parent) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null.");
    return nullptr;
  }
  GameObject* copy;
  {
    BuildScope scope(*this);
    copy = CloneHierarchy(*original, parent);
  }
  return copy;
}

GameObject* Engine::Instantiate(std::string_view templatePath, GameObject* parent) {
  auto* builder = SceneRegistry::FindTemplate(templatePath);
  if (!builder) {
    Log::Error("Template \"" + std::string(templatePath) + "\" is not registered.");
    return nullptr;
  }
  GameObject* root;
  {
    BuildScope scope(*this);
    root = (*builder)(*this);
    if (root) {
      root->name += "(Clone)";
      if (parent) root->transform().SetParent(&parent->transform(), false);
    }
  }
  return root;
}

GameObject* Engine::CloneHierarchy(GameObject& original, GameObject* parent) {
  detail::CloneScope scope;
  struct Pair {
    GameObject* from;
    GameObject* to;
  };
  std::vector<Pair> pairs;
  std::function<GameObject*(GameObject&, GameObject*)> copyObject = [&](GameObject& from,
                                                                        GameObject* under) {
    GameObject* to = CreateObject(from.name, nullptr);
    to->tag = from.tag;
    to->layer = from.layer;
    to->activeSelf_ = from.activeSelf_;
    if (under) {
      to->transform_.parent_ = &under->transform_;
      under->transform_.children_.push_back(&to->transform_);
    }
    to->transform_.localPosition_ = from.transform_.localPosition_;
    to->transform_.localEuler_ = from.transform_.localEuler_;
    to->transform_.localScale_ = from.transform_.localScale_;
    scope.map[&from] = to;
    pairs.push_back({&from, to});
    for (auto* child : from.transform().children()) copyObject(*child->gameObject(), to);
    return to;
  };
  GameObject* root = copyObject(original, nullptr);
  root->name += "(Clone)";
  if (parent) {
    root->transform().SetParent(&parent->transform(), false);
  } else {
    // A copy without a parent keeps the original's place in the world.
    root->transform().SetPosition(original.transform().position());
    root->transform().SetRotation(original.transform().rotation());
    root->transform().SetLocalScale(original.transform().lossyScale());
  }

  // Copy the components, then move handles that led inside the original to the copies.
  std::vector<std::pair<GameObject*, std::unique_ptr<Component>>> copies;
  for (auto& [from, to] : pairs) {
    for (auto& c : from->components_) {
      if (c->destroyed_) continue;
      detail::CloneScope::Current() = &scope;
      auto copy = c->CloneComponent();
      detail::CloneScope::Current() = nullptr;
      if (!copy) {
        Log::Error("Component " + c->classInfo().name + " cannot be copied; left out of '" +
                   to->name + "'.");
        continue;
      }
      scope.map[c.get()] = copy.get();
      copies.emplace_back(to, std::move(copy));
    }
  }
  for (auto& [handle, fix] : scope.fixups) fix();
  for (auto& [owner, copy] : copies) owner->AddComponent(std::move(copy));
  return root;
}

// ---- routines --------------------------------------------------------------

std::string Engine::DescribeTask(const RoutineTask& t) {
  return (t.name.empty() ? std::string("routine") : t.name) + " of " +
         (t.owner ? Describe(*t.ownerRaw) : std::string("a destroyed component"));
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (owner.destroyed_ || !owner.gameObject()->activeInHierarchy()) {
    Log::Warning("Routine " + (name.empty() ? std::string("(unnamed)") : name) +
                 " couldn't be started because '" + owner.gameObject()->name + "' is inactive.");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->owner = &owner;
  task->ownerRaw = &owner;
  task->name = std::move(name);
  task->id = nextRoutineId_++;
  task->routine = std::move(routine);
  RoutineTask* raw = task.get();
  routines_.push_back(std::move(task));
  RoutineHandle handle{raw->id};

  RoutineClock::Set(time_.time, time_.frameCount);
  auto previous = RoutineClock::SetContext([raw] { return DescribeTask(*raw); });
  raw->running = true;
  raw->routine.Begin();
  raw->running = false;
  RoutineClock::SetContext(std::move(previous));
  if (raw->routine.done()) raw->dead = true;
  if (raw->dead) SweepRoutines();
  return handle;
}

void Engine::KillRoutinesOf(const Component& owner) {
  for (auto& t : routines_)
    if (t->ownerRaw == &owner) t->dead = true;
  SweepRoutines();
}

// Routines of the owner awaited by other components' routines end with it;
// the awaiting routine resumes at its next tick.
void Engine::EndAwaitedRoutinesOf(const Component& owner) {
  for (auto& t : routines_) {
    if (t->dead || t->ownerRaw == &owner) continue;
    for (detail::RoutineFrame* f = t->routine.frame(); f; f = f->child) {
      if (f->owner != &owner || f->ownerGone) continue;
      f->ownerGone = true;
      f->endedWith = Describe(owner);
    }
  }
}

void Engine::EndRoutinesOf(const Component& owner) {
  EndAwaitedRoutinesOf(owner);
  KillRoutinesOf(owner);
}

void Engine::StopRoutines(const Component& owner, std::string_view name) {
  for (auto& t : routines_)
    if (t->ownerRaw == &owner && !t->name.empty() && t->name == name) t->dead = true;
  SweepRoutines();
}

void Engine::StopRoutine(const Component& owner, RoutineHandle handle) {
  for (auto& t : routines_)
    if (t->ownerRaw == &owner && t->id == handle.id) t->dead = true;
  SweepRoutines();
}

void Engine::StopAllRoutines(const Component& owner) { KillRoutinesOf(owner); }

bool Engine::IsRoutineRunning(const Component& owner, std::string_view name) const {
  for (auto& t : routines_)
    if (!t->dead && t->ownerRaw == &owner && t->name == name) return true;
  return false;
}

// Frees finished and stopped routines, except those on the call stack now:
// they go once they have yielded.
void Engine::SweepRoutines() {
  if (routinePass_) return;  // the pass in progress sweeps when it ends
  std::vector<std::unique_ptr<RoutineTask>> doomed;
  for (auto& t : routines_)
    if (t->dead && !t->running) doomed.push_back(std::move(t));
  std::erase(routines_, nullptr);
  doomed.clear();  // frames destroyed here, after the list is consistent
}

void Engine::RunRoutines() {
  RoutineClock::Set(time_.time, time_.frameCount);
  // Tasks started during the pass wait for the next frame; none is freed
  // until the pass ends, so the snapshot stays valid.
  std::vector<RoutineTask*> snapshot = std::move(routineSnapshot_);
  snapshot.clear();
  for (auto& t : routines_) snapshot.push_back(t.get());
  routinePass_ = true;
  for (RoutineTask* t : snapshot) {
    if (t->dead || !t->owner) continue;
    RoutineClock::SetContext([t] { return DescribeTask(*t); });
    t->running = true;
    // A wait's predicate that throws ends the routine, as a throw in its body would.
    bool alive = false;
    Guarded([t] { return "routine " + DescribeTask(*t); },
            [&] { alive = t->routine.Tick(time_.time, time_.frameCount); });
    t->running = false;
    if (!alive) t->dead = true;
  }
  routinePass_ = false;
  routineSnapshot_ = std::move(snapshot);
  RoutineClock::SetContext(nullptr);
  SweepRoutines();
}

// ---- the frame -------------------------------------------------------------

// Sequences are unique, so the order is one whichever way it is reached.
bool Engine::RunsBefore(const Component* a, const Component* b) {
  return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
}

const std::vector<Component*>& Engine::OrderedComponents() {
  if (orderDirty_) {
    orderedCache_.clear();
    CompactObjects();
    for (auto& o : objects_)
      for (auto& c : o->components_) orderedCache_.push_back(c.get());
    std::sort(orderedCache_.begin(), orderedCache_.end(), RunsBefore);
    orderDirty_ = false;
    updatersDirty_ = true;
    addedSinceOrder_.clear();
    leaving_.clear();
  } else {
    DropLeaving();
    MergeAdded();
  }
  return orderedCache_;
}

// Called just before the object's components are freed.
void Engine::NoteLeaving(const GameObject& object) {
  if (orderDirty_) return;  // the rebuild never sees them
  for (auto& c : object.components_) leaving_.push_back(reinterpret_cast<uintptr_t>(c.get()));
}

// One pass over each list; the freed are never read, only compared.
void Engine::DropLeaving() {
  if (leaving_.empty()) return;
  std::sort(leaving_.begin(), leaving_.end());
  auto gone = [this](Component* c) {
    return std::binary_search(leaving_.begin(), leaving_.end(), reinterpret_cast<uintptr_t>(c));
  };
  std::erase_if(orderedCache_, gone);
  std::erase_if(addedSinceOrder_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  leaving_.clear();
}

namespace {
// Merges sorted `added` into sorted `into` from the back, so only the tail
// that moves is touched, and without a temporary buffer.
template <class Before, class Keep>
void MergeFromBack(std::vector<Component*>& into, const std::vector<Component*>& added,
                   Before before, Keep keep) {
  size_t n = 0;
  for (Component* c : added) n += keep(c);
  if (n == 0) return;
  size_t i = into.size(), w = into.size() + n, j = added.size();
  into.resize(w);
  while (j > 0) {
    Component* a = added[j - 1];
    if (!keep(a)) {
      --j;
    } else if (i > 0 && before(a, into[i - 1])) {
      into[--w] = into[--i];
    } else {
      into[--w] = a;
      --j;
    }
  }
}
}  // namespace

void Engine::MergeAdded() {
  if (addedSinceOrder_.empty()) return;
  std::sort(addedSinceOrder_.begin(), addedSinceOrder_.end(), RunsBefore);
  MergeFromBack(orderedCache_, addedSinceOrder_, RunsBefore, [](Component*) { return true; });
  if (!updatersDirty_) {
    MergeFromBack(updaters_, addedSinceOrder_, RunsBefore,
                  [](Component* c) { return c->hooks_.update; });
    MergeFromBack(lateUpdaters_, addedSinceOrder_, RunsBefore,
                  [](Component* c) { return c->hooks_.lateUpdate; });
  }
  addedSinceOrder_.clear();
}

// Components are freed only by RunDestroys and scene loads, never during
// these passes, so raw snapshots stay valid (as in RunRoutines). The
// snapshot's storage is kept between frames; a nested pass gets its own.
void Engine::RunStarts() {
  if (startsPending_.empty()) return;
  std::vector<Component*> due = std::move(passSnapshot_);
  due.clear();
  // In run order; one that went live twice starts once. What comes alive
  // during these Starts waits for the next pass.
  for (auto& r : startsPending_)
    if (Component* c = r.get(); c && !c->started_ && c->live_) due.push_back(c);
  startsPending_.clear();
  std::sort(due.begin(), due.end(), RunsBefore);
  for (Component* c : due) {
    if (c->started_ || !c->live_ || c->destroyed_) continue;
    c->started_ = true;
    Guarded(*c, "Start", [&] { c->Start(); });
  }
  passSnapshot_ = std::move(due);
}

void Engine::RunUpdates(bool late) {
  std::vector<Component*> list = std::move(passSnapshot_);
  const auto& ordered = OrderedComponents();
  if (updatersDirty_) {
    updaters_.clear();
    lateUpdaters_.clear();
    for (Component* c : ordered) {
      if (c->hooks_.update) updaters_.push_back(c);
      if (c->hooks_.lateUpdate) lateUpdaters_.push_back(c);
    }
    updatersDirty_ = false;
  }
  const auto& callees = late ? lateUpdaters_ : updaters_;
  list.assign(callees.begin(), callees.end());
  // A loop for each hook: the one test left per component is its flags.
  if (late) {
    for (Component* c : list)
      if (c->updating()) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
  } else {
    for (Component* c : list)
      if (c->updating()) Guarded(*c, "Update", [&] { c->Update(); });
  }
  passSnapshot_ = std::move(list);
}

void Engine::TickServices(FramePhase phase, double dt) {
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->Tick(phase, dt);
}

void Engine::Step(double dt) {
  FlagScope frame(inFrame_);
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.frameCount += 1;
  RoutineClock::Set(time_.time, time_.frameCount);

  if (backend_) backend_->PollInput(*this);
  input_.BeginFrame();
  TickServices(FramePhase::Input, dt);
  RunStarts();
  TickServices(FramePhase::Start, dt);
  RunUpdates(false);
  TickServices(FramePhase::Update, dt);
  RunRoutines();
  TickServices(FramePhase::Routines, dt);
  TickServices(FramePhase::Tweens, dt);
  TickServices(FramePhase::Animations, dt);
  RunUpdates(true);
  TickServices(FramePhase::LateUpdate, dt);
  TickServices(FramePhase::Audio, dt);
  TickServices(FramePhase::Render, dt);
  if (backend_) backend_->Render(*this);
  RunDestroys();
  TickServices(FramePhase::Destroy, dt);
  RunSceneLoad();
  TickServices(FramePhase::SceneLoad, dt);
}

void Engine::RunFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunSeconds(double seconds, double dt) {
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& done, double timeoutSeconds, double dt) {
  double end = time_.unscaledTime + timeoutSeconds;
  while (!done()) {
    if (time_.unscaledTime >= end) return false;
    Step(dt);
  }
  return true;
}

// ---- destroying ------------------------------------------------------------

void Engine::RunDestroys() {
  // Destroys asked for by OnDestroy hooks are done in the same pass.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : components) {
      Component* c = r.get();
      if (!c || c->destroyed_) continue;
      Deactivate(*c);
      EndRoutinesOf(*c);
      c->destroyed_ = true;
      if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
      for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnComponentDestroyed(*c);
      GameObject* o = c->gameObject();
      if (!orderDirty_) leaving_.push_back(reinterpret_cast<uintptr_t>(c));
      std::erase_if(o->components_, [c](auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objects)
      if (GameObject* o = r.get()) FreeObject(o);
  }
  CompactObjects();
}

// Hooks may add components or children to what is going: each round walks a
// fresh snapshot until one finds nothing new, so they go too, and the flags
// keep any hook from running twice.
void Engine::FreeObject(GameObject* root) {
  ++liveVersion_;
  std::vector<GameObject*> subtree;
  for (;;) {
    subtree.clear();
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
      subtree.push_back(o);
      o->destroyPending_ = true;
      o->freeing_ = true;
      for (auto* t : o->transform().children()) collect(t->gameObject());
    };
    collect(root);
    std::vector<Component*> round;
    for (auto* o : subtree)
      for (auto& c : o->components_)
        if (!c->destroyed_) round.push_back(c.get());
    if (round.empty()) break;
    TearDown(round);
  }
  for (auto* o : subtree)
    for (auto* s : serviceOrder_) s->OnObjectDestroyed(*o);
  root->transform().Detach();
  for (auto* o : subtree) NoteLeaving(*o);
  // Freed in list order, each where it stands; a destructor that reads the
  // list closes the gaps, so each place is looked up afresh.
  std::sort(subtree.begin(), subtree.end(),
            [](GameObject* a, GameObject* b) { return a->sequence_ < b->sequence_; });
  for (GameObject* o : subtree) {
    auto at = std::lower_bound(objectSequences_.begin(), objectSequences_.end(), o->sequence_);
    if (at == objectSequences_.end() || *at != o->sequence_) continue;
    auto& slot = objects_[size_t(at - objectSequences_.begin())];
    objectGaps_ = true;
    slot.reset();
  }
}

void Engine::CompactObjects() const {
  if (!objectGaps_) return;
  objectGaps_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    if (kept != i) {
      objects_[kept] = std::move(objects_[i]);
      objectSequences_[kept] = objectSequences_[i];
    }
    ++kept;
  }
  objects_.resize(kept);
  objectSequences_.resize(kept);
}

// First every OnDisable, then every OnDestroy. Components are only freed
// after this, so the pointers stay good while hooks run.
void Engine::TearDown(const std::vector<Component*>& components) {
  for (auto* c : components) {
    if (c->destroyed_) continue;
    Deactivate(*c);
    EndRoutinesOf(*c);
  }
  for (auto* c : components) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
}

void Engine::UnloadAll() {
  // Every old object is disabled, then destroyed, before anything new is
  // built; what hooks create meanwhile never comes alive and goes too.
  unloading_ = true;
  CompactObjects();
  std::vector<Component*> all;
  for (auto& o : objects_)
    for (auto& c : o->components_) all.push_back(c.get());
  TearDown(all);
  for (size_t i = 0; i < objects_.size(); ++i)
    for (auto* s : serviceOrder_) s->OnObjectDestroyed(*objects_[i]);
  for (auto* s : serviceOrder_) s->OnSceneUnloaded();
  for (auto& o : objects_) {
    o->transform_.parent_ = nullptr;
    o->transform_.children_.clear();
  }
  routines_.clear();
  objects_.clear();
  objectSequences_.clear();
  onceKeys_.clear();
  pendingActivation_.clear();
  startsPending_.clear();
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  orderedCache_.clear();
  addedSinceOrder_.clear();
  leaving_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  orderDirty_ = true;
  unloading_ = false;
}

// ---- scenes ----------------------------------------------------------------

void Engine::LoadScene(std::string_view name) {
  if (!pendingScene_.empty()) return;  // the first request of a frame wins
  if (!SceneRegistry::FindScene(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not registered.");
    return;
  }
  pendingScene_ = std::string(name);
}

void Engine::RunSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  LoadSceneAtOnce(name);
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (inFrame_ || sceneChanging_ || building()) {
    // Unloading now would free the routine, hook or callback that asks.
    Log::Warning("LoadSceneNow('" + std::string(name) +
                 "') during a frame or a scene change: the scene loads at the end of the frame.");
    LoadScene(name);
    return pendingScene_ == name;
  }
  return LoadSceneAtOnce(name);
}

bool Engine::LoadSceneAtOnce(std::string_view name) {
  auto* builder = SceneRegistry::FindScene(name);
  if (!builder) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not registered.");
    return false;
  }
  FlagScope changing(sceneChanging_);
  UnloadAll();
  sceneName_ = std::string(name);
  {
    BuildScope scope(*this);
    Guarded([&] { return "building scene '" + sceneName_ + "'"; }, [&] { (*builder)(*this); });
  }
  Events::Emit("scene", {{"name", sceneName_}});
  return true;
}

// ---- time for game code ----------------------------------------------------

namespace Time {
double time() { return Engine::Get().time().time; }
float deltaTime() { return float(Engine::Get().time().deltaTime); }
double unscaledTime() { return Engine::Get().time().unscaledTime; }
float unscaledDeltaTime() { return float(Engine::Get().time().unscaledDeltaTime); }
int64_t frameCount() { return Engine::Get().time().frameCount; }
}  // namespace Time

}  // namespace pb
