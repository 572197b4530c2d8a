/*
 * Forwards a component's calls to its owning object or to the engine, which keeps the routines and
 * decides when hooks run. The routine calls reach the engine without a test, so the component must
 * be attached before they are used; SetEnabled, isActiveAndEnabled and SendMessage also work
 * without an owner.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/guarded.h"

namespace pb {

const std::string& Component::name() const { return owner_->name; }

void Component::Update() {}
void Component::LateUpdate() {}

void Component::SetEnabled(bool enabled) {
  if (owner_) {
    owner_->engine().SetComponentEnabled(*this, enabled);
  } else {
    // With no owner, only the flag changes; the engine reads it on activation to decide whether
    // OnEnable runs.
    enabled_ = enabled;
  }
}

bool Component::isActiveAndEnabled() const {
  // Already false inside OnDestroy, because destroyed_ is set before that hook.
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The empty name keeps StopRoutine(name) from matching it.
  return engine().StartRoutine(*this, std::move(routine), "");
}

bool Component::StartRoutine(std::string_view name, const Value& arg) {
  const NamedRoutine* r = classInfo().FindRoutine(name);
  if (!r) {
    Log::Error("Routine '" + std::string(name) + "' is not known to " + classInfo().name + ".");
    return false;
  }
  Routine routine;
  // A wrong argument throws here, before the routine exists.
  if (!Guarded(*this, "starting routine '" + std::string(name) + "'",
               [&] { routine = (*r)(*this, arg); }))
    return false;
  // A routine that finishes within its first step still counts as started.
  return bool(engine().StartRoutine(*this, std::move(routine), std::string(name)));
}

void Component::StopRoutine(std::string_view name) { engine().StopRoutines(*this, name); }
void Component::StopRoutine(RoutineHandle handle) { engine().StopRoutine(*this, handle); }
void Component::StopAllRoutines() { engine().StopAllRoutines(*this); }
bool Component::IsRoutineRunning(std::string_view name) const {
  return engine().IsRoutineRunning(*this, name);
}

void Component::SendMessage(std::string_view method, const Value& arg,
                            SendMessageOptions options) const {
  if (owner_) owner_->SendMessage(method, arg, options);
}

}  // namespace pb
