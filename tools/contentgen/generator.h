#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/clip_length_manifest.h"
#include "tools/contentgen/text_pictures.h"

namespace pb::contentgen {

// Marks a finished pack; written last, so a pack cut short is made again.
inline constexpr std::string_view kCompleteMarker = ".contentgen-complete";

struct GeneratorOptions {
  std::filesystem::path outDir;
  // Also write the manifest here (the copy kept with the sources).
  std::optional<std::filesystem::path> manifestCopy;
  // Voice lines through espeak-ng; without it a murmur of the estimated length.
  bool speech = true;
  // False: only the files that need no speech (sound effects, music and
  // animation data). No voice lines, no manifest and no completion mark, so
  // the clip lengths stay those of the manifest already there and a full pack
  // in the same folder stays complete.
  bool voices = true;
  int parallel = 8;
  // Draws the text pictures; without one they are left out (the scenes show
  // labelled boxes in their place).
  TextPictureRenderer renderTextPicture;
};

struct GeneratorReport {
  int voices = 0, effects = 0, music = 0, dataFiles = 0, textPictures = 0;
  ClipLengthManifest::Lengths lengths;
};

// Writes the whole pack under options.outDir: every sound of the clip
// catalogue and the background music as "<path>.wav", the animation data as
// "<path>.json", and the manifest as "clip_lengths.txt" at the top. False with
// a reason in `error`. See `voices` for the part without speech.
bool GenerateContentPack(const GeneratorOptions& options, GeneratorReport& report,
                         std::string& error);

}  // namespace pb::contentgen
