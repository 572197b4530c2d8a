/*
 * Plays through the credits scene: the side pictures on wide screens, the bird that can be tapped
 * or dragged, the link buttons behind the adult gate, the way home and the narrator's line. One
 * fixture loads the scene, gives the bird a small skeleton and offers helpers to answer the gate
 * and count sounds. Results are read from the scene's event list, the fake browser and the objects
 * themselves. Most tests start after the fade-in, and the narrator test loads without that wait.
 */
#include "frontend/credits/credits_manager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/adult_verification_script.h"
#include "frontend/credits/credits_bird.h"
#include "frontend/credits/credits_button_website.h"
#include "narration/audio/audio_manager.h"
#include "tests/frontend/frontend_scene_fixture.h"
#include "tests/framework/ui/gate_test_support.h"

namespace pb {
namespace {

class CreditsScene : public test::FrontEndScene {
 protected:
  // Pass settle as false to act before the 0.6 s have run, for example ahead of the narrator's
  // line at 0.2 s.
  void LoadCredits(int screenWidth = 2048, bool settle = true) {
    Load("Credits", screenWidth);
    m = engine.FindObjectOfType<CreditsManager>();
    ASSERT_NE(m, nullptr);
    bird = engine.FindObjectOfType<CreditsBird>();
    static const SkeletonDataAsset data = ParseSkeletonData(
        R"({"animations": {"idle": {"duration": 2}, "pressed": {"duration": 0.6}}})", "bird-test");
    bird->GetComponent<SkeletonAnimation>()->SetSkeletonData(data);
    if (settle) Seconds(0.6);  // faded in
  }
  std::string BirdAnimation() {
    auto* s = bird->GetComponent<SkeletonAnimation>();
    auto* e = s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
  }
  // Answers the open gate the way a grown-up would, or with a tap outside it.
  void AnswerGate(bool pass) {
    auto* gate = engine.FindObjectOfType<AdultVerificationScript>();
    ASSERT_NE(gate, nullptr);
    if (pass) {
      test::PassGate(engine, *gate);
    } else {
      const Rect area = gate->greyBounds();
      // A point 40 units outside the lower edge of the gate's grey area, level with its centre, so
      // the touch falls beside the gate and dismisses it.
      const Vector2 miss{area.center().x, area.y - 40};
      engine.input().FeedTouchBegan(1, miss);
      Frames(2);
      engine.input().FeedTouchEnded(1, miss);
      Frames(1);
    }
    // Gives the gate time to finish, so a button tapped next is not caught by it.
    Seconds(0.5);
  }
  std::vector<std::string> Urls() {
    std::vector<std::string> out;
    for (const auto& url : platform.browser().opened) out.push_back(url);
    return out;
  }

  // The bird's sounds started, looping or not (the volume stands between).
  int BirdSounds(bool loop) const {
    int n = 0;
    for (auto& e : events)
      n += e.starts_with("sfx clip=CREDITS_SFX_BIRD ") &&
           e.find(loop ? "loop=true" : "loop=false") != std::string::npos;
    return n;
  }

