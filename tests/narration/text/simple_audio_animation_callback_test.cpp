/*
 * Tests the bridge that turns the start and stop of a voice clip into a subtitle bubble and calls
 * on an actor. The bridge looks a clip up in its list, shows the bubble if the entry has a text,
 * and calls the start method on the entry's target by name; on stop it calls the end method and
 * hides the bubble. The actor records its calls, so the tests can compare both what happened and
 * in what order.
 */
#include "narration/text/simple_audio_animation_callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

class TalkingActor : public Component {
  PB_COMPONENT(TalkingActor, Component)
 public:
  // The bridge knows the methods only as strings, so they have to be registered here under exactly
  // the names used in the list entries.
  static void Describe(ClassBuilder<TalkingActor>& c) {
    c.method("Talk", &TalkingActor::Talk).method("Idle", &TalkingActor::Idle);
  }
  std::vector<std::string> calls;
  void Talk() { calls.push_back("talk"); }
  void Idle() { calls.push_back("idle"); }
};

class SimpleAudioAnimationCallbackTest : public ::testing::Test {
 public:
  SimpleAudioAnimationCallbackTest() {
    Platform::Get().preferences->SetInt("hasSubs", 1);
    Engine::BuildScope scope(engine);
    actor = engine.CreateObject("Girl")->AddComponent<TalkingActor>();
    auto* o = engine.CreateObject("GirlVoice");
    holder = engine.CreateObject("Bubble", o);
    bubble = o->AddComponent<TextBubbleHandler>();
    bubble->holderBubble = holder;
    bridge = o->AddComponent<SimpleAudioAnimationCallback>();
    auto item = [&](AudioClipID clip, TextID text, bool target, const char* start,
                    const char* end) {
      ExtendedSimpleAudioAnimationItem e;
      e.clipID = clip;
      e.audioAnimationItem.textID = text;
      // Without a target the entry still carries its method names, so the text-only case shows
      // that names alone call nothing.
      if (target) e.audioAnimationItem.target = actor->gameObject();
      e.audioAnimationItem.animationStartFunctionName = start;
      e.audioAnimationItem.animationEndFunctionName = end;
      return e;
    };
    bridge->audioAnimationDataList = {
        item(kNoText, TextID::NONE, true, "Talk", "Idle"),
        item(kTextOnly, kText, false, "Talk", "Idle"),
        // The later entry for the same clip wins.
        item(kTwice, kText, false, "", ""),
        item(kTwice, TextID::NONE, true, "Talk", ""),
    };
  }

  // Arbitrary distinct IDs that serve as keys; no audio is played. kUnlisted has no entry in the
  // list on purpose.
  static constexpr AudioClipID kNoText = AudioClipID(1);
  static constexpr AudioClipID kTextOnly = AudioClipID(2);
  static constexpr AudioClipID kTwice = AudioClipID(3);
  static constexpr AudioClipID kUnlisted = AudioClipID(4);
  static constexpr TextID kText = TextID::COMMON_LADYBIRD_CONTINUE;

  ScopedHeadlessPlatform platform;
  Engine engine;
  TalkingActor* actor = nullptr;
  GameObject* holder = nullptr;
  TextBubbleHandler* bubble = nullptr;
  SimpleAudioAnimationCallback* bridge = nullptr;
};

TEST_F(SimpleAudioAnimationCallbackTest, ListedClipsShowTheirTextAndCallTheirMethods) {
  // The expected results follow from the entries. kNoText has a target but no text, so there are
  // two calls and no bubble. kTwice takes its later entry alone: no bubble, although the earlier
  // one has a text, and just "talk", because the end name is empty. The two entries are not
  // merged.
  struct Case {
    AudioClipID clip;
    bool bubbleShown;
    std::vector<std::string> calls;  // after start and stop
  } cases[] = {
      {kNoText, false, {"talk", "idle"}},
      {kTextOnly, true, {}},
      {kTwice, false, {"talk"}},
      {kUnlisted, false, {}},
  };
  for (const auto& c : cases) {
    // The actor is shared by the cases, so its record is cleared to keep one clip's calls out of
    // the next comparison.
    actor->calls.clear();
    bridge->StartTalkAnimation(c.clip);
    EXPECT_EQ(bubble->isCurrentlyShowingBubble(), c.bubbleShown) << int(c.clip);
    bridge->StopTalkAnimation(c.clip);
    EXPECT_FALSE(bubble->isCurrentlyShowingBubble()) << int(c.clip);
    EXPECT_EQ(actor->calls, c.calls) << int(c.clip);
  }
}

TEST_F(SimpleAudioAnimationCallbackTest, AnyLineEndHidesTheBubble) {
  bridge->StartTalkAnimation(kTextOnly);
  ASSERT_TRUE(bubble->isCurrentlyShowingBubble());
  // The stopped clip is neither the one that opened the bubble nor in the list. Hiding must
  // therefore not depend on finding an entry, or a bubble could stay open after its line.
  bridge->StopTalkAnimation(kUnlisted);
  EXPECT_FALSE(bubble->isCurrentlyShowingBubble());
}

}  // namespace
}  // namespace pb
