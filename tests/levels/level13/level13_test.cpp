#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/level13/level13_dadizi.h"
#include "levels/level13/level13_manager.h"
#include "levels/level13/level13_santa.h"
#include "levels/level13/level13_santa_hint_arrow.h"
#include "levels/level13/level13_snow.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class Level13Test : public test::LoadedSceneTest {
 public:
  Level13Test() {
    Load("Level13");
    m = engine.FindObjectOfType<Level13Manager>();
    snow = engine.FindObjectOfType<Level13Snow>();
    EXPECT_TRUE(m && snow && m->santaScript() && m->santaHintArrow() && m->dadiziScript());
    santa = m->santa.get();
  }

  void PutSanta(Vector3 at) {
    santa->transform().SetPosition(at);
    santa->transform().SetLocalScale(m->_initialSantaScale);
  }

  // Phase 1 up to Dadizi's oops line being asked for.
  void TapNarratorThenDadizi() {
    Tap(At("Ladybird"));
    auto* audio = AudioManager::Instance();
    Seconds(audio->GetDurationForClipID(AudioClipID::LEVEL13_DIALOG_LADYBIRD_INTRO) - 2.5);
    Tap(At("Dadizi"));
    Frames(2);
  }

  Level13Manager* m = nullptr;
  Level13Snow* snow = nullptr;
  GameObject* santa = nullptr;
};

// ------------------------------------------------------------ Santa's drag

