// The part of the pack the build writes without a speech synthesiser: it must
// leave the voice lines to the manifest already in the folder and must not
// spoil a full pack made there before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/register_content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/audio/clip_length_manifest.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/image_size.h"
#include "engine/ui/image.h"
#include "framework/ui/adult_verification_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level01/lubka_path.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tools/contentgen/anim_data.h"
#include "tools/contentgen/clip_plan.h"
#include "tools/contentgen/generator.h"
#include "tools/contentgen/text_pictures.h"

namespace pb::contentgen {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ManifestName() {
  return std::string(ClipLengthManifest::kResourcePath) +
         std::string(ClipLengthManifest::kExtension);
}

// The build's run of the generator: everything but the voices.
::testing::AssertionResult GenerateWithoutVoices(const std::filesystem::path& out,
                                                 GeneratorReport& report) {
  GeneratorOptions options;
  options.outDir = out;
  options.voices = false;
  std::string error;
  if (GenerateContentPack(options, report, error)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << error;
}

TEST(ContentBuildDataTest, WithoutVoicesWritesEffectsMusicAndDataButNoVoiceOrManifest) {
  testing::TempDir dir;
  // What a full pack made earlier left: its manifest, its mark and one voice.
  const std::string manifest = "# committed\nLevel1/Audio/Dialogs/en/lv01_ladybird_hallo_en 2.5\n";
  dir.Write(ManifestName(), manifest);
  dir.Write(std::string(kCompleteMarker), "");
  dir.Write("Level1/Audio/Dialogs/en/lv01_ladybird_hallo_en.wav", "spoken");

  GeneratorReport report;
  ASSERT_TRUE(GenerateWithoutVoices(dir.path(), report));

  EXPECT_EQ(report.voices, 0);
  EXPECT_GT(report.effects, 0);
  EXPECT_GT(report.music, 0);
  int voices = 0;
  for (const PlannedClip& clip : PlanClips()) {
    bool exists = std::filesystem::exists(dir / (clip.path + ".wav"));
    if (clip.kind == ClipKind::Voice) {
      voices += exists;
    } else {
      EXPECT_TRUE(exists) << clip.path;
    }
  }
  EXPECT_EQ(voices, 1) << "only the earlier pack's voice line may be there";
  EXPECT_EQ(ReadText(dir / "Level1/Audio/Dialogs/en/lv01_ladybird_hallo_en.wav"), "spoken");
  for (const DataFile& data : AnimationDataFiles())
    EXPECT_EQ(ReadText(dir / (data.path + ".json")), data.json) << data.path;
  EXPECT_EQ(ReadText(dir / ManifestName()), manifest) << "voice lengths come from the manifest";
  EXPECT_TRUE(std::filesystem::exists(dir / std::string(kCompleteMarker)));
}

// The navigation question and the settings' labels are pictures of text, one
// per language: each is drawn, the question in both directions and languages.
TEST(ContentBuildDataTest, EveryTextPictureOfTheScenesIsDrawnPerLanguage) {
  std::map<std::string, std::string> texts;
  for (const TextPictureSpec& spec : TextPictureSpecs()) texts[spec.path] = spec.text;
  const InterActivitiesNavigationHandler navigation;
  for (const auto* paths : {&navigation.forwardDirectionTexts, &navigation.backwardDirectionTexts}) {
    ASSERT_TRUE(texts.contains((*paths)[0]) && texts.contains((*paths)[1])) << (*paths)[0];
    EXPECT_NE(texts[(*paths)[0]], texts[(*paths)[1]]) << "one wording per language";
  }
  for (const auto& [path, text] : texts) EXPECT_FALSE(text.empty()) << path;

  testing::TempDir dir;
  GeneratorOptions options;
  options.outDir = dir.path();
  options.voices = false;
  std::vector<std::string> drawn;
  options.renderTextPicture = [&](const TextPictureSpec& spec, const std::filesystem::path& file,
                                  std::string&) {
    drawn.push_back(spec.path);
    return std::filesystem::is_directory(file.parent_path());
  };
  GeneratorReport report;
  std::string error;
  ASSERT_TRUE(GenerateContentPack(options, report, error)) << error;
  EXPECT_EQ(drawn.size(), texts.size());
  EXPECT_EQ(report.textPictures, int(texts.size()));
}

TEST(ContentBuildDataTest, WithoutVoicesInAnEmptyFolderLeavesThePackIncomplete) {
  testing::TempDir dir;
  const std::filesystem::path out = dir / "content";
  GeneratorReport report;
  ASSERT_TRUE(GenerateWithoutVoices(out, report));
  // The run command makes the full pack where no completion mark is found.
  EXPECT_FALSE(std::filesystem::exists(out / std::string(kCompleteMarker)));
  EXPECT_FALSE(std::filesystem::exists(out / ManifestName()));
}

// Every animation the built scenes name, on their skeletons and on Lubka's
// route, is in the pack's skeleton data.
TEST(ContentBuildDataTest, PackHasEveryAnimationTheScenesName) {
  std::map<std::string, std::set<std::string>> pack;
  for (const DataFile& data : AnimationDataFiles())
    if (auto skeleton = ParseSkeletonData(data.json, data.path))
      for (const auto& a : skeleton->animations) pack[data.path].insert(a.name);

  ScopedHeadlessPlatform platform;
  testing::LogCapture log;
  RegisterContent();
  Engine engine;
  ASSERT_TRUE(engine.LoadSceneNow("Level1"));
  auto has = [&](const std::string& path, const std::string& name) {
    auto it = pack.find(path);
    return it != pack.end() && it->second.contains(name);
  };
  auto skeletons = engine.FindObjectsOfType<SkeletonAnimation>(true);
  ASSERT_FALSE(skeletons.empty());
  std::string lubkaData;
  for (const SkeletonAnimation* s : skeletons) {
    EXPECT_TRUE(has(s->skeletonDataPath, s->animationName))
        << s->skeletonDataPath << ": " << s->animationName;
    if (s->gameObject()->name == "Lubka") lubkaData = s->skeletonDataPath;
  }
  auto routes = engine.FindObjectsOfType<LubkaPath>(true);
  ASSERT_FALSE(routes.empty());
  ASSERT_FALSE(lubkaData.empty());
  for (const LubkaPath* route : routes) {
    for (const LubkaRoutePoint& node : route->nodes) {
      for (const std::string& name : {node.forwardAnimationName, node.backwardAnimationName}) {
        if (!name.empty()) {
          EXPECT_TRUE(has(lubkaData, name)) << lubkaData << ": " << name;
        }
      }
    }
  }
}

// A subtitle is read on its bubble's picture: were it missing, the
// placeholder's label would be drawn under the words.
TEST(ContentBuildDataTest, EverySubtitleBubblePictureIsInThePack) {
  testing::TempDir dir;
  GeneratorReport report;
  ASSERT_TRUE(GenerateWithoutVoices(dir.path(), report));

  ScopedHeadlessPlatform platform;
  testing::LogCapture log;
  RegisterContent();
  Engine engine;
  ASSERT_TRUE(engine.LoadSceneNow("Level1"));
  auto handlers = engine.FindObjectsOfType<TextBubbleHandler>(true);
  ASSERT_FALSE(handlers.empty());
  for (const TextBubbleHandler* h : handlers) {
    const Image* picture = h->bubble ? h->bubble->GetComponent<Image>() : nullptr;
    ASSERT_NE(picture, nullptr) << h->gameObject()->name;
    EXPECT_TRUE(std::filesystem::exists(dir / (picture->spritePath() + ".png")))
        << h->gameObject()->name << ": " << picture->spritePath();
  }
}

// The gate asks for taps "in the blue area": the pack draws it (blue) at the
// size the gate lays it out at.
TEST(ContentBuildDataTest, TheParentalGatesAreaIsDrawnAtItsLaidOutSize) {
  testing::TempDir dir;
  GeneratorReport report;
  ASSERT_TRUE(GenerateWithoutVoices(dir.path(), report));
  const std::string bytes =
      ReadText(dir / (std::string(AdultVerificationScript::kAreaSprite) + ".png"));
  auto size =
      ReadImageSize(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, int(AdultVerificationScript::kAreaFallbackSize.x));
  EXPECT_EQ(size->height, int(AdultVerificationScript::kAreaFallbackSize.y));
}

}  // namespace
}  // namespace pb::contentgen
