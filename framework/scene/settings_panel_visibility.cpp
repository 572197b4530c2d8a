/*
 * Shows and hides one content object in answer to animator events. The animator enters a show or
 * hide state, that state's event names one of the methods registered in Describe, and the method
 * switches the object on or off. Awake hides the object before anything plays and fills in
 * built-in states when the animator lacks either one.
 */
#include "framework/scene/settings_panel_visibility.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace pb {

void SettingsPanelVisibility::Describe(ClassBuilder<SettingsPanelVisibility>& c) {
  c.method("ShowPanel", &SettingsPanelVisibility::ShowPanel)
      .method("HidePanel", &SettingsPanelVisibility::HidePanel);
}

std::shared_ptr<const AnimatorData> SettingsPanelVisibility::DefaultAnimatorData() {
  auto data = std::make_shared<AnimatorData>();
  data->defaultState = "Hidden";
  data->states = {
      {"Hidden", 1, true, "", {}},
      {"ShowSettings", kShowSeconds, false, "Shown", {{0, "ShowPanel", {}}}},
      {"Shown", 1, true, "", {}},
      {"HideSettings", kHideSeconds, false, "Hidden", {{kHideSeconds, "HidePanel", {}}}},
  };
  return data;
}

void SettingsPanelVisibility::Awake() {
  if (GameObject* panel = content.get()) panel->SetActive(false);
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  // One missing state is enough to bring in the built-in data, since a panel that can open but not
  // close is no use.
  if (!animator->HasState("ShowSettings") || !animator->HasState("HideSettings")) {
    Log::Warning("[SettingsPanelVisibility] the panel's animator has no show and hide states: "
                 "using the built-in ones.");
    animator->SetData(DefaultAnimatorData());
    animator->Play("Hidden");
  }
}

void SettingsPanelVisibility::ShowPanel() {
  if (GameObject* panel = content.get()) panel->SetActive(true);
}

void SettingsPanelVisibility::HidePanel() {
  if (GameObject* panel = content.get()) panel->SetActive(false);
}

}  // namespace pb
