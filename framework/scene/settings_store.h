#pragma once
#include <array>
#include <string_view>

namespace pb {

// The four persisted settings.
struct SettingsValues {
  bool hasSound = true;
  bool hasMusic = true;
  bool hasSubs = false;
  int langIdx = 0;

  bool operator==(const SettingsValues&) const = default;
};

// The process-wide home of the settings: the persisted integer preferences of
// the current platform, read through on every call, so that every scene (with
// or without a settings manager) and every fresh platform sees the stored
// values. The first read writes the default of any missing key.
//
// Flags are on only when stored as 1; a language index that names no
// language reads as 0. Such bad values stay stored until the next Save
// writes the values read.
class SettingsStore {
 public:
  SettingsStore() = delete;

  static constexpr std::string_view kSoundKey = "hasSound";
  static constexpr std::string_view kMusicKey = "hasMusic";
  static constexpr std::string_view kSubsKey = "hasSubs";
  static constexpr std::string_view kLangKey = "langIdx";

  // Language index -> code: 0 "en", 1 "bg".
  static constexpr std::array<std::string_view, 2> kLangCodes = {"en", "bg"};
  static bool IsLangIdx(int index) { return index >= 0 && index < int(kLangCodes.size()); }
  // The code of a language index; "en" for one that names no language.
  static std::string_view LangCodeOf(int index) { return kLangCodes[IsLangIdx(index) ? index : 0]; }

  // All four, in the order "hasSound", "hasMusic", "hasSubs", "langIdx".
  static SettingsValues Load();
  // Writes all four keys in that order (flags as 1 or 0) and persists them.
  // An out-of-range language index is written as 0.
  static void Save(const SettingsValues& values);

  static bool HasSound() { return Load().hasSound; }
  static bool HasMusic() { return Load().hasMusic; }
  static bool HasSubs() { return Load().hasSubs; }
  static int LangIdx() { return Load().langIdx; }
  static std::string_view LangCode() { return LangCodeOf(LangIdx()); }

  // Preference accessors: a missing key gets the default stored and returned;
  // a flag is on only when its integer is 1. Without preferences the defaults
  // are returned and writes are dropped.
  static int PrefsGetInt(std::string_view name, int defaultValue);
  static bool PrefsGetBool(std::string_view name, bool defaultValue);
  static void PrefsSetInt(std::string_view name, int value);
  static void PrefsSetBool(std::string_view name, bool value);
};

}  // namespace pb
