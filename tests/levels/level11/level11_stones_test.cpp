/*
 * Checks the odds of a scared stone, the angle Dadizi turns to, and how a stone field launches,
 * scales and recycles its objects. The first two are tables of inputs run against static
 * functions. The field tests fill their own pools on a headless engine and drive the simulation by
 * hand: a slot's last launch is pushed far into the past, one update runs, and the flights and
 * pools are inspected. The random source is replaced by a value the test sets, so the choice
 * between stones is repeatable.
 */
#include "levels/level11/level11_stones.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level11/level11_flying_taps.h"

namespace pb::test {
namespace {

using Type = Level8FlyingObjectType;

struct ChanceCase {
  int score;
  float chance;
};

class ScaredChanceTest : public ::testing::TestWithParam<ChanceCase> {};

// The chance grows by 0.025 a point: 10 points give 0.25 and 30 give 0.75.
TEST_P(ScaredChanceTest, RisesWithDadizisScore) {
  EXPECT_NEAR(Level11Stones::ScaredChance(GetParam().score), GetParam().chance, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScaredChanceTest,
                         ::testing::Values(ChanceCase{0, 0}, ChanceCase{1, 0.025f},
                                           ChanceCase{10, 0.25f}, ChanceCase{16, 0.4f},
                                           ChanceCase{20, 0.5f}, ChanceCase{29, 0.725f},
                                           ChanceCase{30, 0.75f}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

struct TurnCase {
  const char* name;
  Vector3 target;
  float angle;
};

class TurnAngleTest : public ::testing::TestWithParam<TurnCase> {};

// The table's target is an offset from Dadizi, not a place. {300, 300} gives 45 degrees, while
// {100, 800} would be about 83 and is held at 60. Targets behind her end at the limit on their own
// side: {-300, -100} gives -60.
TEST_P(TurnAngleTest, FacesTheTargetWithinSixtyDegrees) {
  const Vector3 dadizi{-500, -400, 0};
  EXPECT_NEAR(Level11Dadizi::TurnAngle(dadizi, dadizi + GetParam().target), GetParam().angle,
              1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TurnAngleTest,
    ::testing::Values(TurnCase{"Right", {500, 0, 0}, 0}, TurnCase{"UpRight", {300, 300, 0}, 45},
                      TurnCase{"DownRight", {866.025f, -500, 0}, -30},
                      TurnCase{"SteeplyUp", {100, 800, 0}, 60},
                      TurnCase{"UpLeft", {-300, 100, 0}, 60},
                      TurnCase{"DownLeft", {-300, -100, 0}, -60}),
    [](const auto& info) { return std::string(info.param.name); });

// A field of plain stones, scared stones and items with a stubbed random.
class Level11FieldTest : public ::testing::Test {
 public:
  // Only items get their tap component here. Stones are left without one, which the opacity test
  // relies on to see the field add it.
  GameObject* Flying(const std::string& name, Type type) {
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<BoxCollider2D>()->size = {100, 100};
    o->AddComponent<Level8FlyingObject>()->type = type;
    if (type == Type::Item) o->AddComponent<Level11Item>();
    return o;
  }

  Level11Stones* Field(int stones, int scared, int items) {
    {
      // The pools are filled inside this scope, which closes before the first step runs.
      Engine::BuildScope scope(engine);
      field = engine.CreateObject("stonesHolder")->AddComponent<Level11Stones>();
      for (int i = 0; i < stones; ++i)
        field->stonesPool.emplace_back(Flying("Stone" + std::to_string(i), Type::Stone));
      for (int i = 0; i < scared; ++i)
        field->scaredStonesPool.emplace_back(Flying("Scared" + std::to_string(i), Type::ScaredStone));
      for (int i = 0; i < items; ++i)
        field->itemsPool.emplace_back(Flying("Item" + std::to_string(i), Type::Item));
    }
    engine.Step(Engine::kFixedStep);
    // The lambda reads the fixture's member at each call, so a test can change randomValue between
    // throws.
    field->randomValue = [this] { return randomValue; };
    return field;
  }

  // One stone throw at t = 1, the stone hand's interval passed.
  Type Thrown() {
    // Reset on every call, so that several throws at the same t = 1 do not hold each other back.
    field->field().slot(0).lastLaunch = -1e6f;
    // A throw shows as one more flight. Rock can stand for "nothing thrown" because no pool of
    // this fixture holds that type.
    const size_t before = field->field().flights().size();
    field->UpdateSimulation(1, 1, 1);
    if (field->field().flights().size() == before) return Type::Rock;  // nothing thrown
    return field->field().flights().back()->type;
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
  Level11Stones* field = nullptr;
  float randomValue = 0.5f;
};

TEST_F(Level11FieldTest, ScaredStonesComeOnlyByChanceAndWhileAnOrdinaryStoneWaits) {
  Field(3, 1, 0);
  // With chance and random both 0 an ordinary stone must still come, so the random value has to be
  // strictly below the chance.
  field->_dadiziScore = 0;
  randomValue = 0;
  EXPECT_EQ(Thrown(), Type::Stone) << "no chance before Dadizi scores";
  field->_dadiziScore = 30;
  randomValue = 0.76f;
  EXPECT_EQ(Thrown(), Type::Stone) << "above the chance of 0.75";
  randomValue = 0.74f;
  EXPECT_EQ(Thrown(), Type::ScaredStone);
  EXPECT_EQ(Thrown(), Type::Stone) << "the scared pool is empty now";
  EXPECT_EQ(Thrown(), Type::Rock) << "no ordinary stone waits: nothing is thrown";
}

TEST_F(Level11FieldTest, ALaunchMakesTheObjectOpaqueAndTappableAgain) {
  Field(1, 0, 0);
  // The pointer is taken while the stone still waits, since a throw uses up the waiting stones.
  GameObject* stone = field->stonesPool.front().get();
  auto* tap = stone->GetComponent<Level11Stone>();
  ASSERT_NE(tap, nullptr) << "added at the start when missing";
  tap->SetTouchesEnabled(false);
  EXPECT_EQ(Thrown(), Type::Stone);
  EXPECT_TRUE(tap->touchesEnabled());
}

TEST_F(Level11FieldTest, GrowsToSevenTenthsAtAQuarterAndAboutOnePointTwoAtTheEnd) {
  Field(1, 0, 0);
  Thrown();
  Level8FlyingObject& fo = *field->field().flights().front();
  // 875 is a quarter of 3500, and 3499.9 stops just short of the end, so the flight is still there
  // to be measured.
  for (auto [distance, scale] : {std::pair{875.0f, 0.7f}, std::pair{3499.9f, 1.2172f}}) {
    fo.transform().SetPosition(fo.startPoint + fo.rawDirection * distance);
    field->UpdateSimulation(1, 1, 1);
    EXPECT_NEAR(fo.transform().localScale().x, scale, 1e-4) << distance;
  }
}

TEST_F(Level11FieldTest, RecyclesEachKindIntoItsOwnPool) {
  Field(1, 1, 1);
  field->_dadiziScore = 30;
  randomValue = 0;
  // The second slot is made due as well, so one update launches both objects.
  field->field().slot(1).lastLaunch = -1e6f;
  Thrown();  // the scared stone and the item
  ASSERT_EQ(field->field().flights().size(), 2u);
  for (const auto& fo : field->field().flights())
    fo->transform().SetPosition(fo->startPoint + fo->rawDirection * 3600);
  // Without this the update that recycles the two could launch again at once and upset the pool
  // sizes checked below.
  field->field().slot(0).interval = FlyingField::kNever;
  field->field().slot(1).interval = FlyingField::kNever;
  field->UpdateSimulation(1, 1, 1);
  EXPECT_EQ(field->scaredStones().size(), 1u);
  EXPECT_EQ(field->items().size(), 1u);
  EXPECT_EQ(field->stones().size(), 1u);
}

}  // namespace
}  // namespace pb::test
