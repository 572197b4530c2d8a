/*
 * Plays the painting level by taps on a simulated clock and checks what the player would meet:
 * panels, spoken lines, picture changes, colours, the shelf and both ways out. Each test starts
 * from a freshly loaded scene, one frame in, before the intro panel has opened, so most of them go
 * through that panel first. Outcomes are read either from live objects or from the kept event
 * list, which grows through the whole test and is searched by substring. Time passes only when a
 * helper steps the engine, so waits are counted in sixtieths of a second.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level14/level14_brush.h"
#include "levels/level14/level14_colored_object_part.h"
#include "levels/level14/level14_colour_bucket.h"
#include "levels/level14/level14_manager.h"
#include "levels/level14/level14_shelf.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

// One object is enough here: the tests that leave the level look only at the name of the scene
// they land in.
void BuildCreditsStandIn(Engine& e) { e.CreateObject("CreditsStandIn"); }

class Level14Test : public test::LoadedSceneTest {
 public:
  // The checks here are EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor does not allow.
  Level14Test() {
    Load("Level14");
    m = engine.FindObjectOfType<Level14Manager>();
    EXPECT_NE(m, nullptr);
  }

  GameObject* Object(const char* path) { return engine.FindPath(path, true); }
  // A path that finds nothing counts as not active.
  bool Active(const char* path) {
    GameObject* o = Object(path);
    return o && o->activeInHierarchy();
  }
  Color ColourOf(const char* path) { return Object(path)->GetComponent<SpriteRenderer>()->color(); }
  std::string Scene() const { return std::string(engine.sceneName()); }
  // Looks through all events so far, so it stays true once the panel has been shown. The space
  // after the name keeps "Panel" from matching "PanelWithCookie".
  bool PanelShown(const std::string& panel, const std::string& text) const {
    return Count("panel name=" + panel + " action=show text=" + text) > 0;
  }
  // Through the intro panel, with its tap.
  void PastIntro() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    // A tap counts once the panel is up, after the dim.
    Seconds(0.7);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));
    Seconds(0.5);
  }
  void CloseWaitingPanel() {
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    Seconds(0.7);
    TapScreen();
    Seconds(0.6);
  }

  // Built after the base constructor has registered the content and before this constructor's body
  // loads the level, so this scene is the one found under "Credits".
  test::ScopedScene credits{"Credits", BuildCreditsStandIn};
  Level14Manager* m = nullptr;
};

TEST_F(Level14Test, ThreeDonePressesShowThePanelsInTurnAndSwitchThePictures) {
  PastIntro();
  EXPECT_TRUE(PanelShown("PanelWithCookie", "LEVEL14_LADYBIRD_INTRO"));
  EXPECT_TRUE(Started("LEVEL14_DIALOG_LADYBIRD_INTRO_1"));
  EXPECT_TRUE(Active("Frame/House"));
  EXPECT_FALSE(Active("Frame/Tree"));

  struct Step {
    const char* panel;
    const char* text;
    const char* clip;
    const char* before;
    const char* after;
  };
  // In playing order, the text ending in 2 comes before the one ending in 1. The last press keeps
  // Santa's picture, hence the same path before and after.
  const Step steps[] = {
      {"PanelWithCookie", "LEVEL14_LADYBIRD_STOLEN_COLORS_2", "LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_2",
       "Frame/House", "Frame/Tree"},
      {"PanelWithCookie", "LEVEL14_LADYBIRD_STOLEN_COLORS_1", "LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_1",
       "Frame/Tree", "Frame/Santa"},
      {"Panel", "LEVEL14_LADYBIRD_CONTINUE", "LEVEL14_DIALOG_LADYBIRD_CONTINUE", "Frame/Santa",
       "Frame/Santa"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    Tap(At("CookieButton"));
    // The count runs over the whole test: the first step has index 0 and expects 1, the third
    // expects 3.
    EXPECT_EQ(Count("sfx clip=LEVEL14_SFX_DONE"), int(&step - steps) + 1);
    // Brackets the switch: the old picture is still up at 0.4 s, and the next one must be there by
    // 0.6 s.
    Seconds(0.4);
    EXPECT_TRUE(Active(step.before));
    Seconds(0.2);
    EXPECT_TRUE(Active(step.after));
    ASSERT_TRUE(RunUntil([&] { return PanelShown(step.panel, step.text); }, 2));
    Frames(2);
    EXPECT_TRUE(Started(step.clip));
    // The last panel is left open because its tap leads on to the coming-soon panel, checked
    // below.
    if (&step != &steps[2]) CloseWaitingPanel();
  }
  // The closing panel stays up under its tap, then the coming-soon panel.
  Seconds(0.7);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return PanelShown("PanelOther", "COMMON_PART_3_COMING_SOON"); }, 2));
  EXPECT_TRUE(Active("UI/Panel"));  // the closing panel stays under the dim
  EXPECT_FALSE(m->ladybirdPressGR()->touchesEnabled);
  Seconds(0.3);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return Scene() == "Credits"; }, 3));
}

TEST_F(Level14Test, PaintsWhiteUntilABucketIsChosenAndKeepsTheColourAcrossPictures) {
  PastIntro();
  // Black first, so that the white found after the tap must come from the brush.
  Object("House/Roof")->GetComponent<SpriteRenderer>()->SetColor({0, 0, 0, 1});
  Tap(At("House/Roof"));
  EXPECT_EQ(ColourOf("House/Roof"), Color::white());
  EXPECT_EQ(Count("sfx clip=LEVEL14_SFX_PAINT"), 1);

  Tap(At("Shelf"));
  // The slide takes about 0.31 s; the bucket's position is read only after it has ended.
  Seconds(0.5);
  Tap(At("BucketBlue"));
  const Color blue = Object("BucketBlue")->GetComponent<Level14ColourBucket>()->color;
  EXPECT_EQ(Count("sfx clip=LEVEL14_SFX_DIP_BRUSH"), 1);
  EXPECT_EQ(m->brush->headFilling->color(), blue);
  Tap(At("House/Door"));
  EXPECT_EQ(ColourOf("House/Door"), blue);

  Tap(At("CookieButton"));
  CloseWaitingPanel();
  Tap(At("Tree/Trunk"));
  EXPECT_EQ(ColourOf("Tree/Trunk"), blue);
}

struct NarratorCase {
  const char* name;
  int phase;
  const char* text;
};
// gtest prints the parameter through this, giving the case name instead of raw bytes.
void PrintTo(const NarratorCase& c, std::ostream* os) { *os << c.name; }

class Level14NarratorTest : public Level14Test,
                            public ::testing::WithParamInterface<NarratorCase> {};

TEST_P(Level14NarratorTest, ReplaysThePanelOfItsPicture) {
  PastIntro();
  // Set directly, without the done presses, so the narrator's choice is tested apart from the
  // picture changes.
  m->_currentPhase = GetParam().phase;
  // The intro panel is already in the events, so for the first picture the text alone would prove
  // nothing; the count has to rise after the tap.
  const int shown = Count("panel");
  Tap(At("Ladybird"));
  ASSERT_TRUE(RunUntil([&] { return Count("panel") > shown; }, 2));
  EXPECT_TRUE(PanelShown("PanelWithCookie", GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, Level14NarratorTest,
    ::testing::Values(NarratorCase{"FirstPicture", 0, "LEVEL14_LADYBIRD_INTRO"},
                      NarratorCase{"SecondPicture", 1, "LEVEL14_LADYBIRD_STOLEN_COLORS_2"},
                      NarratorCase{"ThirdPicture", 2, "LEVEL14_LADYBIRD_STOLEN_COLORS_1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level14Test, NarratorTapsWaitForTheGamesFirstPanel) {
  Seconds(0.5);
  Tap(At("Ladybird"));
  Seconds(1.2);
  // Only the game's own panel opens, and one tap closes it for good.
  EXPECT_EQ(Count("action=show"), 1);
  PastIntro();
  EXPECT_TRUE(m->ladybirdPressGR()->touchesEnabled);
  EXPECT_FALSE(m->isPanelWaiting());
}

TEST_F(Level14Test, NextArrowAtAnyTimeGoesThroughComingSoonToTheCredits) {
  // In the second before the first panel: the game must not open it over
  // the coming-soon panel.
  Seconds(0.5);
  m->NextLevelButtonWasTapped();
  EXPECT_EQ(LogCount("Go to next level."), 1);
  ASSERT_TRUE(RunUntil([&] { return PanelShown("PanelOther", "COMMON_PART_3_COMING_SOON"); }, 2));
  // Runs past the moment when the intro panel would have opened.
  Seconds(1.5);
  EXPECT_FALSE(PanelShown("PanelWithCookie", "LEVEL14_LADYBIRD_INTRO"));
  // Pressed after the next arrow: the level must still end in the credits.
  m->PrevLevelButtonWasTapped();
  TapScreen();
  // 0.35 s, then the 1.2 s fade and a frame.
  Seconds(1.5);
  EXPECT_EQ(Scene(), "Level14");
  ASSERT_TRUE(RunUntil([&] { return Scene() == "Credits"; }, 0.2));
}

TEST_F(Level14Test, PreviousArrowLeavesForLevel13) {
  test::ScopedScene level13{"Level13", BuildCreditsStandIn};
  PastIntro();
  m->PrevLevelButtonWasTapped();
  EXPECT_EQ(LogCount("Go to prev level."), 1);
  ASSERT_TRUE(RunUntil([&] { return Scene() == "Level13"; }, 2));
}

TEST_F(Level14Test, SideFramesOnlyOnScreensWiderThanFourToThree) {
  EXPECT_EQ(Object("frame_left"), nullptr);
  EXPECT_EQ(Object("frame_right"), nullptr);

  auto& screen = static_cast<HeadlessScreen&>(*Platform::Get().screen);
  screen.widthPixels = 1920;
  screen.heightPixels = 1080;
  // The frames appear on a fresh load at the new size, 1920 / 1080 = 1.78 against 1.33. The
  // manager pointer still belongs to the first load, so it is not used from here on.
  Load("Level14");
  for (auto [name, x] : {std::pair{"frame_left", -1024.f}, std::pair{"frame_right", 1024.f}}) {
    SCOPED_TRACE(name);
    GameObject* side = Object(name);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->transform().position(), (Vector3{x, 768, 0}));
    EXPECT_EQ(side->GetComponent<SpriteRenderer>()->sortingOrder, 50);
  }
}

TEST_F(Level14Test, ShelfSlidesOneWayAtATime) {
  auto* shelf = Object("Shelf")->GetComponent<Level14Shelf>();
  PastIntro();
  Tap(At("Shelf"));
  EXPECT_TRUE(shelf->_isBusy);
  Tap(At("Shelf"));  // during the slide: ignored
  // 459 units at 1500 a second.
  ASSERT_TRUE(RunUntil([&] { return !shelf->_isBusy; }, 0.3));
  EXPECT_FALSE(shelf->_isCompact);
  EXPECT_NEAR(shelf->transform().position().x, -491, 0.5);
  Tap(At("Shelf"));
  ASSERT_TRUE(RunUntil([&] { return !shelf->_isBusy; }, 0.4));
  EXPECT_TRUE(shelf->_isCompact);
  EXPECT_NEAR(shelf->transform().position().x, -950, 0.5);
}

TEST_F(Level14Test, CookiePulsesFromFullSizeEachTimeItsPanelOpens) {
  ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
  GameObject* cookie = Object("PanelCookie");
  ASSERT_TRUE(RunUntil([&] { return cookie->activeInHierarchy(); }, 1));
  Seconds(1);
  EXPECT_NEAR(cookie->transform().localScale().x, 0.8f, 0.02f);
  Seconds(1);
  EXPECT_NEAR(cookie->transform().localScale().x, 1.0f, 0.02f);
  // Stops the pulse part way through shrinking, so a reopened panel that kept the old scale would
  // fail the last check.
  Seconds(0.5);
  TapScreen();
  Seconds(1);
  Tap(At("Ladybird"));
  ASSERT_TRUE(RunUntil([&] { return cookie->activeInHierarchy(); }, 1));
  Frames(1);
  EXPECT_NEAR(cookie->transform().localScale().x, 1.0f, 0.02f);
}

}  // namespace
}  // namespace pb
