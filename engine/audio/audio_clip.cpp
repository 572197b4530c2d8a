/*
 * Makes audio clips from a bare length, from samples in memory or from a .wav file. Load reads
 * only the file's header and marks the clip undecoded; the first samples() call then runs Decode,
 * which reads the file again and fills the sample list. That call writes to the clip although it
 * is const, so it must not overlap with another thread's use of the same clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/clip_length_manifest.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {
std::string FileName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  // NaN and infinity would pass through max and spoil the rounding in sampleFrames, so they become
  // 0 first.
  clip->length_ = std::isfinite(lengthSeconds) ? std::max(lengthSeconds, 0.0f) : 0.0f;
  // At least 1 each, because lengths are divided by the frequency and sample counts by the
  // channels.
  clip->frequency_ = std::max(frequency, 1);
  clip->channels_ = std::max(channels, 1);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int frequency, int channels) {
  auto clip = Create(std::move(name), 0, frequency, channels);
  // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames. The clip's
  // clamped channel count is used, as the argument may be 0.
  samples.resize(samples.size() - samples.size() % size_t(clip->channels_));
  clip->samples_ = std::move(samples);
  clip->length_ = float(double(clip->sampleFrames()) / clip->frequency_);
  return clip;
}

int64_t AudioClip::sampleFrames() const {
  // Answers from the header's count without decoding. A clip with no samples gets its count from
  // its length: 0.5 s at 44100 Hz gives 22050.
  if (undecoded_) return fileFrames_;
  if (!samples_.empty()) return int64_t(samples_.size()) / channels_;
  return int64_t(std::llround(double(length_) * frequency_));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const Resources& resources = *Platform::Get().resources;
  auto file = resources.Find(resourcePath, kAudioExtensions);
  // Appended, not "\"" + string: GCC 12 warns falsely of overlap (-Wrestrict).
  std::string quoted = std::string("\"").append(resourcePath).append("\"");
  if (!file) {
    // Content that is not on disk but whose length is known plays silent,
    // so that timing stays as with the recording.
    if (IsSafeResourcePath(resourcePath)) {
      if (auto length = ClipLengthManifest::LengthOf(resourcePath)) {
        Log::Info("Audio clip " + quoted +
                  " is not in the content; silent for its manifest length.");
        return Create(FileName(resourcePath), *length);
      }
    }
    Log::Warning("Audio clip " + quoted + " was not found.");
    return nullptr;
  }
  std::string ext = file->extension().string();
  if (ext != ".wav") {
    Log::Error("Audio clip " + quoted + ": " + ext + " files are not supported.");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  // With an error code, file_size reports a failure through `ec` instead of throwing.
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(*file, ec);
  if (!in || ec) {
    Log::Error("Audio clip " + quoted + " could not be read.");
    return nullptr;
  }
  WavInfo wav;
  std::string error;
  if (!ReadWavInfo(in, size, wav, error)) {
    Log::Error("Audio clip " + quoted + " is corrupt: " + error + ".");
    return nullptr;
  }
  if (wav.truncated) Log::Warning("Audio clip " + quoted + " is cut short; playing what it has.");
  auto clip = Create(FileName(resourcePath), 0, wav.frequency, wav.channels);
  clip->fileFrames_ = int64_t(wav.frames);
  clip->length_ = float(double(clip->fileFrames_) / clip->frequency_);
  clip->file_ = *file;
  clip->undecoded_ = true;
  return clip;
}

// The header was read at load; a file changed or gone since plays silence.
void AudioClip::Decode() const {
  // Cleared before reading, so a failed decode is logged once and not tried again at each
  // samples() call.
  undecoded_ = false;
  std::ifstream in(file_, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  WavData wav;
  std::string error;
  // Length and frame count were already given out from the header, so the samples must match them:
  // 1000 stereo frames need exactly 2000 samples.
  if (!in.bad() && DecodeWav(bytes, wav, error) && wav.channels == channels_ &&
      int64_t(wav.samples.size()) == fileFrames_ * channels_) {
    samples_ = std::move(wav.samples);
    return;
  }
  Log::Error("Audio clip \"" + name_ + "\" changed since it was loaded; it plays silent.");
}

}  // namespace pb
