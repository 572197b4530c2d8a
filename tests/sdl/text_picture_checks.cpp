// The content generator's text pictures, drawn with the window's font: each at
// its scene-data size, with ink on it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/platform/platform.h"
#include "tools/contentgen/sdl/sdl_text_picture.h"

namespace pb::contentgen {
namespace {

// Each spec is rendered to one reused PNG path, decoded again with SDL_image, converted to RGBA32,
// then measured and searched for dark pixels. The renderer is asked for first, and where it comes
// back empty the test is skipped, not failed. The folder name carries the process id, so runs side
// by side do not overwrite one another's picture.
TEST(TextPictureCheck, EachPictureHasItsSizeAndDarkWordsOnItsCard) {
  ScopedHeadlessPlatform platform;
  TextPictureRenderer render = SdlTextPictureRenderer();
  if (!render) GTEST_SKIP() << "no font to draw with";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pb-text-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const TextPictureSpec& spec : TextPictureSpecs()) {
    SCOPED_TRACE(spec.path);
    const std::filesystem::path file = dir / "picture.png";
    std::string error;
    ASSERT_TRUE(render(spec, file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, spec.width);
    EXPECT_EQ(rgba->h, spec.height);
    int ink = 0;
    // RGBA32 puts red in the first of a pixel's four bytes on either byte order, and rows are
    // stepped by pitch because SDL may pad them.
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) ink += pixels[y * rgba->pitch + x * 4] < 128;
    // More than one pixel in a hundred must be dark: a 400 by 100 picture needs over 400.
    EXPECT_GT(ink, spec.width * spec.height / 100) << "the words are drawn";
    SDL_FreeSurface(rgba);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pb::contentgen