struct DragCase {
  const char* name;
  Vector3 from;
  Vector3 finger;
  Vector3 expectedAt;
  float expectedScale;
  bool arrives;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class Level13DragTest : public Level13Test, public ::testing::WithParamInterface<DragCase> {};

// Only movement towards the middle counts, never past it; the size and the
// snow follow the progress from (630, 394).
TEST_P(Level13DragTest, MovesSantaAlongHisLineOnly) {
  const DragCase& c = GetParam();
  PutSanta(c.from);
  m->DragSantaBy(c.finger);
  const Vector3 at = santa->transform().position();
  EXPECT_NEAR(at.x, c.expectedAt.x, 0.05f);
  EXPECT_NEAR(at.y, c.expectedAt.y, 0.05f);
  EXPECT_EQ(m->_isSantaInPlace, c.arrives);
  if (c.expectedScale > 0) {
    EXPECT_NEAR(santa->transform().localScale().x, c.expectedScale, 1e-3f);
    EXPECT_NEAR(snow->opacity(), (c.expectedScale - 0.1f) / 0.8f, 1e-3f);
  }
}

constexpr Vector3 kStart{630, 394, 0};
// 84.8 along the line: the finger's 100 to the left, projected.
constexpr float kAlong = 100 * 630 / 743.07f;

INSTANTIATE_TEST_SUITE_P(
    Cases, Level13DragTest,
    ::testing::Values(
        DragCase{"Sideways", kStart, {394, -630, 0}, kStart, 0, false},
        DragCase{"Away", kStart, {100, 60, 0}, kStart, 0, false},
        DragCase{"Diagonal", kStart, {-100, 0, 0},
                 {630 - kAlong * 630 / 743.07f, 394 - kAlong * 394 / 743.07f, 0},
                 0.1f + 0.8f * kAlong / 743.07f, false},
        DragCase{"OvershootStopsAtTheMiddle", kStart, {-3000, -2000, 0}, {0, 0, 0}, 0.9f, true},
        DragCase{"Halfway", kStart, {-315, -197, 0}, {315, 197, 0}, 0.5f, false},
        // A float hair short of the middle still counts as there.
        DragCase{"HairShort", {0.004f, 0.003f, 0}, {-0.001f, -0.001f, 0}, {0, 0, 0}, 0.9f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level13Test, DragsStopCountingOnceSantaHasArrivedOrInPhaseTwo) {
  PutSanta(kStart);
  m->DragSantaBy({-3000, -2000, 0});
  ASSERT_TRUE(m->_isSantaInPlace);
  m->DragSantaBy({500, 500, 0});
  EXPECT_NEAR(santa->transform().position().x, 0, 1e-4f);
}

// ------------------------------------------------------------- the hint

TEST_F(Level13Test, HintLaysDashesFromSantaToTheMiddle) {
  Level13SantaHintArrow* hint = m->santaHintArrow();
  PutSanta(kStart);
  hint->ShowHint();
  const float step = hint->bodyPieceWidth() + Level13SantaHintArrow::kMinDistanceBetweenParts;
  const int n = int((743.07f - hint->tipWidth()) / step);
  ASSERT_GE(n, 1);
  EXPECT_EQ(hint->shownDashes(), n);
  EXPECT_NEAR(hint->dashes()[0]->transform().position().x, 630, 0.01f);
  const Vector3 tip = hint->tip()->transform().position();
  // The tip ends where the dashes' steps reach: short of the middle by
  // about the tip's width.
  EXPECT_NEAR((tip - m->_santaTargetPosition).magnitude(), hint->tipWidth(), step);
  EXPECT_TRUE(hint->shown);

  // A hide right after the show stops the staggered fade-ins.
  Frames(1);
  hint->HideHint();
  Seconds(1);
  EXPECT_FALSE(hint->shown);
  for (const auto& dash : hint->dashes()) EXPECT_NEAR(dash->opacity(), 0, 1e-4f);
  EXPECT_NEAR(hint->tip()->opacity(), 0, 1e-4f);

  // No dash fits: only the tip, at the target.
  PutSanta({30, 20, 0});
  hint->ShowHint();
  EXPECT_EQ(hint->shownDashes(), 0);
  EXPECT_NEAR(hint->tip()->transform().position().magnitude(), 0, 1e-3f);
}

// A hide at any moment of the staggered fade-ins, or none, then a layout
// where no dash fits: the dashes all end clear, only the tip shows, at the
// target.
struct ShortHintCase {
  const char* name;
  int framesBeforeHide;  // below 0: no hide
  Vector3 santaAt;       // for the layout without dashes
};

std::ostream& operator<<(std::ostream& out, const ShortHintCase& c) { return out << c.name; }

class Level13ShortHintTest : public Level13Test,
                             public ::testing::WithParamInterface<ShortHintCase> {};

TEST_P(Level13ShortHintTest, LeavesNoDashShown) {
  const ShortHintCase& c = GetParam();
  Level13SantaHintArrow* hint = m->santaHintArrow();
  auto dashesClear = [&] {
    for (const auto& dash : hint->dashes())
      if (dash->opacity() > 1e-4f) return false;
    return true;
  };
  PutSanta(kStart);
  hint->ShowHint();
  ASSERT_GE(hint->shownDashes(), 2);
  if (c.framesBeforeHide >= 0) {
    Frames(c.framesBeforeHide);
    hint->HideHint();
    Seconds(1);
    EXPECT_FALSE(hint->shown);
    EXPECT_TRUE(dashesClear());
    EXPECT_NEAR(hint->tip()->opacity(), 0, 1e-4f);
  } else {
    Seconds(1);
  }
  PutSanta(c.santaAt);
  hint->ShowHint();
  Seconds(1);
  EXPECT_TRUE(hint->shown);
  EXPECT_EQ(hint->shownDashes(), 0);
  EXPECT_TRUE(dashesClear());
  EXPECT_NEAR(hint->tip()->opacity(), 1, 1e-4f);
  const Vector3 tip = hint->tip()->transform().position();
  EXPECT_NEAR((tip - m->_santaTargetPosition).magnitude(), 0, 1e-3f);
  EXPECT_FALSE(std::isnan(hint->tip()->transform().eulerAngles().z));
}

INSTANTIATE_TEST_SUITE_P(
    Hides, Level13ShortHintTest,
    ::testing::Values(ShortHintCase{"HiddenInTheSameFrame", 0, {30, 20, 0}},
                      ShortHintCase{"HiddenMidStagger", 6, {30, 20, 0}},
                      ShortHintCase{"NotHidden", -1, {30, 20, 0}},
                      ShortHintCase{"SantaAtTheTarget", 1, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level13Test, AnyTouchOnSantaHidesTheHint) {
  PutSanta(kStart);
  Level13SantaHintArrow* hint = m->santaHintArrow();
  hint->ShowHint();
  const double before = m->_santaLastDraggedTime;
  Tap(At("Santa"));
  EXPECT_FALSE(hint->shown);
  EXPECT_GT(m->_santaLastDraggedTime, before);
}

// ------------------------------------------------------------ phase 1

// A question on an arrow clears the queued oops line without a callback:
// phase 1 goes on to the sign anyway.
TEST_F(Level13Test, PhaseOneGoesOnWhenTheOopsLineIsDropped) {
  TapNarratorThenDadizi();
  auto* audio = AudioManager::Instance();
  ASSERT_TRUE(audio->IsCurrentOrQueued(AudioClipID::LEVEL13_DIALOG_DADIZI_OOPS));
  ASSERT_FALSE(m->_dadiziCanTalk);
  audio->PlayDialog(AudioClipID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, 0.5f, nullptr,
                    nullptr, AudioDialogPriority::High, true);
  Seconds(0.5);
  EXPECT_FALSE(m->_didDadiziFinishSayingOops);
  EXPECT_TRUE(m->_dadiziCanTalk);
}

TEST_F(Level13Test, DadiziStaysMuteUntilHerOopsLineHasEnded) {
  TapNarratorThenDadizi();
  EXPECT_FALSE(m->_dadiziCanTalk);
  Tap(At("Dadizi"));
  EXPECT_EQ(m->dadiziScript()->lineCounter(), 0);
  ASSERT_TRUE(RunUntil([&] { return m->_dadiziCanTalk; }, 20));
  Seconds(0.5);
  Tap(At("Dadizi"));
  Frames(3);
  EXPECT_TRUE(Started("LEVEL13_DIALOG_DADIZI_WOW_1"));
}

// A drag that starts on tiny Santa's sack is his drag, not a sack tap.
TEST_F(Level13Test, SackTakesNoTouchesUntilPressesAreEnabled) {
  Level13Santa* s = m->santaScript();
  ASSERT_NE(s->bagPressGR(), nullptr);
  EXPECT_FALSE(s->bagPressGR()->touchesEnabled);
  s->EnablePresses();
  EXPECT_TRUE(s->bagPressGR()->touchesEnabled);
  EXPECT_TRUE(s->dragAndPressGR()->pressEnabled);
}

// The next arrow during Santa's growth: phase 2 stops it and places him.
TEST_F(Level13Test, PhaseTwoStopsSantasGrowthBeforePlacingHim) {
  PutSanta(kStart);
  santa->transform().SetLocalScale({0, 0, 0});
  tween::scaleTo(santa, m->_initialSantaScale).time(1).start();
  m->StartRoutine("TransitionToPhase2");
  Seconds(1.5);
  EXPECT_NEAR(santa->transform().localScale().x, 0.7f, 1e-4f);
  EXPECT_NEAR(santa->transform().position().x, -93, 1e-3f);
  EXPECT_EQ(m->_currentPhase, Level13Phase::Phase2);
  EXPECT_NEAR(snow->opacity(), 1, 1e-4f);
}

// ---------------------------------------------------------------- snow

TEST_F(Level13Test, SnowRunsAheadAndKeepsOpacityOnPooledFlakes) {
  auto total = [](Level13SnowLayer& l) { return l.snowflakes.size() + l.pool.size(); };
  // 50 front steps outlast a fall (1736 units at 100 a second): its flakes
  // come back through the pool; the slower layers have not recycled yet.
  EXPECT_EQ(total(snow->frontLayer()), 35u);
  EXPECT_FALSE(snow->frontLayer().pool.empty());
  EXPECT_EQ(total(snow->middleLayer()), 80u);
  EXPECT_EQ(total(snow->backLayer()), 150u);

  snow->UpdateSnowflakesOpacity(0.5f);
  for (auto& flake : snow->frontLayer().pool)
    EXPECT_NEAR(flake.object->GetComponent<SpriteRenderer>()->opacity(), 0.5f, 1e-4f);

  // Three launches in a row start apart.
  Level13SnowLayer& front = snow->frontLayer();
  for (int i = 0; i < 3; ++i) Seconds(0.55);
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      EXPECT_GE(std::fabs(front.previousPointsX[size_t(i)] - front.previousPointsX[size_t(j)]),
                front.minDistanceBetweenPoints);
}

// A camera narrower than the spacing cannot freeze the game.
TEST_F(Level13Test, SnowTakesTheLastPickOnANarrowScreen) {
  snow->minX = -10;
  snow->maxX = 10;
  Level13SnowLayer layer = snow->frontLayer();
  layer.snowflakes.clear();
  layer.pool.clear();
  layer.previousPointsX = {0, 0, 0};
  layer.lastSnowflakeLaunchTime = -100;
  snow->UpdateLayer(layer, 0.01f);
  EXPECT_EQ(layer.snowflakes.size(), 1u);
}

// ---------------------------------------------------------- Dadizi, nose

TEST_F(Level13Test, DadiziExclaimsInTurnAndLogsALineNotHers) {
  Level13Dadizi* d = m->dadiziScript();
  const char* expected[] = {"LEVEL13_DIALOG_DADIZI_WOW_1", "LEVEL13_DIALOG_DADIZI_WOW_2",
                            "LEVEL13_DIALOG_DADIZI_HALLO", "LEVEL13_DIALOG_DADIZI_WOW_1"};
  int said = 0;
  for (const char* clip : expected) {
    d->PlayLine();
    ASSERT_TRUE(RunUntil([&] { return d->isBusy(); }, 2)) << clip;
    d->PlayLine();  // while she speaks: nothing
    EXPECT_TRUE(Started(clip)) << clip;
    EXPECT_EQ(d->lineCounter(), ++said);
    ASSERT_TRUE(RunUntil([&] { return !d->isBusy(); }, 10)) << clip;
  }
  EXPECT_EQ(Count("dialog_start clip=LEVEL13_DIALOG_DADIZI_WOW_1 "), 2);

  d->StartTalkAnimation(AudioClipID::LEVEL13_DIALOG_SANTA_HOHO);
  EXPECT_FALSE(d->isBusy());
  EXPECT_EQ(LogCount("LEVEL13_DIALOG_SANTA_HOHO"), 1);
}

// The tests run without the generated skeletons: the bone is missing.
TEST_F(Level13Test, NoseWithoutItsBoneIsLoggedOnceAndStillGlowsToSmallAndClear) {
  Level13DeerNose* nose = m->santaScript()->deerNose.get();
  ASSERT_NE(nose, nullptr);
  Frames(3);
  EXPECT_FALSE(nose->didInit());
  EXPECT_EQ(LogCount("no bone \"deer_nose\""), 1);

  nose->StartRoutine("Glow");
  Seconds(2);
  EXPECT_TRUE(nose->isBusy());
  Seconds(2.3);
  EXPECT_FALSE(nose->isBusy());
  auto* glow = nose->glow->GetComponent<SpriteRenderer>();
  EXPECT_NEAR(glow->opacity(), 0, 1e-3f);
  EXPECT_NEAR(nose->glow->transform().localScale().x, 0.4f, 1e-3f);
}

}  // namespace
}  // namespace pb
