#pragma once
#include <span>
#include <string_view>

#include "narration/audio/audio_clip_id.h"

namespace pb {

// Which recordings a sound has: one for every language, or one per language.
enum class ClipLanguages : unsigned char { Any, EnglishAndBulgarian };

// One catalogue row per sound; the paths follow the naming rule unless a
// deviation names the stored path.
struct ClipCatalogueRow {
  AudioClipID id;
  ClipLanguages languages;
  bool loadInBackground;
};

// A record whose stored path is not the one the naming rule gives.
struct ClipPathDeviation {
  AudioClipID id;
  std::string_view language;  // "any", "en" or "bg"
  std::string_view path;
};

// The fixed data, defined under content/data.
std::span<const ClipCatalogueRow> ClipCatalogueRows();
std::span<const ClipPathDeviation> ClipPathDeviations();

}  // namespace pb
