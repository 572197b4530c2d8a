#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

// A sound: its name, length and samples. Clips are shared between sources and
// the game's clip tables, hence held by shared_ptr. A loaded file's length
// comes from its header; its samples are decoded when first asked for.
class AudioClip {
 public:
  // From a resource path ("Common/Audio/SFX/common_game_end", no extension),
  // through the platform's resources and the audio extensions. The clip is
  // named by the path's last component. A missing file that the clip length
  // manifest knows gives a silent clip of the listed length; other missing,
  // unsupported or corrupt files are logged and give null.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

  // A clip of the given length with no sample data (plays silence): tests
  // and content whose length is known without its sound.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                           int frequency = 44100, int channels = 1);
  // Interleaved signed 16-bit samples; the length follows from their count.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                int frequency, int channels);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const {
    if (undecoded_) Decode();
    return samples_;
  }
  // Samples per channel.
  int64_t sampleFrames() const;
  // How the engine shows a clip in log lines.
  std::string ToString() const { return name_ + " (AudioClip)"; }

 private:
  void Decode() const;

  std::string name_;
  float length_ = 0;
  int frequency_ = 44100;
  int channels_ = 1;
  mutable std::vector<int16_t> samples_;
  // A file whose samples are not read yet, and its frame count.
  mutable bool undecoded_ = false;
  std::filesystem::path file_;
  int64_t fileFrames_ = 0;
};

}  // namespace pb
