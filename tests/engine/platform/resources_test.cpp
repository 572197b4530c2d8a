/*
 * Checks how Resources turns a relative name without an extension into a file under its content
 * root. Find tries a list of extensions in order, and ReadText and ReadBytes return the contents
 * of what they find. A missing resource is an ordinary, silent outcome, while a path that could
 * leave the root is refused with an error. The fixture builds a small content tree, with one file
 * deliberately placed outside it.
 */
#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

using testing::LogCapture;
using testing::TempDir;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : resources_(dir_ / "content") {
    dir_.Write("secret.txt", "outside the root");
    dir_.Write("content/Common/Images/star1.png", "png");
    dir_.Write("content/Common/Images/star1.jpg", "jpg");
    dir_.Write("content/Level13/Images/snowflake.jpg", "jpg");
    dir_.Write("content/Common/Audio/SFX/common_game_end.ogg", "ogg");
    dir_.Write("content/Fonts/ALS Dereza Regular.otf", "font");
    // This folder matches a font name and extension, so the lookup has to test for a regular file
    // and not for mere existence.
    std::filesystem::create_directories(dir_ / "content/Fonts/ALS Dereza Regular.ttf");
    dir_.Write("content/Texts/table.json", "\xEF\xBB\xBF{\"a\":1}");
    // The explicit length is needed because the data starts with a NUL byte.
    dir_.Write("content/Data/blob.bin", std::string("\0\1\2", 3));
  }
  std::filesystem::path Content(std::string_view relative) { return dir_ / "content" / relative; }

  // Must stay declared before resources_, whose initializer already uses this directory.
  TempDir dir_;
  Resources resources_;
};

TEST_F(ResourcesTest, FindsTheFirstExistingExtensionInOrder) {
  // star1 exists both as png and as jpg; png wins because it comes earlier in the extension list.
  EXPECT_EQ(resources_.Find("Common/Images/star1", kImageExtensions),
            Content("Common/Images/star1.png"));
  EXPECT_EQ(resources_.Find("Level13/Images/snowflake", kImageExtensions),
            Content("Level13/Images/snowflake.jpg"));
  EXPECT_EQ(resources_.Find("Common/Audio/SFX/common_game_end", kAudioExtensions),
            Content("Common/Audio/SFX/common_game_end.ogg"));
  // A folder that happens to carry the name is not the font.
  EXPECT_EQ(resources_.Find("Fonts/ALS Dereza Regular", kFontExtensions),
            Content("Fonts/ALS Dereza Regular.otf"));
  // No extension list: the path already names the file.
  constexpr std::span<const std::string_view> kAsGiven;
  EXPECT_EQ(resources_.Find("Common/Images/star1.jpg", kAsGiven),
            Content("Common/Images/star1.jpg"));
}

TEST_F(ResourcesTest, MissingResourcesAreEmptyAndQuiet) {
  LogCapture log;
  EXPECT_FALSE(resources_.Find("Common/Images/star2", kImageExtensions));
  EXPECT_FALSE(resources_.Find("Common/Images/star1", kAudioExtensions));
  EXPECT_FALSE(resources_.ReadText("Texts/none"));
  EXPECT_FALSE(resources_.ReadBytes("Data/none"));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
  // "Common/.." would stay inside the root but is refused all the same, because any ".." component
  // is. The last entry is 19 characters, a NUL and 4 more, hence 24; without the length it would
  // shrink to the valid name of star1.
  const std::string escaping[] = {"",
                                  "../secret",
                                  "Common/../../secret",
                                  "Common/..",
                                  "..",
                                  (dir_ / "secret").string(),
                                  "/etc/hostname",
                                  "..\\secret",
                                  "Common\\Images\\star1",
                                  std::string("Common/Images/star1\0.png", 24)};
  for (const std::string& path : escaping) {
    SCOPED_TRACE(path);
    LogCapture log;
    EXPECT_FALSE(IsSafeResourcePath(path));
    EXPECT_FALSE(resources_.Find(path, kTextExtensions));
    EXPECT_FALSE(resources_.ReadText(path));
    // Three calls give two errors: one each for Find and ReadText, with none from the plain path
    // check.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
  }
  // Dots are a problem only when ".." is a whole path component; inside a longer name they are
  // ordinary characters.
  for (std::string_view fine : {"a..b/c", "..a/b", "a/b..", "Common/.hidden", "./Common/x"}) {
    EXPECT_TRUE(IsSafeResourcePath(fine)) << fine;
  }
}

TEST_F(ResourcesTest, ReadsTextWithoutByteOrderMarkAndBytesAsTheyAre) {
  EXPECT_EQ(resources_.ReadText("Texts/table"), "{\"a\":1}");
  EXPECT_EQ(resources_.ReadBytes("Data/blob"), (std::vector<std::uint8_t>{0, 1, 2}));

  // With the root moved up one level, the file that was out of reach becomes a normal resource.
  resources_.SetContentRoot(dir_.path());
  EXPECT_EQ(resources_.ReadText("secret"), "outside the root");
}

}  // namespace
}  // namespace pb
