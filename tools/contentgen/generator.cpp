#include "tools/contentgen/generator.h"

#include <fstream>
#include <string>
#include <iterator>
#include <vector>

#include "engine/audio/wav.h"
#include "tools/contentgen/anim_data.h"
#include "tools/contentgen/clip_plan.h"
#include "tools/contentgen/png_writer.h"
#include "tools/contentgen/speech.h"
#include "tools/contentgen/synth.h"
#include "tools/contentgen/wav_writer.h"

namespace pb::contentgen {
namespace {

std::filesystem::path FileFor(const std::filesystem::path& root, const std::string& path,
                              std::string_view ext) {
  return root / (path + std::string(ext));
}

float Seconds(size_t frames) { return float(double(frames) / kSampleRate); }

bool WriteSound(const std::filesystem::path& file, const std::vector<int16_t>& samples,
                std::string& error) {
  return WriteFileBytes(file, EncodeWavMono16(samples, kSampleRate), error);
}

// Reads what the synthesiser wrote and writes it again with our writer, so
// every file of the pack has one format and its length is known exactly.
bool NormaliseSpeech(const std::filesystem::path& file, float& seconds, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  WavData wav;
  if (!DecodeWav(bytes, wav, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  if (wav.channels != 1 || wav.frequency != kSampleRate) {
    error = file.string() + ": unexpected speech format";
    return false;
  }
  seconds = Seconds(wav.samples.size());
  return WriteSound(file, wav.samples, error);
}

}  // namespace

bool GenerateContentPack(const GeneratorOptions& options, GeneratorReport& report,
                         std::string& error) {
  report = GeneratorReport{};
  const auto& root = options.outDir;
  std::error_code ec;
  if (options.voices) std::filesystem::remove(root / kCompleteMarker, ec);

  std::optional<std::filesystem::path> espeak;
  if (options.voices && options.speech) {
    espeak = Espeak::Find();
    if (!espeak) {
      error = "espeak-ng was not found (scripts/setup.sh --speech installs it)";
      return false;
    }
  }

  std::vector<PlannedClip> plan = PlanClips();
  std::vector<SpeechJob> jobs;
  std::vector<const PlannedClip*> spoken;
  for (const PlannedClip& clip : plan) {
    std::filesystem::path file = FileFor(root, clip.path, ".wav");
    if (clip.kind == ClipKind::Voice) {
      if (!options.voices) continue;
      ++report.voices;
      if (espeak) {
        jobs.push_back({clip.text, clip.language, file});
        spoken.push_back(&clip);
        continue;
      }
      auto samples = Murmur(EstimateSpeechSeconds(clip.text), StableHash(clip.path));
      if (!WriteSound(file, samples, error)) return false;
      report.lengths[clip.path] = Seconds(samples.size());
      continue;
    }
    (clip.kind == ClipKind::Music ? report.music : report.effects)++;
    auto samples = Synthesize(SpecForSound(clip.path, clip.kind == ClipKind::Music));
    if (!WriteSound(file, samples, error)) return false;
    report.lengths[clip.path] = Seconds(samples.size());
  }
  if (espeak) {
    if (!Espeak::Speak(*espeak, jobs, options.parallel, error)) return false;
    for (size_t i = 0; i < jobs.size(); ++i) {
      float seconds = 0;
      if (!NormaliseSpeech(jobs[i].wavFile, seconds, error)) return false;
      report.lengths[spoken[i]->path] = seconds;
    }
  }

  for (const DataFile& data : AnimationDataFiles()) {
    if (!WriteFileText(FileFor(root, data.path, ".json"), data.json, error)) return false;
    ++report.dataFiles;
  }
  // Plain pictures that must look a certain way: the audiobook's fade panel
  // darkens the room (a dark picture, drawn white); the parental gate's
  // instruction names its blue area (a sprite, drawn at its picture's size);
  // texts are read on the others, where a placeholder's label would lie
  // under the words (a subtitle, level 7's sentences and the words typed
  // there). Pictures drawn in a UI rect are stretched to it.
  struct Plain {
    const char* path;
    int width, height;
    uint8_t r, g, b;
  };
  constexpr Plain kPlainPictures[] = {{"Audiobook/Images/fade_panel_dark", 8, 8, 10, 8, 24},
                                      {"Common/Images/avc_active_area", 1000, 450, 80, 140, 230},
                                      {"Common/Images/text_bubble", 8, 8, 255, 253, 240},
                                      {"Level7/Images/word_bubble", 8, 8, 250, 243, 222},
                                      {"Level7/Images/word_field", 8, 8, 255, 255, 255}};
  for (const Plain& p : kPlainPictures) {
    if (!WriteFileBytes(root / (std::string(p.path) + ".png"),
                        EncodeSolidPng(p.width, p.height, p.r, p.g, p.b), error))
      return false;
    ++report.dataFiles;
  }
  // Level 13 makes these in code, with no scene-data size: the hint's
  // dashes are laid out by the pictures' widths.
  struct Picture {
    const char* path;
    int width, height;
  };
  constexpr Picture kCodePictures[] = {
      {"Level13/Images/santa_hint/arrow_base", 40, 16}, {"Level13/Images/santa_hint/arrow_body", 40, 14},
      {"Level13/Images/santa_hint/arrow_tip", 60, 50},  {"Level13/Images/snowflake", 24, 24},
      {"Level13/Images/snowflake2", 18, 18},            {"Level13/Images/snowflake3", 30, 30},
  };
  for (const Picture& p : kCodePictures) {
    if (!WriteFileBytes(root / (std::string(p.path) + ".png"),
                        EncodeSolidPng(p.width, p.height, 245, 250, 255), error))
      return false;
    ++report.dataFiles;
  }
  if (options.renderTextPicture) {
    for (const TextPictureSpec& spec : TextPictureSpecs()) {
      const std::filesystem::path file = root / (spec.path + ".png");
      std::filesystem::create_directories(file.parent_path(), ec);
      if (!options.renderTextPicture(spec, file, error)) return false;
      ++report.textPictures;
    }
  }
  if (!options.voices) return true;

  std::string manifest = "# Clip lengths in seconds, written by contentgen.\n" +
                         ClipLengthManifest::Format(report.lengths);
  std::string manifestName =
      std::string(ClipLengthManifest::kResourcePath) + std::string(ClipLengthManifest::kExtension);
  if (!WriteFileText(root / manifestName, manifest, error)) return false;
  if (options.manifestCopy && !WriteFileText(*options.manifestCopy, manifest, error)) return false;
  return WriteFileText(root / kCompleteMarker, "", error);
}

}  // namespace pb::contentgen
