/*
 * Turns the clip catalogue into a table of resource paths per sound and language, and answers path
 * and clip lookups from it. Build runs once, on the first call to clips(); it takes each path from
 * the stored deviations or, failing that, from the naming rule. Readers go through VariantsOf,
 * which throws for an ID without an entry, and then pick a record by language. The current
 * language comes from a replaceable source, asked again at each lookup that needs it.
 */
#include "framework/scene/settings_store.h"
#include "narration/audio/audio_clips_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "narration/audio/clip_catalogue_rows.h"
#include "narration/audio/clip_path_rule.h"

namespace pb {

namespace {

constexpr std::string_view kAny = "any";
constexpr std::string_view kEnglish = "en";
constexpr std::string_view kBulgarian = "bg";

// For error texts: name and number for a member, the bare number for anything else, since ToString
// is empty there.
std::string Describe(AudioClipID id) {
  std::string name(ToString(id));
  std::string number = std::to_string(static_cast<std::int32_t>(id));
  return name.empty() ? number : name + " (" + number + ")";
}

[[noreturn]] void ThrowNoEntry(std::string_view method, AudioClipID id) {
  throw std::out_of_range("[" + std::string(method) + "] no clip catalogue entry for " +
                          Describe(id) + ".");
}

const std::string* FindLanguage(const std::vector<AudioClipVariant>& variants,
                                std::string_view language) {
  for (const AudioClipVariant& variant : variants)
    if (variant.language == language) return &variant.name;
  return nullptr;
}

// An empty result means that no path is stored for this pair, and MakeVariant then falls back to
// the naming rule.
std::string_view StoredPath(AudioClipID id, std::string_view language) {
  for (const ClipPathDeviation& deviation : ClipPathDeviations())
    if (deviation.id == id && deviation.language == language) return deviation.path;
  return {};
}

AudioClipVariant MakeVariant(const ClipCatalogueRow& row, std::string_view language) {
  std::string_view stored = StoredPath(row.id, language);
  std::string path = stored.empty() ? ClipPathByRule(row.id, language) : std::string(stored);
  return {std::string(language), std::move(path), row.loadInBackground};
}

AudioClipsManager::Table Build() {
  AudioClipsManager::Table table;
  for (const ClipCatalogueRow& row : ClipCatalogueRows()) {
    if (row.id == AudioClipID::NONE || !IsKnownAudioClipID(row.id)) {
      Log::Error("[AudioClipsManager] catalogue row for unknown clip " + Describe(row.id) +
                 " skipped.");
      continue;
    }
    // try_emplace leaves an existing entry untouched, so the first row for an ID wins and a later
    // one is only logged.
    auto [it, inserted] = table.try_emplace(row.id);
    if (!inserted) {
      Log::Error("[AudioClipsManager] second catalogue row for " + Describe(row.id) + " skipped.");
      continue;
    }
    // A row marked Any gets a single record; any other row gets two, English before Bulgarian, the
    // order that GetDataForIDs passes on.
    if (row.languages == ClipLanguages::Any) {
      it->second.push_back(MakeVariant(row, kAny));
    } else {
      it->second.push_back(MakeVariant(row, kEnglish));
      it->second.push_back(MakeVariant(row, kBulgarian));
    }
  }
  // A stored path that matches no record would silently be lost.
  for (const ClipPathDeviation& deviation : ClipPathDeviations()) {
    // Checked after all rows are in, because a deviation can only be matched against the finished
    // records.
    auto it = table.find(deviation.id);
    if (it == table.end() || !FindLanguage(it->second, deviation.language))
      Log::Error("[AudioClipsManager] stored path \"" + std::string(deviation.path) +
                 "\" matches no record of " + Describe(deviation.id) + ".");
  }
  return table;
}

// The returned reference stays valid because the table is a constant static that is never rebuilt.
const std::vector<AudioClipVariant>& VariantsOf(std::string_view method, AudioClipID id) {
  const auto& table = AudioClipsManager::clips();
  auto it = table.find(id);
  if (it == table.end()) ThrowNoEntry(method, id);
  return it->second;
}

std::string LanguageFromPreferences() { return std::string(SettingsStore::LangCode()); }

AudioClipsManager::LanguageSource& CurrentSource() {
  // Being local to the function, the source is constructed on the first call, so code running
  // during static initialisation can use it too.
  static AudioClipsManager::LanguageSource source;
  return source;
}

}  // namespace

const AudioClipsManager::Table& AudioClipsManager::clips() {
  static const Table table = Build();
  return table;
}

const std::string& AudioClipsManager::GetAudioClipNameForID(AudioClipID clipID) {
  return GetAudioClipNameForID(clipID, CurrentLanguage());
}

const std::string& AudioClipsManager::GetAudioClipNameForID(AudioClipID clipID,
                                                            std::string_view language) {
  constexpr std::string_view kMethod = "GetAudioClipNameForID";
  const auto& variants = VariantsOf(kMethod, clipID);
  // The exact language is tried before "any": for a sound with only an "any" record, "bg" finds
  // nothing here and the next line supplies the path.
  if (const std::string* name = FindLanguage(variants, language)) return *name;
  if (const std::string* name = FindLanguage(variants, kAny)) return *name;
  throw std::out_of_range("[GetAudioClipNameForID] " + Describe(clipID) +
                          " has no recording for language \"" + std::string(language) + "\".");
}

std::vector<AudioClipVariant> AudioClipsManager::GetDataForIDs(
    std::span<const AudioClipID> clipIDs) {
  std::vector<AudioClipVariant> records;
  for (AudioClipID id : clipIDs) {
    // One ID without an entry throws, and the records gathered so far are lost with it.
    const auto& variants = VariantsOf("GetDataForIDs", id);
    records.insert(records.end(), variants.begin(), variants.end());
  }
  return records;
}

std::vector<std::string> AudioClipsManager::GetAllNamesForIDs(
    std::span<const AudioClipID> clipIDs) {
  std::vector<std::string> names;
  for (AudioClipID id : clipIDs)
    for (const AudioClipVariant& variant : VariantsOf("GetAllNamesForIDs", id))
      if (!variant.name.empty()) names.push_back(variant.name);
  return names;
}

const std::string& AudioClipsManager::GetAudioClipPathForID(AudioClipID clipID) {
  // The method passes its own name so that the exception text begins with it.
  const auto& variants = VariantsOf("GetAudioClipPathForID", clipID);
  std::string language = CurrentLanguage();
  if (const std::string* name = FindLanguage(variants, language)) return *name;
  throw std::out_of_range("[GetAudioClipPathForID] " + Describe(clipID) +
                          " has no recording for language \"" + language + "\".");
}

std::shared_ptr<AudioClip> AudioClipsManager::GetAudioClipForID(AudioClipID clipID) {
  return AudioClip::Load(GetAudioClipPathForID(clipID));
}

bool AudioClipsManager::HasEntry(AudioClipID clipID) { return clips().contains(clipID); }

std::string_view AudioClipsManager::FileName(std::string_view path) {
  // "a/b/c" gives "c", a path without a slash comes back whole, and one ending in a slash gives an
  // empty view. The result points into the caller's text, so it must not outlive it.
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

AudioClipsManager::LanguageSource AudioClipsManager::SetLanguageSource(LanguageSource source) {
  // Handing back the old source lets a caller put it back later.
  return std::exchange(CurrentSource(), std::move(source));
}

std::string AudioClipsManager::CurrentLanguage() {
  const LanguageSource& source = CurrentSource();
  return source ? source() : LanguageFromPreferences();
}

}  // namespace pb
