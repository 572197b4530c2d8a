// Writes the placeholder content pack: spoken voice lines, synthesised sound
// effects and music, animation data and the clip length manifest.
#include <chrono>
#include <iostream>
#include <string_view>

#include "tools/contentgen/generator.h"
#ifdef PB_CONTENTGEN_TEXT_PICTURES
#include "tools/contentgen/sdl/sdl_text_picture.h"
#endif

namespace {

// Printed to stderr after a bad command line and to stdout for --help. The default of 8 jobs is
// typed into the text, so it has to be kept in step with GeneratorOptions::parallel.
constexpr const char* kUsage =
    "usage: contentgen --out DIR [--manifest FILE] [--no-speech] [--no-voices] [--jobs N]\n"
    "  --out DIR        content root to write (created if missing)\n"
    "  --manifest FILE  also write the clip length manifest here\n"
    "  --no-speech      voice lines as murmurs of estimated length, without espeak-ng\n"
    "  --no-voices      only sound effects, music and animation data: no voice lines,\n"
    "                   no manifest (the one in DIR keeps timing the voices)\n"
    "  --jobs N         speech synthesisers run at once (default 8)\n";

}  // namespace

// Exit codes: 0 for a finished run or --help, 1 when generation fails, 2 for a bad command line.
// The arguments are checked before GenerateContentPack is called, so a run that ends with 2 has
// generated nothing.
int main(int argc, char** argv) {
  pb::contentgen::GeneratorOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // An option that needs a value but comes last matches none of the value branches and falls to
    // the final else, hence "incomplete" in that message.
    bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      options.outDir = argv[++i];
    } else if (arg == "--manifest" && hasValue) {
      options.manifestCopy = argv[++i];
    } else if (arg == "--no-speech") {
      options.speech = false;
    } else if (arg == "--no-voices") {
      options.voices = false;
    } else if (arg == "--jobs" && hasValue) {
      // atoi gives 0 for text without a leading number, so "--jobs abc" is turned away by the same
      // test as "--jobs 0", while "4x" counts as 4.
      options.parallel = std::atoi(argv[++i]);
      if (options.parallel < 1) {
        std::cerr << "contentgen: --jobs needs a number of at least 1\n" << kUsage;
        return 2;
      }
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "contentgen: unknown or incomplete argument \"" << arg << "\"\n" << kUsage;
      return 2;
    }
  }
  if (options.outDir.empty()) {
    std::cerr << "contentgen: --out DIR is required\n" << kUsage;
    return 2;
  }
#ifdef PB_CONTENTGEN_TEXT_PICTURES
  options.renderTextPicture = pb::contentgen::SdlTextPictureRenderer();
#endif
  // Tested after the conditional assignment, so it covers both a build without the SDL renderer
  // and a renderer that comes back empty. The run goes on in either case.
  if (!options.renderTextPicture)
    std::cerr << "contentgen: no font renderer or font: the text pictures are left out\n";
  auto start = std::chrono::steady_clock::now();
  pb::contentgen::GeneratorReport report;
  std::string error;
  if (!pb::contentgen::GenerateContentPack(options, report, error)) {
    std::cerr << "contentgen: " << error << "\n";
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "contentgen: " << report.voices << " voice lines, " << report.effects
            << " sound effects, " << report.music << " music loops, " << report.dataFiles
            << " animation data files, " << report.textPictures << " text pictures in " << options.outDir.string() << " (" << seconds << " s)\n";
  return 0;
}
