#pragma once
#include <array>

#include "narration/text/lang_changer_support.h"

namespace pb {

// The download screen's language flag: it shows the flag of the other
// language, the one a tap switches to, and sits in the screen's top-right corner.
class OBBLangButton : public LangChanger {
  PB_COMPONENT(OBBLangButton, Component)
 public:
  OBBLangButton() = default;
  OBBLangButton(const OBBLangButton& other) : LangChanger(other) {}

  static void Describe(ClassBuilder<OBBLangButton>& c);

  static constexpr std::array<const char*, 2> _spriteNames = {"Home/Images/home_flag_bg",
                                                               "Home/Images/home_flag_en"};
  static constexpr float kCornerMargin = 40;

  void OnPress();
  void OnUpdateLang(int index) override;

 protected:
  void Start() override;
};

}  // namespace pb
