#pragma once
// How the room's actors reach the manager: the handle they were given, else
// the scene's implementer of the interface, else the running manager itself.
#include "engine/core/ref.h"
#include "levels/level02/level2_interfaces.h"

namespace pb {

class Component;

namespace level2 {

void ReportLubkaWasPressed(Component& from, Ref<ILevel2LiubkaSochiSubscriber>& to);
void ReportLubkaWasTickled(Component& from, Ref<ILevel2LiubkaOnBedSubscriber>& to);
void ReportGrandmaWasPressed(Component& from, Ref<ILevel2GrandmotherSubscriber>& to);
void ReportLiubkaMakeMagic(Component& from, Ref<ILevel2LiubkaMagicSubscriber>& to);
void ReportLiubkaIdleStick(Component& from, Ref<ILevel2LiubkaMagicSubscriber>& to);
void ReportWandWasFound(Component& from, Ref<ILevel2LiubkaTargetSubscriber>& to);

}  // namespace level2
}  // namespace pb
