/*
 * Checks the order in which a voice line and the narrator's talk must be started when an earlier
 * line is still playing. The fixture builds a narrator with a subtitle bubble, a path and an
 * animated child, and passes its script to the audio manager as the target of each line. Starting
 * a new line stops the earlier one, and that stop sends the script back to idle and hides the
 * bubble. Talk therefore survives when it comes after the new line has taken over, and is lost
 * when it comes before.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/text.h"
#include "narration/narrator/ladybird_animations.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/narration/audio/audio_manager_fixture.h"

namespace pb {
namespace {

// The narrator as the animation target of its voice lines: the scene calls PlayDialog, then Talk.
class NarratorDialogTest : public test::AudioManagerTest {
 protected:
  NarratorDialogTest() {
    // Subtitles are switched on so that the holder's active state can tell talk from idle; with
    // them off it would stay hidden in both.
    SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
    Clip(kFirst, 3);
    Clip(kSecond, 3);
    Engine::BuildScope scope(engine);
    auto* narrator = engine.CreateObject("Ladybird");
    holder = engine.CreateObject("Bubble");
    auto* bubble = narrator->AddComponent<TextBubbleHandler>();
    bubble->holderBubble = holder;
    bubble->bubbleText = engine.CreateObject("Text", holder)->AddComponent<Text>();
    narrator->AddComponent<TweenPath>()->nodes = {{0, 0, 0}, {50, 0, 0}};
    auto* child = engine.CreateObject("ladybird", narrator);
    child->AddComponent<MeshRenderer>();
    // The talk and idle routines are checked by name, not by pose, so the skeleton needs no bones,
    // just named animations with a duration.
    child->AddComponent<SkeletonAnimation>()->SetSkeletonData(ParseSkeletonData(
        R"({"animations": {"talking": {"duration": 1}, "talking_blinking": {"duration": 1},
                              "no_blinking_talking": {"duration": 1}, "blinking": {"duration": 1}}})",
        "ladybird"));
    animations = child->AddComponent<LadybirdAnimations>();
    script = narrator->AddComponent<Level3LadybirdScript>();
    script->ladybird = child;
  }
  static constexpr AudioClipID kFirst = AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO;
  static constexpr AudioClipID kSecond = AudioClipID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS;

  GameObject* holder = nullptr;
  LadybirdAnimations* animations = nullptr;
  Level3LadybirdScript* script = nullptr;
};

TEST_F(NarratorDialogTest, TalkBeforeTheLineIsUndoneByTheEarlierLineStopping) {
  Frame();
  ASSERT_TRUE(manager->PlayDialog(kFirst, 1, nullptr, script, AudioDialogPriority::Medium, true));
  script->Talk(true, TextID::LEVEL1_LADYBIRD_INTRO);
  Frame(10);
  // Talk first, then the new line: stopping the earlier line returns the narrator to idle.
  script->Talk(true, TextID::LEVEL1_LADYBIRD_TAP_LUBKA);
  // No frames pass between Talk and this call, so the first line is still the playing one when the
  // second is requested. Its stop arrives within the next 10 frames, after Talk, and undoes it.
  ASSERT_TRUE(manager->PlayDialog(kSecond, 1, nullptr, script, AudioDialogPriority::Medium, true));
  Frame(10);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayIdle"));
}

TEST_F(NarratorDialogTest, LineBeforeTalkKeepsTheTalkAndSubtitle) {
  Frame();
  ASSERT_TRUE(manager->PlayDialog(kFirst, 1, nullptr, script, AudioDialogPriority::Medium, true));
  Frame(10);
  ASSERT_TRUE(manager->PlayDialog(kSecond, 1, nullptr, script, AudioDialogPriority::Medium, true));
  Frame(2);  // the new line has started and stopped the earlier one
  script->Talk(true, TextID::LEVEL1_LADYBIRD_TAP_LUBKA);
  Frame(10);
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayTalk"));
  // Its end hides the bubble and idles.
  Frame(4 * 60);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayIdle"));
}

}  // namespace
}  // namespace pb
