#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb::contentgen {

// The subtitle that goes with a voice line: a text, or one of `parts` nearly
// equal runs of its sentences where one text is spoken as several lines.
struct SubtitleChoice {
  TextID text = TextID::NONE;
  int part = 0;
  int parts = 1;
};

// The scenes' pairing of the clip with a text where they pair it, else the
// text of the clip's name without its DIALOG word ("LEVEL1_DIALOG_X" ->
// "LEVEL1_X") when there is one; nothing otherwise.
std::optional<SubtitleChoice> SubtitleForClip(AudioClipID clip);

// The subtitle's words in `language` ("en", "bg"), or nothing when the line
// has no subtitle or it is empty in that language.
std::optional<std::string> SubtitleTextForClip(AudioClipID clip, std::string_view language);

// A short line of ours for a voice line without a subtitle in `language`.
std::optional<std::string_view> OwnLineForClip(AudioClipID clip, std::string_view language);

// Part `part` of `parts` of a text: split at empty lines when it has enough
// paragraphs, else at line breaks, else after sentence ends.
std::string TextPart(std::string_view text, int part, int parts);

// The audiobook's story: the texts of the story levels in level order in
// `language`, paragraph by paragraph, until about kStorySeconds are spoken.
inline constexpr int kFirstLevelText = 1000;
inline constexpr float kStorySeconds = 180;
std::string StoryText(std::string_view language);

// What the line says in `language` ("en", "bg"; "any" speaks English): its
// subtitle's text, else its line of ours, else a murmur; the audiobook's
// story speaks StoryText. Never the clip's identifier.
std::string SpokenTextForClip(AudioClipID clip, std::string_view language);

}  // namespace pb::contentgen
