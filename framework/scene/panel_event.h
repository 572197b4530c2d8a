#pragma once
#include <string_view>

namespace pb {

class GameObject;

// Tells the event sink that a panel shows or hides: a "panel" event with the
// panel object's name, "show" or "hide", and the id of the text it shows.
void TellPanelShown(const GameObject& panel, std::string_view textID);
void TellPanelHidden(const GameObject& panel, std::string_view textID);

}  // namespace pb
