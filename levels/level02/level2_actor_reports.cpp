/*
 * Delivers each actor event to one receiver, trying the interface handle first and the manager
 * singleton second. All the report functions share one helper, which takes the event as a callable
 * and tells by its result whether the fallback is still needed. With neither receiver present the
 * event is dropped silently.
 */
#include "levels/level02/level2_actor_reports.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "levels/level02/level2_manager.h"

namespace pb::level2 {
namespace {

// True when the report went through the interface.
template <class I, class Call>
bool ThroughInterface(Component& from, Ref<I>& to, Call call) {
  // The result is stored in the caller's own handle, so the scene is searched again only while
  // that handle is empty.
  if (!to) to = from.engine().template FindObjectOfType<I>(true);
  if (!to) return false;
  call(*to);
  return true;
}

}  // namespace

void ReportLubkaWasPressed(Component& from, Ref<ILevel2LiubkaSochiSubscriber>& to) {
  // The early return keeps an event from being delivered twice, since the manager could be reached
  // by both routes.
  if (ThroughInterface(from, to, [](auto& m) { m.LubkaWasPressed(); })) return;
  if (auto* m = Level2Manager::Instance()) m->LubkaWasPressed();
}

void ReportLubkaWasTickled(Component& from, Ref<ILevel2LiubkaOnBedSubscriber>& to) {
  if (ThroughInterface(from, to, [](auto& m) { m.LubkaWasTickled(); })) return;
  if (auto* m = Level2Manager::Instance()) m->LubkaWasTickled();
}

void ReportGrandmaWasPressed(Component& from, Ref<ILevel2GrandmotherSubscriber>& to) {
  if (ThroughInterface(from, to, [](auto& m) { m.GrandmaWasPressed(); })) return;
  if (auto* m = Level2Manager::Instance()) m->GrandmaWasPressed();
}

void ReportLiubkaMakeMagic(Component& from, Ref<ILevel2LiubkaMagicSubscriber>& to) {
  if (ThroughInterface(from, to, [](auto& m) { m.LiubkaMakeMagic(); })) return;
  if (auto* m = Level2Manager::Instance()) m->LiubkaMakeMagic();
}

void ReportLiubkaIdleStick(Component& from, Ref<ILevel2LiubkaMagicSubscriber>& to) {
  if (ThroughInterface(from, to, [](auto& m) { m.LiubkaIdleStick(); })) return;
  if (auto* m = Level2Manager::Instance()) m->LiubkaIdleStick();
}

void ReportWandWasFound(Component& from, Ref<ILevel2LiubkaTargetSubscriber>& to) {
  if (ThroughInterface(from, to, [](auto& m) { m.WandWasFound(); })) return;
  // This fallback writes the manager's flag directly, where the other reports call the method of
  // the same event.
  if (auto* m = Level2Manager::Instance()) m->hasFoundTheWand = true;
}

}  // namespace pb::level2
