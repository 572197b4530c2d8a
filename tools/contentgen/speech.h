#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pb::contentgen {

// One line for the speech synthesiser.
struct SpeechJob {
  std::string text;
  std::string language;  // "en", "bg" or "any"
  std::filesystem::path wavFile;
};

// espeak-ng, run as a child process with an argument vector (never through a
// shell); the text goes in on its standard input.
class Espeak {
 public:
  // The program on PATH, if installed.
  static std::optional<std::filesystem::path> Find();
  // English voice for "en", Bulgarian for "bg", a neutral one for the rest.
  static std::string_view VoiceFor(std::string_view language);
  // Speaks every job into its file, up to `parallel` at a time. False with the
  // first failure in `error`; files of finished jobs stay.
  static bool Speak(const std::filesystem::path& program, std::span<const SpeechJob> jobs,
                    int parallel, std::string& error);
};

}  // namespace pb::contentgen
