/*
 * Reports panels through the event sink: both public functions go through Tell, so their events
 * carry the same fields and differ only in the action string.
 */
#include "framework/scene/panel_event.h"

#include <string>

#include "engine/core/events.h"
#include "engine/core/game_object.h"

namespace pb {
namespace {

void Tell(const GameObject& panel, const char* action, std::string_view textID) {
  Events::Emit("panel", {{"name", panel.name}, {"action", action}, {"text", std::string(textID)}});
}

}  // namespace

void TellPanelShown(const GameObject& panel, std::string_view textID) {
  Tell(panel, "show", textID);
}
void TellPanelHidden(const GameObject& panel, std::string_view textID) {
  Tell(panel, "hide", textID);
}

}  // namespace pb
