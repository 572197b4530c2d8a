#pragma once
#include "framework/input/simple_on_click_behaviour.h"
#include "framework/scene/settings_manager.h"

namespace pb {

// The settings wheel: one turn, then the settings panel; nothing while it is shown.
class KoleloClickBehaviour : public SimpleOnClickBehaviour {
  PB_COMPONENT(KoleloClickBehaviour, SimpleOnClickBehaviour)
 public:
  KoleloClickBehaviour() = default;
  KoleloClickBehaviour(const KoleloClickBehaviour&) = default;
  static void Describe(ClassBuilder<KoleloClickBehaviour>& c);

  static constexpr float kTurnSeconds = 1;

  bool OnClicked() override;
  void ShowSettings();
};

// The maker's web site, behind the parental gate.
class WhatElseClickBehaviour : public SimpleOnClickBehaviour {
  PB_COMPONENT(WhatElseClickBehaviour, SimpleOnClickBehaviour)
 public:
  WhatElseClickBehaviour() = default;
  WhatElseClickBehaviour(const WhatElseClickBehaviour&) = default;

  LinkSettings links;

  bool OnClicked() override;
  void AdultVerificationEnded(bool passed);
};

// A play control that leads to scene "Level8".
class PlayClickBehaviour : public SimpleOnClickBehaviour {
  PB_COMPONENT(PlayClickBehaviour, SimpleOnClickBehaviour)
 public:
  PlayClickBehaviour() = default;
  PlayClickBehaviour(const PlayClickBehaviour&) = default;
  static void Describe(ClassBuilder<PlayClickBehaviour>& c);

  static constexpr float kLeaveSeconds = 1.5f;

  bool OnClicked() override;

 private:
  Routine LoadLevel8();
  bool _loadingFirstLevel = false;
};

}  // namespace pb
