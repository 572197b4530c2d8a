/*
 * Lists the text pictures to draw, each with its path, words and size in pixels. The navigation
 * questions are looked up by clip among the scenes' own lines, so a change of wording there
 * reaches the pictures too, while the settings labels are written out here. Each language has a
 * picture of its own, told apart by the end of the path.
 */
#include "tools/contentgen/text_pictures.h"

#include "tools/contentgen/voice_text.h"

namespace pb::contentgen {

std::vector<TextPictureSpec> TextPictureSpecs() {
  // The question says what its voice line says.
  auto question = [](AudioClipID clip, const char* lang) {
    // A clip without an own line gives empty text here, not an error.
    return std::string(OwnLineForClip(clip, lang).value_or(""));
  };
  constexpr auto kNext = AudioClipID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION;
  constexpr auto kPrev = AudioClipID::COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION;
  constexpr int kQuestionWidth = 900, kQuestionHeight = 300;
  constexpr int kToggle = 170, kLanguageHeight = 120;
  return {
      {"Common/Images/navigation_dialog/text_next_en", question(kNext, "en"), kQuestionWidth,
       kQuestionHeight},
      {"Common/Images/navigation_dialog/text_next_bg", question(kNext, "bg"), kQuestionWidth,
       kQuestionHeight},
      {"Common/Images/navigation_dialog/text_prev_en", question(kPrev, "en"), kQuestionWidth,
       kQuestionHeight},
      {"Common/Images/navigation_dialog/text_prev_bg", question(kPrev, "bg"), kQuestionWidth,
       kQuestionHeight},
      {"Settings/Images/subs_en", "Subtitles", kToggle, kToggle},
      {"Settings/Images/subs_bg", "Субтитри", kToggle, kToggle},
      {"Settings/Images/lang_en", "English", kToggle, kLanguageHeight},
      {"Settings/Images/lang_bg", "Български", kToggle, kLanguageHeight},
  };
}

}  // namespace pb::contentgen
