/*
 * Feeds pooled scene objects to a FlyingField and passes their touches on. Awake sorts the objects
 * into one queue per kind, and Start, which needs those queues filled, hides them and makes this
 * component the listener of their touches. A run is a named routine that steps the field along a
 * clock; the field's last frame time is shared by the runs, so each sets it before its first step.
 * Cleanup brings flights back to the queues and hides them, ready for another run.
 */
#include "levels/level08/level8_stones.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "levels/level08/level8_flying_actors.h"

namespace pb {
namespace {

using Type = Level8FlyingObjectType;
// Zero width and height make an object vanish while it stays active.
constexpr Vector3 kHidden{0, 0, 1};

float Now() { return float(Time::time()); }

void Hide(const Ref<Level8FlyingObject>& fo) {
  if (fo) fo->transform().SetLocalScale(kHidden);
}

// Null both for an empty reference and for an object without that touch component, so callers need
// just one check.
template <class Touch>
Touch* TouchOf(const Ref<Level8FlyingObject>& fo) {
  return fo ? fo->GetComponent<Touch>() : nullptr;
}

}  // namespace

void Level8Stones::Describe(ClassBuilder<Level8Stones>& c) {
  c.routine("RunFullSimulation", &Level8Stones::RunFullSimulation)
      .routine("RunPartialSimulation", &Level8Stones::RunPartialSimulation)
      .routine("RunPartialSimulationFast", &Level8Stones::RunPartialSimulationFast);
}

void Level8Stones::Awake() {
  // The queues come first because the slots, the recycling and Fill all use the indices returned
  // here.
  _rocks = _field.AddQueue();
  _stones = _field.AddQueue();
  _items = _field.AddQueue();
  _field.AddSlot(_rocks, Type::Rock);
  _field.AddSlot(_stones, Type::Stone);
  _field.AddSlot(_items, Type::Item);
  _field.SetRecycleQueue(Type::Rock, _rocks);
  _field.SetRecycleQueue(Type::Stone, _stones);
  _field.SetRecycleQueue(Type::Item, _items);
  Fill(_rocks, rocksPool, Type::Rock);
  Fill(_stones, stonesPool, Type::Stone);
  Fill(_items, itemsPool, Type::Item);
  _field.lastFrameTime = Now();
}

// An object without its record, or of another kind than its pool, is scene
// data gone wrong: it is named once and left out of the field.
void Level8Stones::Fill(int queue, const std::vector<Ref<GameObject>>& objects, Type type) {
  for (const auto& object : objects) {
    Level8FlyingObject* fo = object ? object->GetComponent<Level8FlyingObject>() : nullptr;
    // The kind check keeps each queue to one type; Start counts on it when it looks for a single
    // touch component per queue.
    if (!fo || fo->type != type) {
      Log::Warning("[Level8Stones] pool object '" + (object ? object->name : std::string("null")) +
                   "' has no flight record of its pool's kind; it is not thrown.");
      continue;
    }
    _field.queue(queue).push_back(fo);
  }
}

void Level8Stones::Start() {
  _field.ComputeIntervals();
  _field.random = Random::NewGenerator();
  for (const auto& fo : _field.queue(_rocks)) {
    Hide(fo);
    if (auto* rock = TouchOf<Level8Rock>(fo)) rock->eventsDelegate = this;
  }
  for (const auto& fo : _field.queue(_stones)) {
    Hide(fo);
    auto* stone = TouchOf<Level8Stone>(fo);
    // Only stones get a missing touch component made for them; a rock or item without one still
    // flies but is not listened to.
    if (!stone && fo) stone = fo->gameObject()->AddComponent<Level8Stone>();
    if (stone) stone->eventsDelegate = this;
  }
  for (const auto& fo : _field.queue(_items)) {
    Hide(fo);
    if (auto* item = TouchOf<Level8Item>(fo)) item->eventsDelegate = this;
  }
}

// ------------------------------------------------------------------ running

void Level8Stones::HideItemsWithTouches(bool enabled) {
  // Reaches only items waiting in the queue; one already in flight keeps its scale and its touch
  // state.
  for (const auto& fo : _field.queue(_items)) {
    Hide(fo);
    if (auto* item = TouchOf<Level8Item>(fo))
      enabled ? item->EnableTouches() : item->DisableTouches();
  }
}

void Level8Stones::RunStonesFull() {
  HideItemsWithTouches(true);
  StartRoutine("RunFullSimulation");
}

void Level8Stones::RunStonesPartial() {
  HideItemsWithTouches(false);
  StartRoutine("RunPartialSimulation");
}

void Level8Stones::RunStonesPartialFast() {
  HideItemsWithTouches(false);
  StartRoutine("RunPartialSimulationFast");
}

// Runs started twice share the one last frame time: only the first step of a
// frame moves anything.
Routine Level8Stones::RunFullSimulation() {
  // Starting from the present keeps the idle time since the last run out of the first step.
  _field.lastFrameTime = Now();
  for (;;) {
    _field.StepTo(Now(), 1);
    co_await nextFrame();
  }
}

Routine Level8Stones::RunPartialSimulation() {
  _field.lastFrameTime = Now();
  const double start = Time::time();
  // Time is tested before each step, so none begins once 3 s have passed. Nothing is hidden or
  // returned at the end: what is still flying stays where the last step left it.
  while (Time::time() - start < kPartialSeconds) {
    _field.StepTo(Now(), kPartialModifier);
    co_await nextFrame();
  }
}

// A still field as after 2.6 s of dense throwing, on a clock of its own from
// 0: float steps of 0.1 stay just below 2.5 after 25 of them, so 26 run.
Routine Level8Stones::RunPartialSimulationFast() {
  // This clock has nothing to do with game time; the other two runs set the last frame time back
  // to Now() before stepping, so they can follow this one.
  _field.lastFrameTime = 0;
  float t = 0;
  do {
    t = t + kFastStep;
    _field.StepTo(t, kPartialModifier);
  } while (t < kFastUntil);
  // No step follows this wait. It is the only co_await here, and without one the function would
  // not be a coroutine.
  co_await nextFrame();
}

void Level8Stones::StopStonesFull(bool cleanupToaster) {
  // The routine stops before the cleanup, so no later step of it throws again what was just put
  // back.
  StopRoutine("RunFullSimulation");
  CleanupFlyingObjects(cleanupToaster);
}

Level8FlyingObject* Level8Stones::ToasterRecord() const {
  return toaster ? toaster->GetComponent<Level8FlyingObject>() : nullptr;
}

void Level8Stones::CleanupFlyingObjects(bool cleanupToaster) {
  // Flights go back first, so a toaster that was merely flying is already queued at the check
  // below and is not added twice. One in neither place, as after StopHandlingToaster, is switched
  // on and put at the end of the items.
  _field.ReturnFlightsToQueues();
  if (cleanupToaster) {
    Level8FlyingObject* fo = ToasterRecord();
    if (fo && !_field.IsQueued(fo)) {
      toaster->SetActive(true);
      _field.queue(_items).push_back(fo);
    }
  }
  // Hiding comes after the toaster's return, so it is hidden along with the rest.
  for (int q : {_rocks, _stones, _items})
    for (const auto& fo : _field.queue(q)) Hide(fo);
  _field.ResetLaunchTimes();
}

void Level8Stones::StopHandlingToaster() { _field.Forget(ToasterRecord()); }

// Stones are left out: a press on one only plays its own reaction and is not reported to the
// delegate.
void Level8Stones::DisableFOTouches() {
  for (const auto& fo : _field.queue(_items))
    if (auto* item = TouchOf<Level8Item>(fo)) item->DisableTouches();
  for (const auto& fo : _field.queue(_rocks))
    if (auto* rock = TouchOf<Level8Rock>(fo)) rock->DisableTouches();
  // Flights mix the kinds, so both touch types are tried on each; the one an object lacks comes
  // back null and is skipped.
  for (const auto& fo : _field.flights()) {
    if (auto* rock = TouchOf<Level8Rock>(fo)) rock->DisableTouches();
    if (auto* item = TouchOf<Level8Item>(fo)) item->DisableTouches();
  }
}

void Level8Stones::UpdateSimulation(float time, float lastFrameTime, float modifier) {
  _field.UpdateSimulation(time, lastFrameTime, modifier);
}

Vector3 Level8Stones::SetNewFlyingObjectParameters(Level8FlyingObject& fo, float thisFrameTime) {
  return _field.SetNewFlyingObjectParameters(fo, thisFrameTime);
}

bool Level8Stones::IsPositionValidRelatedToPreviousPositions(Vector3 point) const {
  return _field.IsPositionValidRelatedToPreviousPositions(point);
}

// -------------------------------------------------------------- the relays

void Level8Stones::Hold(Component& sender, bool held) {
  // While a finger holds the object its movement flag is off, so the field and the drag do not
  // both move it.
  if (auto* fo = sender.GetComponent<Level8FlyingObject>()) fo->shouldUpdateMovement = !held;
}

void Level8Stones::Level8ItemDragStarted(Level8Item& sender) { Hold(sender, true); }

void Level8Stones::Level8ItemDragEnded(Level8Item& sender) {
  // The hold is released before the delegate hears of it, so whatever the delegate then does to
  // the item has the last word. Rock and stone drags end without a report.
  Hold(sender, false);
  if (auto* d = eventsDelegate.get()) d->Level8StonesItemDragEnded(sender);
}

void Level8Stones::Level8ItemWasPressed(Level8Item& sender) {
  if (auto* d = eventsDelegate.get()) d->Level8StonesItemWasPressed(sender);
}

void Level8Stones::Level8RockDragStarted(Level8Rock& sender) { Hold(sender, true); }

void Level8Stones::Level8RockDragEnded(Level8Rock& sender) { Hold(sender, false); }

void Level8Stones::Level8RockWasPressed(Level8Rock& sender) {
  if (auto* d = eventsDelegate.get()) d->Level8StonesRockWasPressed(sender);
}

void Level8Stones::Level8StoneDragStarted(Level8Stone& sender) { Hold(sender, true); }

void Level8Stones::Level8StoneDragEnded(Level8Stone& sender) { Hold(sender, false); }

void Level8Stones::Level8StoneWasPressed(Level8Stone& sender) { sender.PlayPressed(); }

}  // namespace pb
