/*
 * Checks Level11 by calling its manager, stone field, Dadizi and ufo directly and watching scores,
 * events, poses and pools over scene time. The fixture writes the generated skeletons to a
 * temporary folder, makes it the content root and only then loads the scene, optionally with one
 * piece of content taken out. Hits go in through the manager, which moves one point between two
 * scores that add up to 30 and sets off lines, throws and explosions. Tests often set the scores
 * or counters themselves to begin near a limit. Parameterized cases cover score sequences, crowd
 * lines and missing content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level11/level11_flying_taps.h"
#include "levels/level11/level11_manager.h"
#include "levels/level11/level11_score_panel.h"
#include "levels/level11/level11_special_actions.h"
#include "levels/level11/level11_stones.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tests/framework/scene/scene_test_support.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tools/contentgen/anim_data.h"

namespace pb {
namespace {

// The scene with the placeholder pack's skeletons: Dadizi's button bone and
// the booms' lengths and fade are the generated ones.
class Level11Test : public test::LoadedSceneTest {
 public:
  // With an empty Missing nothing is left out, so plain tests run on the full content.
  Level11Test() : Level11Test(Missing{}) {}

 protected:
  // What the scene is loaded without: a skeleton file, Dadizi's button bone,
  // a registered template.
  struct Missing {
    // Path without the .json ending, as the generator lists it. An empty string matches no file.
    std::string skeleton;
    // True takes the bone away.
    bool buttonBone = false;
    std::string boomTemplate;
  };
  static constexpr const char* kDadiziSkeleton = "Level11/Animations/dadizi";

  explicit Level11Test(const Missing& missing) {
    for (const auto& file : contentgen::AnimationDataFiles()) {
      // Files of other levels are skipped, and the skeleton named as missing is simply never
      // written.
      if (!file.path.starts_with("Level11/") || file.path == missing.skeleton) continue;
      std::string json = file.json;
      // Renames the first place where the bone's name stands, so the file still parses and only
      // the lookup by that name fails.
      if (missing.buttonBone && file.path == kDadiziSkeleton)
        if (size_t at = json.find(Level11Dadizi::kButtonBone); at != std::string::npos)
          json.replace(at, std::string_view(Level11Dadizi::kButtonBone).size(), "no_button");
      content.Write(file.path + ".json", json);
    }
    // Has to happen before Load, and the member keeps the template away until the test is over.
    if (!missing.boomTemplate.empty()) removed.emplace(missing.boomTemplate);
    stores.platform.platform().resources->SetContentRoot(content.path());
    Load("Level11");
    m = engine.FindObjectOfType<Level11Manager>();
    EXPECT_TRUE(m && m->stones() && m->dadiziScript());
    // Any one stone and one item will do, since the score tests only need something to pass to the
    // manager.
    stone = engine.FindObjectOfType<Level11Stone>();
    item = engine.FindObjectOfType<Level11Item>();
    EXPECT_TRUE(stone && item);
  }

  // Reads the texts on the panel, not the manager's numbers, as Dadizi's score, a colon, then the
  // stones' score.
  std::string Shown() const {
    return m->scorePanelScript->dadiziSectionScore->text + ":" +
           m->scorePanelScript->stonesSectionScore->text;
  }

  // Past the intro panel: the field can be hit.
  void CloseIntro() {
    // A failed ASSERT here returns from this helper only, so the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    Seconds(0.5);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 1));
    Seconds(0.6);
  }
  int Count(const std::string& line) const {
    // Matches the beginning of the event, so a line cut short also counts events that differ in
    // their later fields. Clearing events starts the count anew.
    return int(std::count_if(events.begin(), events.end(),
                             [&](const std::string& e) { return e.starts_with(line); }));
  }
  double Now() const { return engine.time().time; }

  testing::TempDir content;
  std::optional<test::ScopedMissingTemplate> removed;
  Level11Manager* m = nullptr;
  Level11Stone* stone = nullptr;
  Level11Item* item = nullptr;
};

struct HitCase {
  const char* name;
  // Dadizi's score before the hits. The stones get the rest of the 30.
  int startScore;
  std::string hits;  // s: a stone, i: an item
  std::string shown;
};

class Level11HitTest : public Level11Test, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Level11HitTest, ScoresAreClampedAndAlwaysAddUpToThirty) {
  const auto& c = GetParam();
  // Written past the manager's own scoring, so both halves must be set together to keep the sum at
  // 30.
  m->_dadiziScore = c.startScore;
  m->_stonesScore = 30 - c.startScore;
  for (char hit : c.hits) {
    if (hit == 's')
      m->Level11StonesStoneWasPressed(*stone);
    else
      m->Level11StonesItemWasPressed(*item);
  }
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(m->_dadiziScore + m->_stonesScore, 30);
  // The stone field keeps its own copy of Dadizi's score, which must follow every hit.
  EXPECT_EQ(m->stones()->_dadiziScore, m->_dadiziScore);
}

// In StonesThenItem three stones take Dadizi from 0 to 3 and the item takes one back, giving 2:28.
// The other cases sit on the limits: an item at 0 and a stone at 30 change nothing, so neither
// score leaves 0 to 30.
INSTANTIATE_TEST_SUITE_P(Sequences, Level11HitTest,
                         ::testing::Values(HitCase{"ItemAtZero", 0, "i", "0:30"},
                                           HitCase{"StonesThenItem", 0, "sssi", "2:28"},
                                           HitCase{"StoneAtTwentyNine", 29, "s", "30:0"},
                                           HitCase{"StoneAtThirty", 30, "ss", "30:0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level11Test, TheScoresShowAtTheStartAndTheTitlesFollowTheLanguage) {
  EXPECT_EQ(Shown(), "0:30");
  const std::string en = m->scorePanelScript->dadiziSectionTitle->text;
  // The titles change with the language while the scores, which are plain numbers, must be left as
  // they were.
  m->scorePanelScript->OnLangChange(1);
  EXPECT_NE(m->scorePanelScript->dadiziSectionTitle->text, en);
  EXPECT_EQ(Shown(), "0:30");
}

TEST_F(Level11Test, CrowdBubblesStandAtTheThreePlacesInTurn) {
  // The fourth entry repeats the first to show the wrap after three places.
  const Vector3 places[] = {{479, 426, 0}, {-48, 524, 0}, {550, -214, 0}, {479, 426, 0}};
  for (const Vector3& place : places) {
    m->StartTalkAnimation(AudioClipID::LEVEL11_DIALOG_STONES_1);
    const Vector3 at = m->crowdTextBubbleHandler->holderBubble->transform().position();
    EXPECT_NEAR(at.x, place.x, 1e-3);
    EXPECT_NEAR(at.y, place.y, 1e-3);
  }
  m->StartTalkAnimation(AudioClipID::LEVEL11_DIALOG_DADIZI_1);  // not the crowd's
  // The index keeps growing instead of going back to zero, so it reads 4 after four bubbles, and
  // Dadizi's line adds nothing to it.
  EXPECT_EQ(m->_currentCrowdTextBubblePositionIndex, 4);
}

// The two crowd lists share one counter: the scared list takes it up where
// the other left it.
struct CrowdCase {
  const char* name;
  // Each hit adds its point before the line is chosen, so 14 here means the first line is picked
  // at 15.
  int score;  // before the hits
  int counter;
  // Expected clips in order. Their number is also the number of hits made.
  std::vector<std::string> lines;
};

class Level11CrowdTest : public Level11Test, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(Level11CrowdTest, LinesFollowTheSharedCounterAndTheScore) {
  const auto& c = GetParam();
  m->_dadiziScore = c.score;
  m->_stonesScore = 30 - c.score;
  m->_stonesDialogCounter = c.counter;
  // A seed whose first draws all miss Dadizi's chance (the hits draw
  // nothing else from the shared source; the counter below says so).
  uint64_t seed = 1;
  // Tries seeds until the first draws, one for each hit, all reach kDadiziLineChance. A draw below
  // it would give the turn to Dadizi and leave a gap in the crowd's lines.
  for (;; ++seed) {
    Random::InitState(seed);
    size_t crowd = 0;
    while (crowd < c.lines.size() && Random::value() >= Level11Manager::kDadiziLineChance) ++crowd;
    if (crowd == c.lines.size()) break;
  }
  // The search has used up draws, so the source is set back to the start of the chosen sequence.
  Random::InitState(seed);
  std::vector<std::string> started;
  for (size_t i = 0; i < c.lines.size(); ++i) {
    m->Level11StonesStoneWasPressed(*stone);
    Frames(1);
    // The clip name starts at character 18, right after "dialog_start clip=", and runs to the next
    // space. The events are cleared after each hit so that no line is collected twice.
    for (const std::string& e : events)
      if (e.starts_with("dialog_start clip=LEVEL11_DIALOG_STONES"))
        started.push_back(e.substr(18, e.find(' ', 18) - 18));
    events.clear();
  }
  // Guards the seed search: if the hits ever drew other random numbers, the chosen seed would no
  // longer fit and this would say so before the lines are compared.
  ASSERT_EQ(m->_dadiziDialogCounter, 0) << "Dadizi's line was drawn";
  EXPECT_EQ(started, c.lines);
  EXPECT_EQ(m->_stonesDialogCounter, c.counter + int(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Counter, Level11CrowdTest,
    ::testing::Values(
        CrowdCase{"ScaredAtFourIsTheSecond", 15, 4, {"LEVEL11_DIALOG_STONES_SCARED_2"}},
        CrowdCase{"AtFifteenStillTheCrowds", 14, 4, {"LEVEL11_DIALOG_STONES_2"}},
        CrowdCase{"OnAcrossTheSwitch", 14, 0,
                  {"LEVEL11_DIALOG_STONES_1", "LEVEL11_DIALOG_STONES_SCARED_2",
                   "LEVEL11_DIALOG_STONES_SCARED_3", "LEVEL11_DIALOG_STONES_SCARED_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level11Test, AThrowWaitsBehindDadiziThenFliesInFrontAndSheTurnsBack) {
  Level11Dadizi& d = *m->dadiziScript();
  const Vector3 target = d.transform().position() + Vector3{500, 0, 0};
  d.LaunchBallAtPosition(target);
  // Thrown before the first ball has left, so it cannot share that ball and needs one of its own.
  d.LaunchBallAtPosition(target + Vector3{0, 200, 0});
  Frames(1);
  EXPECT_TRUE(d.ballsPool().empty()) << "two quick throws, two balls";
  Seconds(0.35);
  EXPECT_EQ(d.ballsPool().size(), 2u) << "both arrived after 0.1 s plus 500 / 5000 s";
  // By now the turn back is over as well, so her angle must be zero again.
  Seconds(0.15);
  EXPECT_NEAR(d.transform().eulerAngles().z, 0, 1e-3);
}

TEST_F(Level11Test, TheSuspenseSoundStartsOnceAtTwentyAndPlaysOn) {
  CloseIntro();
  const std::string suspense = "sfx clip=LEVEL11_SFX_EXPLOSIONS_SUSPENCE volume=0.5 loop=true";
  // Set directly, without a hit, so it is the repeated look at the score that has to notice 20.
  m->_dadiziScore = 19;
  Seconds(0.5);
  EXPECT_EQ(Count(suspense), 0);
  m->_dadiziScore = 20;
  Seconds(0.22);
  EXPECT_EQ(Count(suspense), 1) << "within one 0.2 s look";
  // Falling below 20 must not stop the loop, and rising past it again must not start a second one
  // on top.
  m->_dadiziScore = 19;
  Seconds(0.5);
  m->_dadiziScore = 21;
  Seconds(0.5);
  EXPECT_EQ(Count(suspense), 1);
  EXPECT_EQ(Count("sfx_stop clip=LEVEL11_SFX_EXPLOSIONS_SUSPENCE"), 0);
}

// The end test runs every 0.2 s, then 1 s passes: the dim starts 1 to 1.2 s
// after the winning hit and the panel shows when it is done, even though an
// item hit has taken Dadizi back to 29 meanwhile.
TEST_F(Level11Test, TheLastPanelDimsOneToOnePointTwoSecondsAfterTheThirtiethPoint) {
  CloseIntro();
  m->_dadiziScore = 29;
  m->_stonesScore = 1;
  m->Level11StonesStoneWasPressed(*stone);
  const double hit = Now();
  // Longer than two looks of 0.2 s, so the win has been noticed before the item takes the point
  // back. Taken back before the first look, the thirtieth point could be missed.
  Seconds(0.4);
  m->Level11StonesItemWasPressed(*item);
  ASSERT_EQ(Shown(), "29:1");
  ASSERT_TRUE(RunUntil([&] { return m->dimPanelOpacity() > 0; }, 2));
  const double dim = Now() - hit;
  // The early limit is a look right after the hit, the late one a look a full 0.2 s later. Two
  // frames are added for the steps in which time moves.
  EXPECT_GE(dim, 1.0);
  EXPECT_LE(dim, 1.2 + 2 * kFrame);
  const std::string line = "dialog_start clip=LEVEL11_DIALOG_LADYBIRD_CONTINUE";
  ASSERT_TRUE(RunUntil([&] { return Count(line) == 1; }, 1)) << "the last panel";
  // The panel's line comes when the dimming is done, 0.5 s after it began.
  EXPECT_NEAR(Now() - hit - dim, 0.5, 2 * kFrame);
}

// Booms are taken 0.2 s after their hits, go back to their kind's pool when
// their animation ends (faded out) and are reused from there; the sound
// cycles across both kinds.
TEST_F(Level11Test, BoomsArePooledByKindFadeOutAndAreReused) {
  auto stones = engine.FindObjectsOfType<Level11Stone>();
  ASSERT_GE(stones.size(), 2u);
  Level11Stones& field = *m->stones();
  // Inactive booms are included, so the number covers pooled and playing ones and grows only when
  // a new one is made.
  auto booms = [&] { return engine.FindObjectsOfType<Level11Boom>(true).size(); };
  field.ExplodeStone(*stones[0]);
  Seconds(0.1);
  field.ExplodeStone(*stones[1]);
  // Now 0.35 s after the first hit. The booms were due at 0.2 s and 0.3 s, so both are playing and
  // the pool is empty.
  Seconds(0.25);
  EXPECT_EQ(booms(), 2u) << "two hits 0.1 s apart, two explosions";
  EXPECT_TRUE(field.boomPool(Level11BoomType::Stone).empty());
  Seconds(0.7);
  ASSERT_EQ(field.boomPool(Level11BoomType::Stone).size(), 2u);
  for (const auto& boom : field.boomPool(Level11BoomType::Stone))
    EXPECT_FLOAT_EQ(boom->GetComponent<SkeletonAnimation>()->color().a, 0) << "ended invisible";
  // Items use the clear kind, whose pool has had nothing put in it, so this makes the third boom.
  // The stone hit after it takes one of the two pooled stone booms, leaving one.
  field.ExplodeItem(*item);
  field.ExplodeStone(*stones[0]);
  Seconds(0.25);
  EXPECT_EQ(booms(), 3u) << "a new clear boom; the stone boom came from its pool";
  EXPECT_EQ(field.boomPool(Level11BoomType::Stone).size(), 1u);
  EXPECT_EQ(field.boomPool(Level11BoomType::Clear).size(), 0u);

  std::vector<std::string> sounds;
  // Skips the nine characters of "sfx clip=" and keeps the 18 of the clip name. The item hit comes
  // third and takes sound 3, so the next stone wraps to sound 1 although its own kind has used
  // only two.
  for (const std::string& e : events)
    if (e.starts_with("sfx clip=LEVEL11_SFX_BOOM_")) sounds.push_back(e.substr(9, 18));
  EXPECT_EQ(sounds, (std::vector<std::string>{"LEVEL11_SFX_BOOM_1", "LEVEL11_SFX_BOOM_2",
                                              "LEVEL11_SFX_BOOM_3", "LEVEL11_SFX_BOOM_1"}));
}

TEST_F(Level11Test, TheUfoDropsItsParachuteStraightDownAtEightHundredUnitsASecond) {
  auto* ufo = engine.FindObjectOfType<Level11UfoSpecialAction>();
  ASSERT_TRUE(ufo && ufo->parachute);
  GameObject& chute = *ufo->parachute;
  // A plain scale and a known place give the drop exact numbers: it starts at x 200, y 300 and
  // must keep its x.
  ufo->transform().SetLocalScale({1, 1, 1});
  ufo->transform().SetPosition({200, 300, 0});
  ufo->HandleSpecialAction();
  EXPECT_TRUE(chute.activeSelf());
  EXPECT_EQ(Count("sfx clip=LEVEL11_SFX_UFO volume=0.3 loop=false"), 1);
  Seconds(0.5);
  EXPECT_NEAR(chute.transform().position().x, 200, 1e-3);
  // 0.5 s at 800 units a second is 400 units, so y is about -100. The margin of 20 is a little
  // more than the 13.3 units of one frame.
  EXPECT_NEAR(chute.transform().position().y, 300 - 400, 20);
  Seconds(1.2);  // 1300 units take 1.625 s; it is hidden a frame's drop short of them
  EXPECT_NEAR(chute.transform().position().y, -1000, 800.0 / 60 + 1e-3);
  EXPECT_FALSE(chute.activeSelf());
}

// A ball 500 units from its target: 0.1 s behind Dadizi, then in front
// (order 150) for its 0.1 s flight; she is back at 0 another 0.1 s later.
TEST_F(Level11Test, AFiveHundredUnitThrowKeepsItsTimes) {
  Level11Dadizi& d = *m->dadiziScript();
  // A first throw just to fill the pool. With exactly one ball in it, the throw under test must
  // use that ball, so it can be followed by reference.
  d.LaunchBallAtPosition(d.BallPosition() + Vector3{100, 0, 0});
  Seconds(0.3);
  ASSERT_EQ(d.ballsPool().size(), 1u);
  GameObject& ball = *d.ballsPool().front();
  const int herOrder = d.GetComponent<Renderer>()->sortingOrder;
  auto order = [&] { return ball.GetComponent<Renderer>()->sortingOrder; };

  // Equal steps on both axes make the distance 353.5534 times the square root of 2, which is 500
  // units, or 0.1 s at 5000 units a second.
  const Vector3 target = d.BallPosition() + Vector3{353.5534f, 353.5534f, 0};
  const float angle = Level11Dadizi::TurnAngle(d.transform().position(), target);
  // The turn has to be large enough that the checks for turned, turning back and back at zero
  // cannot be confused.
  ASSERT_GT(angle, 30);
  d.LaunchBallAtPosition(target);
  // Read right after the launch, when the ball already stands at its start but has not moved.
  const Vector3 from = ball.transform().position();
  EXPECT_NEAR(Vector3::Distance(from, target), 500, 1);
  Seconds(0.05);
  EXPECT_EQ(order(), herOrder - 1);
  EXPECT_NEAR(Vector3::Distance(ball.transform().position(), from), 0, 1e-3) << "not yet off";
  // 0.15 s after the throw, halfway through the flight: in front of her, not yet pooled, and she
  // is fully turned.
  Seconds(0.1);
  EXPECT_EQ(order(), Level11Dadizi::kBallOrderInFront);
  EXPECT_TRUE(d.ballsPool().empty()) << "still on its way";
  EXPECT_NEAR(d.transform().eulerAngles().z, angle, 1e-2);
  // At 0.22 s the ball is back in the pool, while her turn back, from 0.2 s to 0.3 s, is still
  // under way.
  Seconds(0.07);
  EXPECT_EQ(d.ballsPool().size(), 1u) << "arrived at 0.2 s";
  EXPECT_GT(d.transform().eulerAngles().z, 1) << "turning back";
  Seconds(0.1 + kFrame);
  EXPECT_NEAR(d.transform().eulerAngles().z, 0, 1e-3);
}

// Missing content is logged once and left out: the hits still count, a
// missing explosion or ball is not seen, a Dadizi without her button throws
// from her own place.
struct MissingCase {
  const char* name;
  const char* skeleton;
  bool buttonBone;  // or the whole skeleton
  const char* boomTemplate;
  // True clears the ball template on Dadizi after loading, unlike the other cases, which are set
  // up before the scene is loaded.
  bool ball;
  // Part of the log message that must appear exactly once over all the hits.
  const char* logged;
};

class Level11MissingTest : public Level11Test, public ::testing::WithParamInterface<MissingCase> {
 public:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
  // used to choose what the scene is loaded without.
  Level11MissingTest()
      : Level11Test(Missing{GetParam().skeleton, GetParam().buttonBone, GetParam().boomTemplate}) {}
};

TEST_P(Level11MissingTest, IsLoggedOnceAndTheHitsGoOn) {
  const auto& c = GetParam();
  auto stones = engine.FindObjectsOfType<Level11Stone>();
  ASSERT_GE(stones.size(), 2u);
  Level11Dadizi& d = *m->dadiziScript();
  if (c.ball) d.ballTemplate = nullptr;
  auto balls = [&] {
    std::vector<GameObject*> found;
    // Finds balls by the beginning of their name among active renderers, so pooled ones that are
    // hidden do not count.
    for (auto* r : engine.FindObjectsOfType<Renderer>())
      if (r->gameObject()->name.starts_with("Ball")) found.push_back(r->gameObject());
    return found;
  };
  // Two rounds of two hits give 4:26 and ask for the missing content again, which shows that the
  // message is not repeated for each hit.
  for (int round = 0; round < 2; ++round) {
    m->Level11StonesStoneWasPressed(*stones[0]);
    m->Level11StonesStoneWasPressed(*stones[1]);
    // Two frames are well within the 0.1 s a ball waits behind Dadizi, so both balls are still at
    // their starting place.
    Frames(2);
    EXPECT_EQ(balls().size(), c.ball ? 0u : 2u);
    if (c.buttonBone) {
      for (GameObject* ball : balls()) {
        // Without the bone the start is her own position plus a fixed offset.
        EXPECT_NEAR(Vector3::Distance(ball->transform().position(),
                                      d.transform().position() + Level11Dadizi::kBallOffset),
                    0, 1e-3);
      }
    }
    // Lets the throws and explosions finish, so the second round counts only its own balls.
    Seconds(1);
  }
  EXPECT_EQ(Shown(), "4:26");
  EXPECT_EQ(LogCount(c.logged), 1) << c.logged;
  // Tests the first character, so it is true when a template name is given. Only that case may end
  // without any boom; in the others the explosions must still appear.
  EXPECT_EQ(engine.FindObjectsOfType<Level11Boom>(true).empty(), *c.boomTemplate != 0);
}

// Both skeleton cases expect the same message, because a whole file left out and a renamed bone
// end alike, with the bone not found.
INSTANTIATE_TEST_SUITE_P(
    Content, Level11MissingTest,
    ::testing::Values(
        MissingCase{"StoneBoomTemplate", "", false, Level11Stones::kBoomStoneTemplate, false,
                    Level11Stones::kBoomStoneTemplate},
        MissingCase{"DadizisSkeleton", "Level11/Animations/dadizi", true, "", false, "bone13"},
        MissingCase{"DadizisButtonBone", "", true, "", false, "bone13"},
        MissingCase{"BallTemplate", "", false, "", true, "no ball template"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
