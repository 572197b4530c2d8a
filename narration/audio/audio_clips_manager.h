#pragma once
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narration/audio/audio_clip_id.h"

namespace pb {

class AudioClip;

// One recording of a sound.
struct AudioClipVariant {
  std::string language;           // "any", "en" or "bg"
  std::string name;               // resource path, relative to the content root, no extension
  bool loadInBackground = false;  // kept with the data; nothing reads it
};

// The fixed, process-wide table from every sound to the resource path of its
// recording per language. Built on first use and never changed; class-wide only.
//
// Readers given NONE or a number that is no member throw std::out_of_range
// whose text begins with the method in brackets.
class AudioClipsManager {
 public:
  AudioClipsManager() = delete;

  // Records of an ID: "any" alone, or "en" then "bg".
  using Table = std::map<AudioClipID, std::vector<AudioClipVariant>>;
  static const Table& clips();

  // The path for the current language when the ID has that language, else its
  // "any" path.
  static const std::string& GetAudioClipNameForID(AudioClipID clipID);
  static const std::string& GetAudioClipNameForID(AudioClipID clipID, std::string_view language);

  // Every record of each ID, in the given order (an ID given twice gives its
  // records twice).
  static std::vector<AudioClipVariant> GetDataForIDs(std::span<const AudioClipID> clipIDs);
  // The paths of GetDataForIDs, in the same order.
  static std::vector<std::string> GetAllNamesForIDs(std::span<const AudioClipID> clipIDs);

  // The path GetAudioClipForID loads: the current language's record only, with
  // no fallback to "any" (an "any"-only ID throws).
  static const std::string& GetAudioClipPathForID(AudioClipID clipID);
  // Loads that path now; null when the resource is missing or no audio clip.
  static std::shared_ptr<AudioClip> GetAudioClipForID(AudioClipID clipID);

  static bool HasEntry(AudioClipID clipID);

  // The last component of a resource path: the key loaded clips are kept under.
  static std::string_view FileName(std::string_view path);

  // Where the current language code ("en" or "bg") comes from; read at every
  // lookup. By default the persisted language index ("langIdx": 1 is "bg",
  // anything else "en"). Returns the previous source; an empty one restores the
  // default.
  using LanguageSource = std::function<std::string()>;
  static LanguageSource SetLanguageSource(LanguageSource source);
  static std::string CurrentLanguage();
};

}  // namespace pb
