#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb::test {
namespace {

// Unlike the order of 55 that the flight test sets, so a restored order can be told from one left
// alone.
constexpr int kRestOrder = 20;

// Stands in for the manager.
class EnvelopeReports : public Component, public ILevel6EnvelopeDadiziSubscriber {
  PB_COMPONENT(EnvelopeReports, Component)
 public:
  void Level6EnvelopeDadiziDraggingDidStart(GameObject&) override { calls.push_back("start"); }
  void Level6EnvelopeDadiziDraggingDidFinish(GameObject&) override { calls.push_back("finish"); }
  void Level6EnvelopeDadiziDidMoveToTargetBone(GameObject&) override {
    // Holds -1 until the first arrival. The tests use a negative value as the sign that the letter
    // never got there.
    calls.push_back("at bone");
    atBone = Time::time();
  }
  std::vector<std::string> calls;
  double atBone = -1;
};

// The mailman at (0, -400) with his basket bone 100 units up; "cycling"
// carries the bone up and down by 200 units a second.
class EnvelopeScene : public TouchScene {
 public:
  EnvelopeScene() {
    Engine::BuildScope scope(engine);
    mailman = engine.CreateObject("Mailman");
    mailman->transform().SetPosition({0, -400, 0});
    mailman->AddComponent<MeshRenderer>();
    mailmanSkeleton = mailman->AddComponent<SkeletonAnimation>();
    // With the mailman at y -400 the bone rests at -300. In "cycling" it climbs to -100 within a
    // second and is back after two.
    mailmanSkeleton->SetSkeletonData(ParseSkeletonData(R"({
      "bones": [{"name": "root"}, {"name": "bone_envelope_dadizi", "parent": "root", "y": 100}],
      "animations": {"cycling": {"duration": 2, "bones": {"bone_envelope_dadizi": [
        {"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 200}, {"time": 2, "x": 0, "y": 0}]}},
        "still": {"duration": 1}}})",
                                                       "mailman-test"));
    letter = engine.CreateObject("EnvelopeDadizi");
    letter->AddComponent<MeshRenderer>()->sortingOrder = kRestOrder;
    letter->AddComponent<BoxCollider2D>()->size = {120, 80};
    letter->AddComponent<DragAndPressGestureRecognizer>()->pressEnabled = false;
    envelope = letter->AddComponent<Level6EnvelopeDadizi>();
    envelope->mailman = mailman;
    reports = engine.CreateObject("Manager")->AddComponent<EnvelopeReports>();
    envelope->eventsDelegate = reports;
  }

  Level6Bone Basket() const { return {mailmanSkeleton, "bone_envelope_dadizi"}; }
  Vector3 BoneAt() const { return *Basket().WorldPosition(); }
  Vector3 At() const { return letter->transform().position(); }
  int Order() const { return letter->GetComponent<MeshRenderer>()->sortingOrder; }
  void Play(const char* animation) { mailmanSkeleton->state()->SetAnimation(0, animation, true); }
  // Gives the seconds from this call to the arrival, or -1 when the limit passes first. Nothing
  // resets `atBone`, so it serves for the first arrival in a test.
  double RunUntilAtBone(double limit = 3) {
    double start = Time::time();
    while (reports->atBone < 0 && Time::time() - start < limit) Idle(1);
    return reports->atBone < 0 ? -1 : reports->atBone - start;
  }

  GameObject* mailman = nullptr;
  SkeletonAnimation* mailmanSkeleton = nullptr;
  GameObject* letter = nullptr;
  Level6EnvelopeDadizi* envelope = nullptr;
  EnvelopeReports* reports = nullptr;
};

struct FlightCase {
  const char* name;
  const char* animation;
  Vector3 from;        // relative to the bone
  double maxSeconds;   // of the flight
};

class Level6EnvelopeFlightTest : public EnvelopeScene,
                                 public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Level6EnvelopeFlightTest, FliesBackIntoTheBasketThenRidesAndPulses) {
  const FlightCase& c = GetParam();
  Play(c.animation);
  Idle(1);
  letter->transform().SetPosition(BoneAt() + c.from);
  // Lifts the letter out of its rest order, so the check after the flight shows that the arrival
  // put the order back.
  envelope->ReorderTo(55);
  envelope->MoveToBone(Basket());
  double flight = RunUntilAtBone();
  ASSERT_GE(flight, 0) << "never arrived";
  EXPECT_LE(flight, c.maxSeconds);
  EXPECT_EQ(Order(), kRestOrder);
  // It rides with the basket from now on.
  for (int i = 0; i < 20; ++i) {
    Idle(1);
    // The moving bone covers 200 units a second, so 5 units allow the letter to lag by a fortieth
    // of a second and no more.
    ASSERT_LT(Vector3::Distance(At(), BoneAt()), 5) << "frame " << i;
  }
  // The first pulse 5 s after the arrival, not before.
  double arrived = reports->atBone;
  // Stops 0.1 s short of the pulse, so that a frame's error in timing cannot let its first step
  // into this loop.
  while (Time::time() - arrived < 4.9) {
    Idle(1);
    ASSERT_FLOAT_EQ(letter->transform().localScale().x, 1);
  }
  Idle(12);
  EXPECT_GT(letter->transform().localScale().x, 1.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Envelope, Level6EnvelopeFlightTest,
    ::testing::Values(FlightCase{"StillBone", "still", {765, 0, 0}, 0.3 + 2 * TouchScene::kFrame},
                      FlightCase{"MovingBone", "cycling", {-900, 400, 0}, 0.6},
                      // A plain tap leaves the drag-only letter on its target.
                      FlightCase{"AlreadyThere", "still", {0, 0, 0}, 2 * TouchScene::kFrame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvelopeScene, AFingerOnTheLetterStopsItsFlightWhereItIs) {
  Play("still");
  envelope->DidAppearOnScreen();  // subscribes its recognizer
  letter->transform().SetPosition(BoneAt() + Vector3{1000, 300, 0});
  envelope->MoveToBone(Basket());
  Idle(6);
  Vector3 caught = At();
  // Makes sure the letter was still in flight when touched; one already at the bone would stand
  // still without being stopped.
  ASSERT_GT(Vector3::Distance(caught, BoneAt()), 100);
  Begin(caught.xy());
  Idle(10);
  EXPECT_LT(Vector3::Distance(At(), caught), 1e-3f);
  EXPECT_EQ(Order(), Level6EnvelopeDadizi::kSortingOrderWhenDragged);
  EXPECT_EQ(reports->calls, std::vector<std::string>{"start"});
  End(caught.xy());
  EXPECT_EQ(reports->calls, (std::vector<std::string>{"start", "finish"}));
  // The touch ends the flight for good: no arrival is reported, neither during the hold nor at the
  // release.
  EXPECT_LT(reports->atBone, 0);
}

TEST_F(EnvelopeScene, ShowingTheLetterAgainKeepsOnePulseAndOneRide) {
  Play("still");
  envelope->MoveWithBone(Basket());
  envelope->DidAppearOnScreen();
  Idle(30);
  // Shown again at the basket, as a jump back to the letter's phase does.
  envelope->MoveWithBone(Basket());
  envelope->DidAppearOnScreen();
  double shown = Time::time();
  while (Time::time() - shown < 5 + 2 * kFrame) Idle(1);
  // Counted just after the pulse is due, 5 s from the second showing. A pulse left over from the
  // first showing would add tweens of its own to the four.
  EXPECT_EQ(tween::Count(letter), 4) << "one pulse of four scale tweens";
  EXPECT_LT(Vector3::Distance(At(), BoneAt()), 1e-3f);
}

TEST_F(EnvelopeScene, WithoutItsBoneTheLetterFollowsTheMailman) {
  envelope->MoveWithBone(Level6Bone{mailmanSkeleton, "no_such_bone"});
  Idle(2);
  EXPECT_LT(Vector3::Distance(At(), mailman->transform().position()), 1e-3f);
  // Moving the mailman shows that the letter keeps following him and was not merely placed on him
  // once.
  mailman->transform().SetPosition({300, -300, 0});
  Idle(2);
  EXPECT_LT(Vector3::Distance(At(), {300, -300, 0}), 1e-3f);
}

}  // namespace
}  // namespace pb::test
