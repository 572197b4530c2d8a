#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class Animator;
struct AnimatorData;
class GameObject;

// Answers the settings panel animator's events: "ShowPanel" when its
// "ShowSettings" state begins, "HidePanel" when "HideSettings" ends, by
// showing and hiding the panel's content. Without controller data the
// animator gets the same states from here, so the panel still opens and
// closes (a panel that opened into nothing would leave the child stuck
// behind the backdrop).
class SettingsPanelVisibility : public Component {
  PB_COMPONENT(SettingsPanelVisibility, Component)
 public:
  SettingsPanelVisibility() = default;
  SettingsPanelVisibility(const SettingsPanelVisibility&) = default;

  static void Describe(ClassBuilder<SettingsPanelVisibility>& c);

  static constexpr float kShowSeconds = 0.4f;
  static constexpr float kHideSeconds = 0.3f;

  // Scene data: what is shown while the panel is open.
  Ref<GameObject> content;

  void ShowPanel();
  void HidePanel();

  // "Hidden", "ShowSettings", "Shown", "HideSettings", with the two events.
  static std::shared_ptr<const AnimatorData> DefaultAnimatorData();

 protected:
  void Awake() override;
};

}  // namespace pb
