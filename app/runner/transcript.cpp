/*
 * Turns recorded events into lines for a reader, one event at a time. Events must be added in the
 * order they happened, because a spoken line is printed with the scene and language left by
 * earlier ones. Missing pictures print nothing as they come; they are gathered until Finish, which
 * is called last.
 */
#include "app/runner/transcript.h"

#include <cctype>
#include <cstdio>
#include <variant>

#include "narration/audio/audio_clip_id.h"
#include "tools/contentgen/voice_text.h"

namespace pb::runner {
namespace {

// Long enough for a panel's sentence; the audiobook's story is minutes long.
constexpr size_t kMaxWords = 160;
constexpr std::string_view kMissingPicture = "Sprite not found: \"";

// Only strings and 64-bit integers are turned into text. A missing key or another type gives an
// empty string, so callers can't tell the two apart.
std::string Field(const RecordedEvent& e, std::string_view key) {
  for (const auto& f : e.fields)
    if (f.key == key) {
      if (auto* s = std::get_if<std::string>(&f.value)) return *s;
      if (auto* i = std::get_if<int64_t>(&f.value)) return std::to_string(*i);
    }
  return {};
}

std::string Time(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%7.1fs", t);
  return buf;
}

// One line of text: breaks and runs of spaces become one space, a long text
// is cut at a word.
std::string OneLine(const std::string& words) {
  std::string text;
  for (char c : words) {
    const bool space = c == ' ' || c == '\n';
    // Skipping a space while the text is empty also drops leading ones.
    if (space && (text.empty() || text.back() == ' ')) continue;
    text += space ? ' ' : c;
  }
  if (text.size() <= kMaxWords) return text;
  // The search may match a space at index 160 itself, which keeps a full 160 bytes. Text without a
  // space is cut there, and the dots come on top of the limit.
  size_t cut = text.rfind(' ', kMaxWords);
  return text.substr(0, cut == std::string::npos ? kMaxWords : cut) + " ...";
}

}  // namespace

std::string Transcript::Speaker(const std::string& clip) {
  size_t at = clip.find("_DIALOG_");
  // 8 is the length of "_DIALOG_". A clip without that marker is read from its start, so
  // "INTRO_LONG" gives "Intro".
  std::string word = at == std::string::npos ? clip : clip.substr(at + 8);
  word = word.substr(0, word.find('_'));
  for (size_t i = 1; i < word.size(); ++i)
    word[i] = char(std::tolower(static_cast<unsigned char>(word[i])));
  return word;
}

void Transcript::Add(const RecordedEvent& e) {
  if (e.event == "scene") {
    scene_ = Field(e, "name");
    out_ << Time(e.t) << "  -> " << scene_ << "\n";
  } else if (e.event == "dialog_start") {
    const std::string clip = Field(e, "clip");
    auto id = ParseAudioClipID(clip);
    // A clip id that doesn't parse still gets its line, with the speaker but no words.
    std::string words = id ? contentgen::SpokenTextForClip(*id, langIdx_ == 1 ? "bg" : "en") : "";
    out_ << Time(e.t) << "  " << scene_ << "  " << Speaker(clip) << ": " << OneLine(words) << "\n";
  } else if (e.event == "prefs" && Field(e, "key") == "langIdx") {
    langIdx_ = std::atoi(Field(e, "value").c_str());
  } else if (e.event == "log") {
    const std::string text = Field(e, "text");
    // The set counts a picture once, however often the same message is logged.
    if (text.starts_with(kMissingPicture)) missingPictures_.insert(text);
  }
}

void Transcript::Finish() {
  if (missingPictures_.empty()) return;
  out_ << missingPictures_.size()
       << " pictures are missing from the content and were drawn as labelled boxes"
          " (each one is a \"log\" event in the events file).\n";
}

}  // namespace pb::runner
