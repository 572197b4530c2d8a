// The scenes' placeholder data, each in its own file, joined into one list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {
namespace {

// A path or clip given by two scene files would be written or looked up
// twice, and only the first would count.
TEST(ScenePlaceholdersTest, NoTwoScenesGiveTheSameDataPathOrVoiceClip) {
  std::set<std::string> paths;
  std::set<AudioClipID> paired, ownLines;
  for (const ScenePlaceholders& scene : AllScenePlaceholders()) {
    for (const SkeletonSpec& s : scene.skeletons)
      EXPECT_TRUE(paths.insert(std::string(s.path)).second) << s.path;
    for (const AnimatorSpec& a : scene.animators)
      EXPECT_TRUE(paths.insert(std::string(a.path)).second) << a.path;
    for (const FrameAnimationSpec& f : scene.frameAnimations)
      EXPECT_TRUE(paths.insert(std::string(f.path)).second) << f.path;
    for (const SubtitlePairing& p : scene.pairings)
      EXPECT_TRUE(paired.insert(p.clip).second) << ToString(p.clip);
    for (const OwnLine& line : scene.ownLines)
      EXPECT_TRUE(ownLines.insert(line.clip).second) << ToString(line.clip);
  }
}

}  // namespace
}  // namespace pb::contentgen
