/*
 * Checks that the puppet stays on its element's position, hidden or not, and which animations its
 * talk and idle calls queue. A small help script that shows and hides an image is tested at the
 * end. The fixture builds element, mesh, skeleton and script together, and the tests read track 0
 * of the skeleton directly.
 */
#include "narration/narrator/kalinka_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace pb {
namespace {

constexpr const char* kPuppet = R"({"bones": [{"name": "root"}], "animations": {
  "no_blinking_talking": {"duration": 1}, "blinking": {"duration": 1},
  "talking": {"duration": 1}, "talking_blinking": {"duration": 1}}})";

// Follows the chain from the current entry through the queued ones, in playing order. Loop flags
// are appended, so pass an empty vector.
std::vector<std::string> Track0(SkeletonAnimation& s, std::vector<bool>* loops = nullptr) {
  std::vector<std::string> names;
  for (TrackEntry* e = s.state()->GetCurrent(0); e; e = e->next()) {
    names.push_back(e->animationName());
    if (loops) loops->push_back(e->loop);
  }
  return names;
}

class KalinkaTest : public ::testing::Test {
 protected:
  KalinkaTest() {
    Engine::BuildScope scope(engine);
    element = engine.CreateObject("Button");
    auto* o = engine.CreateObject("Kalinka");
    mesh = o->AddComponent<MeshRenderer>();
    skeleton = o->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(ParseSkeletonData(kPuppet, "kalinka"));
    puppet = o->AddComponent<KalinkaScript>();
    puppet->elementTransform = element;
  }
  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* element = nullptr;
  MeshRenderer* mesh = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  KalinkaScript* puppet = nullptr;
};

TEST_F(KalinkaTest, FollowsItsElementInTheSameFrameAlsoWhenHidden) {
  puppet->Hide();
  EXPECT_FALSE(mesh->enabled());
  (void)tween::moveTo(element, {300, 40, 0}).time(0.1f).ease(Ease::Linear).start();
  // Three steps cover 0.05 s of the 0.1 s tween, so the element is still moving at each
  // comparison. A puppet lagging one frame behind would differ.
  for (int i = 0; i < 3; ++i) {
    engine.Step(1.0 / 60);
    EXPECT_EQ(puppet->transform().position(), element->transform().position());
  }
  // Equal positions would prove nothing if the element had never moved.
  EXPECT_NE(element->transform().position(), Vector3(0, 0, 0));
  puppet->Show();
  EXPECT_TRUE(mesh->enabled());
}

TEST_F(KalinkaTest, TalkThenIdleReplacesTheSequenceAtOnce) {
  puppet->PlayTalk();
  EXPECT_EQ(Track0(*skeleton).front(), "talking");
  puppet->PlayIdle();
  std::vector<bool> loops;
  // No "talking" entry is left. Three blink pairs play once each, and only the seventh entry
  // loops, so the puppet never runs out of animation.
  EXPECT_EQ(Track0(*skeleton, &loops),
            (std::vector<std::string>{"blinking", "no_blinking_talking", "blinking",
                                      "no_blinking_talking", "blinking", "no_blinking_talking",
                                      "no_blinking_talking"}));
  EXPECT_EQ(loops, (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST(KalinkaHelpTest, ShowAndHideTheImage) {
  ScopedHeadlessPlatform platform;
  Engine engine;
  auto* o = engine.CreateObject("Help");
  auto* image = o->AddComponent<Image>();
  auto* help = o->AddComponent<KalinkaHelpScript>();
  help->Hide();
  EXPECT_FALSE(image->enabled());
  help->Show();
  EXPECT_TRUE(image->enabled());
}

}  // namespace
}  // namespace pb