  CreditsManager* m = nullptr;
  CreditsBird* bird = nullptr;
};

class CreditsManagerTest : public CreditsScene {
 protected:
  void SetUp() override { LoadCredits(); }
};

TEST_F(CreditsManagerTest, SideImagesFillTheStripsOnlyOnScreensWiderThanFourByThree) {
  // SetUp has loaded the scene at 2048, which is 4:3, so there is no strip to fill and no side
  // object.
  EXPECT_EQ(engine.Find("background_left"), nullptr);
  LoadCredits(2731);
  GameObject* left = engine.Find("background_left");
  GameObject* right = engine.Find("background_right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->transform().position(), (Vector3{-1024, 768, 0}));
  EXPECT_EQ(right->transform().position(), (Vector3{1024, 768, 0}));
  auto* sprite = left->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->spritePath(), "Credits/Images/background_android_left");
  EXPECT_EQ(sprite->sortingOrder, 5);
  // Half of 2731 is 1365.5, and the picture covers 1024 of it, which leaves 341.5 on each side.
  EXPECT_NEAR(sprite->size.x, 341.5f, 0.01);  // the strip's width
  EXPECT_EQ(left->transform().parent(), engine.Find("background")->transform().parent());
}

TEST_F(CreditsManagerTest, ATapOnTheBirdAtHomeChirpsOnceAndLeavesItThere) {
  const Vector3 home = bird->transform().position();
  Tap("Bird");
  EXPECT_EQ(BirdAnimation(), "pressed");
  EXPECT_EQ(BirdSounds(false), 1);
  EXPECT_EQ(bird->transform().position(), home);
  // Longer than the 0.6 s of the pressed animation, so the bird has had time to fall back to idle.
  Seconds(1);
  EXPECT_EQ(BirdAnimation(), "idle");
}

TEST_F(CreditsManagerTest, ADraggedBirdFliesHomeAtItsSpeedWithItsLoopingSound) {
  const Vector3 home = bird->transform().position();
  const Vector2 from = home.xy();
  // The touch begins on the bird itself. The first move of 30 ends the tap, and the drag still
  // counts from where the finger went down.
  Begin(from);
  Move(from + Vector2{30, 0});
  Move(from + Vector2{480, 0});  // the bird follows from the move after the tap failed
  End(from + Vector2{480, 0});
  // Dragged by the finger's whole travel; on its way since this frame.
  EXPECT_NEAR(bird->transform().position().x, home.x + 480, 8);
  EXPECT_EQ(BirdSounds(true), 1);
  EXPECT_EQ(BirdSounds(false), 0);  // no pressed reaction
  EXPECT_EQ(BirdAnimation(), "pressed");
  Seconds(0.5);
  // Half a second at 450 a second is 225, and one more frame of 1/60 s adds 7.5, which gives
  // 232.5.
  EXPECT_NEAR(bird->transform().position().x, home.x + 480 - 232.5f, 8);  // 450 units a second
  // The whole way takes 480 / 450, about 1.07 s, so the bird is home after 1.1 s in all and its
  // looping sound must have stopped.
  Seconds(0.6);
  EXPECT_EQ(bird->transform().position(), home);
  EXPECT_EQ(Count("sfx_stop clip=CREDITS_SFX_BIRD"), 1);
  EXPECT_EQ(BirdAnimation(), "idle");
}

TEST_F(CreditsManagerTest, ABirdCaughtInFlightStopsThereAndReleasedGoesHomeWithoutChirping) {
  const Vector3 home = bird->transform().position();
  Begin(home.xy());
  Move(home.xy() + Vector2{30, 0});
  Move(home.xy() + Vector2{600, 0});
  End(home.xy() + Vector2{600, 0});
  // The way back takes 600 / 450, about 1.33 s, so after 0.4 s the bird is still well away from
  // home.
  Seconds(0.4);
  const Vector3 caught = bird->transform().position();
  Begin(caught.xy());
  Seconds(0.3);
  EXPECT_EQ(bird->transform().position(), caught);  // stopped where it was
  End(caught.xy());
  // This touch never moved, yet it began in flight, so it must not count as a tap on the bird.
  EXPECT_EQ(BirdSounds(false), 0);
  ASSERT_TRUE(RunUntil([&] { return bird->transform().position() == home; }, 3));
  // Reaching home and returning to idle may fall in different frames, so one more is given.
  Seconds(kFrame);
  EXPECT_EQ(BirdAnimation(), "idle");
}

struct LinkCase {
  const char* name;
  const char* button;
  // A pointer to the member, so the test reads the expected address from a default LinkSettings
  // and keeps no copy of it.
  std::string LinkSettings::*url;
  // Null for a button whose sound is not checked.
  const char* sound;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class CreditsLinks : public CreditsScene, public ::testing::WithParamInterface<LinkCase> {
 protected:
  void SetUp() override { LoadCredits(); }
};

TEST_P(CreditsLinks, OpenTheirPageOnlyAfterAPassedGate) {
  const LinkCase& c = GetParam();
  LinkSettings links;
  Tap(c.button);
  if (c.sound) {
    EXPECT_EQ(Count(std::string("sfx clip=") + c.sound), 1);
  }
  // The failed answer comes first: it must open nothing, and the button must still be able to
  // bring the gate up again. The exact one-element list at the end also rules out a page opened
  // twice.
  AnswerGate(false);
  EXPECT_TRUE(Urls().empty());
  Tap(c.button);
  AnswerGate(true);
  EXPECT_EQ(Urls(), (std::vector<std::string>{links.*c.url}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CreditsLinks,
    ::testing::Values(
        LinkCase{"Rate", "RateButton", &LinkSettings::rateURL, "CREDITS_SFX_BUTTON_RATE"},
        LinkCase{"MoreApps", "MoreAppsButton", &LinkSettings::moreAppsURL, "CREDITS_SFX_BUTTONS"},
        LinkCase{"SocialPage", "SocialPageButton", &LinkSettings::socialURL, "CREDITS_SFX_BUTTONS"},
        LinkCase{"Twitter", "TwitterButton", &LinkSettings::twitterURL, "CREDITS_SFX_BUTTONS"},
        LinkCase{"Website", "WebsiteButton", &LinkSettings::websiteURL, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsManagerTest, AfterHomeNothingReactsAndHomeLoadsASecondAndAFrameLater) {
  test::EnsureHomeScene();
  Tap("HomeButton");
  const double pressed = engine.time().time;
  for (int i = 0; i < 3; ++i) Tap("HomeButton");  // a storm: one leave
  EXPECT_EQ(Count("sfx clip=CREDITS_SFX_BUTTONS"), 1);
  Tap("RateButton");
  Tap("Bird");
  // The rate button would normally open the gate, so its absence shows that the press on Home shut
  // off the other controls.
  EXPECT_EQ(engine.FindObjectOfType<AdultVerificationScript>(), nullptr);
  EXPECT_EQ(Count("CREDITS_SFX_BUTTON_RATE"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("scene name=Home") > 0; }, 3));
  // The time was read once the first tap had finished, so the margin of one and a half frames
  // allows for the frames that tap took.
  EXPECT_NEAR(engine.time().time - pressed, 1 + 2 * kFrame, 1.5 * kFrame);  // 1 s and a frame
  EXPECT_EQ(Count("scene name=Home"), 1);
}

TEST_F(CreditsManagerTest, TheNarratorTalksOnlyWhenItsLineWasAccepted) {
  // Loaded and settled: the line played at 0.2 s and the narrator talked.
  EXPECT_EQ(Count("dialog_start clip=CREDITS_DIALOG_LADYBIRD_CREDITS"), 1);
  EXPECT_EQ(Count("bubble object=Ladybird text=CREDITS_LADYBIRD_CREDITS"), 1);

  // A High line already playing refuses the Medium one: no talk, no bubble.
  LoadCredits(2048, false);
  ClearEvents();
  ASSERT_TRUE(AudioManager::Instance()->PlayDialog(AudioClipID::COMMON_DIALOG_LADYBIRD_CONTINUE,
                                                   0.5f, nullptr, nullptr,
                                                   AudioDialogPriority::High, true));
  // Runs past 0.2 s, when the narrator would have spoken.
  Seconds(0.6);
  EXPECT_EQ(Count("dialog_start clip=CREDITS_DIALOG_LADYBIRD_CREDITS"), 0);
  EXPECT_EQ(Count("bubble object=Ladybird"), 0);
}

}  // namespace
}  // namespace pb
