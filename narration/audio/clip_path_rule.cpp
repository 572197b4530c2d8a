/*
 * Builds the path of a sound recording from the name of its ID and a language. ClipPathByRule
 * splits the name into scene, kind and rest; NamingFor turns the scene into a folder and a file
 * prefix. An ID that is NONE, or whose name is empty or has no underscore, yields an empty path.
 */
#include "narration/audio/clip_path_rule.h"

#include <cctype>

namespace pb {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct SceneNaming {
  std::string folder;  // "Common", "Level7"
  std::string prefix;  // "common", "lv07"
  bool sfxWord;        // effect names carry "sfx_" before the rest
};

SceneNaming NamingFor(std::string_view scene) {
  constexpr std::string_view kLevel = "LEVEL";
  if (scene.starts_with(kLevel)) {
    int level = 0;
    // Expects only digits after LEVEL: "12" runs through 1 to 12 and gives Level12 and lv12, while
    // "7" gives Level7 and lv07.
    for (char c : scene.substr(kLevel.size())) level = level * 10 + (c - '0');
    std::string number = std::to_string(level);
    return {"Level" + number, (level < 10 ? "lv0" : "lv") + number, level == 5 || level >= 7};
  }
  std::string lower = Lower(scene);
  std::string folder = lower;
  folder[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(folder[0])));
  return {folder, lower, scene == "AUDIOBOOK"};
}

}  // namespace

std::string ClipPathByRule(AudioClipID id, std::string_view language) {
  std::string_view name = ToString(id);
  if (name.empty() || id == AudioClipID::NONE) return {};

  std::size_t sceneEnd = name.find('_');
  if (sceneEnd == std::string_view::npos) return {};
  std::string_view scene = name.substr(0, sceneEnd);
  std::string_view afterScene = name.substr(sceneEnd + 1);

  bool isEffect = false;
  std::string_view rest = afterScene;  // AUDIOBOOK_STORY has no kind word
  if (afterScene.starts_with("SFX_")) {
    isEffect = true;
    rest = afterScene.substr(4);
  } else if (afterScene.starts_with("DIALOG_")) {
    rest = afterScene.substr(7);
  }

  SceneNaming naming = NamingFor(scene);
  std::string file = naming.prefix + "_";
  // Effects have one recording, so the language is ignored.
  if (isEffect) {
    if (naming.sfxWord) file += "sfx_";
    return naming.folder + "/Audio/SFX/" + file + Lower(rest);
  }
  file += Lower(rest);
  // LEVEL4_DIALOG_TEAPOT gives Level4/Audio/Dialogs/lv04_teapot for "any" and
  // Level4/Audio/Dialogs/en/lv04_teapot_en for "en".
  if (language == "any") return naming.folder + "/Audio/Dialogs/" + file;
  std::string lang(language);
  return naming.folder + "/Audio/Dialogs/" + lang + "/" + file + "_" + lang;
}

}  // namespace pb
