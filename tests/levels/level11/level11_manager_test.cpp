#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level11/level11_flying_taps.h"
#include "levels/level11/level11_manager.h"
#include "levels/level11/level11_score_panel.h"
#include "levels/level11/level11_stones.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class Level11Test : public test::LoadedSceneTest {
 public:
  Level11Test() {
    Load("Level11");
    m = engine.FindObjectOfType<Level11Manager>();
    EXPECT_TRUE(m && m->stones() && m->dadiziScript());
    stone = engine.FindObjectOfType<Level11Stone>();
    item = engine.FindObjectOfType<Level11Item>();
    EXPECT_TRUE(stone && item);
  }

  std::string Shown() const {
    return m->scorePanelScript->dadiziSectionScore->text + ":" +
           m->scorePanelScript->stonesSectionScore->text;
  }

  Level11Manager* m = nullptr;
  Level11Stone* stone = nullptr;
  Level11Item* item = nullptr;
};

struct HitCase {
  const char* name;
  int startScore;
  std::string hits;  // s: a stone, i: an item
  std::string shown;
};

class Level11HitTest : public Level11Test, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Level11HitTest, ScoresAreClampedAndAlwaysAddUpToThirty) {
  const auto& c = GetParam();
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
  EXPECT_EQ(m->stones()->_dadiziScore, m->_dadiziScore);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Level11HitTest,
                         ::testing::Values(HitCase{"ItemAtZero", 0, "i", "0:30"},
                                           HitCase{"StonesThenItem", 0, "sssi", "2:28"},
                                           HitCase{"StoneAtTwentyNine", 29, "s", "30:0"},
                                           HitCase{"StoneAtThirty", 30, "ss", "30:0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level11Test, TheScoresShowAtTheStartAndTheTitlesFollowTheLanguage) {
  EXPECT_EQ(Shown(), "0:30");
  const std::string en = m->scorePanelScript->dadiziSectionTitle->text;
  m->scorePanelScript->OnLangChange(1);
  EXPECT_NE(m->scorePanelScript->dadiziSectionTitle->text, en);
  EXPECT_EQ(Shown(), "0:30");
}

TEST_F(Level11Test, CrowdBubblesStandAtTheThreePlacesInTurn) {
  const Vector3 places[] = {{479, 426, 0}, {-48, 524, 0}, {550, -214, 0}, {479, 426, 0}};
  for (const Vector3& place : places) {
    m->StartTalkAnimation(AudioClipID::LEVEL11_DIALOG_STONES_1);
    const Vector3 at = m->crowdTextBubbleHandler->holderBubble->transform().position();
    EXPECT_NEAR(at.x, place.x, 1e-3);
    EXPECT_NEAR(at.y, place.y, 1e-3);
  }
  m->StartTalkAnimation(AudioClipID::LEVEL11_DIALOG_DADIZI_1);  // not the crowd's
  EXPECT_EQ(m->_currentCrowdTextBubblePositionIndex, 4);
}

TEST_F(Level11Test, AThrowWaitsBehindDadiziThenFliesInFrontAndSheTurnsBack) {
  Level11Dadizi& d = *m->dadiziScript();
  const Vector3 target = d.transform().position() + Vector3{500, 0, 0};
  d.LaunchBallAtPosition(target);
  d.LaunchBallAtPosition(target + Vector3{0, 200, 0});
  Frames(1);
  EXPECT_TRUE(d.ballsPool().empty()) << "two quick throws, two balls";
  Seconds(0.35);
  EXPECT_EQ(d.ballsPool().size(), 2u) << "both arrived after 0.1 s plus 500 / 5000 s";
  Seconds(0.15);
  EXPECT_NEAR(d.transform().eulerAngles().z, 0, 1e-3);
}

}  // namespace
}  // namespace pb
