/*
 * Tests the clock on its own: which hand takes a finger, when a released hand locks, how the hint
 * hands flash and how the ring is queued. The fixture builds two hands with touch boxes around the
 * origin, and most checks go through a drag made by Turn. Angles are counted counter-clockwise
 * from each hand's own drawn heading, so 0 means 6 for the long hand and 12 for the short one.
 * Locks outlast a touch, so the order of the turns within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level05/level5_clock.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

// Points at `degrees` from a heading, counter-clockwise, at `radius` from the origin.
Vector2 AtAngle(Vector2 heading, float degrees, float radius) {
  // For heading {0, -1} and 180 degrees, atan2 gives -90 degrees and the sum is 90, so a radius of
  // 250 yields about {0, 250}, straight up.
  float a = std::atan2(heading.y, heading.x) + degrees * 3.14159265f / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// A clock at the origin: the long hand drawn towards 6, the short one towards 12.
class Level5ClockTest : public test::TouchScene {
 public:
  Level5ClockTest() {
    GameObject* o = engine.CreateObject("Clock");
    clock = o->AddComponent<Level5Clock>();
    // The clock has to exist before its hands, since Hand and HintHand parent their objects to it.
    clock->handLong = Hand("HandLong", {0, -1}, 300);
    clock->handShort = Hand("HandShort", {0, 1}, 200);
    clock->handLongHint = HintHand("HandLongHint");
    clock->handShortHint = HintHand("HandShortHint");
    clock->isInteractable = true;
    Idle(1);
  }

  GameObject* Hand(const char* name, Vector2 heading, float length) {
    GameObject* hand = engine.CreateObject(name, clock->gameObject());
    hand->AddComponent<Level5ClockHand>()->initialHeading = {heading.x, heading.y, 0};
    auto* box = hand->AddComponent<BoxCollider2D>();
    box->size = {60, length};
    // The offset moves the box so that it starts at the pivot and reaches out along the heading: a
    // length of 300 towards {0, -1} is centred at {0, -150} and covers y from -300 to 0.
    box->offset = heading * (length / 2);
    return hand;
  }
  GameObject* HintHand(const char* name) {
    GameObject* hint = engine.CreateObject(name, clock->gameObject());
    hint->AddComponent<SpriteRenderer>();
    hint->AddComponent<Level5ClockHandHint>();
    return hint;
  }

  // Takes the hand at `from`, turns it to `degrees` off its heading and lets go.
  void Turn(Vector2 from, Vector2 heading, float degrees) {
    // The finger ends 250 from the centre, beyond the short hand's 200. The hand follows the
    // direction of the finger, so the distance does not change the resulting angle.
    Vector2 to = AtAngle(heading, degrees, 250);
    Begin(from);
    Move((from + to) * 0.5f);
    Move(to);
    End(to);
  }
  static float Angle(const Ref<GameObject>& hand) { return Level5Clock::HandAngle(*hand); }
  static float Opacity(const Ref<GameObject>& o) {
    return o->GetComponent<SpriteRenderer>()->opacity();
  }

  Level5Clock* clock = nullptr;
};

// One release of the long hand: the target angle, the angle at which the finger lets go, and
// whether the hand is expected to lock there.
struct SnapCase {
  const char* name;
  float target;
  float release;
  bool locks;
};

class Level5ClockSnapTest : public Level5ClockTest,
                            public ::testing::WithParamInterface<SnapCase> {};

// The window is 25 degrees to either side, limit included, and is measured the short way round the
// circle. With target 10, a release at 355 is 15 away and locks, while 340 is 30 away and does
// not.
TEST_P(Level5ClockSnapTest, LongHandLocksWithinTheWindowAroundTheCircle) {
  const SnapCase& c = GetParam();
  clock->handLongTargetAngle = c.target;
  Turn({0, -150}, {0, -1}, c.release);
  EXPECT_EQ(clock->isLongHandSnapped(), c.locks);
  // A locked hand jumps to the exact target; one that missed stays where the finger left it.
  EXPECT_NEAR(Angle(clock->handLong), c.locks ? c.target : c.release, 0.01f);
  // Locked or not, the release must free the tracked hand.
  EXPECT_EQ(clock->trackedHand(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level5ClockSnapTest,
    ::testing::Values(SnapCase{"ExactlyOnTarget", 180, 180, true},
                      SnapCase{"TwentyFiveBelow", 180, 155, true},
                      SnapCase{"TwentyFiveAbove", 180, 205, true},
                      SnapCase{"TwentyFivePointOneAbove", 180, 205.1f, false},
                      SnapCase{"TwentyFivePointOneBelow", 180, 154.9f, false},
                      SnapCase{"TargetTenReleasedAtZero", 10, 0.5f, true},
                      SnapCase{"TargetTenReleasedAcrossZero", 10, 355, true},
                      SnapCase{"TargetTenFarAcrossZero", 10, 340, false},
                      SnapCase{"TargetZeroReleasedJustBelow", 0, 340, true},
                      SnapCase{"TargetThreeFortyReleasedAcrossZero", 340, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level5ClockTest, BothHandsLockedMeansTheTimeIsSet) {
  clock->handLongTargetAngle = 180;
  clock->handShortTargetAngle = 270;  // three o'clock
  // 170 is 10 short of the target, so the long hand locks at 180, which is straight up.
  Turn({0, -150}, {0, -1}, 170);
  EXPECT_FALSE(clock->HandsHaveSnapped());
  // The long hand now lies over the short one at 12, but it is locked.
  Turn({0, 100}, {0, 1}, 260);
  EXPECT_TRUE(clock->isShortHandSnapped());
  EXPECT_TRUE(clock->HandsHaveSnapped());
  EXPECT_NEAR(Angle(clock->handShort), 270, 0.01f);

  // The reset clears the locks but leaves the hands where they are; it takes Reinitialize to turn
  // them back to 0.
  clock->ResetHandsState();
  EXPECT_FALSE(clock->HandsHaveSnapped());
  EXPECT_NEAR(Angle(clock->handShort), 270, 0.01f);
  clock->Reinitialize();
  EXPECT_EQ(Angle(clock->handLong), 0);
  EXPECT_EQ(Angle(clock->handShort), 0);
}

TEST_F(Level5ClockTest, WhoTakesTheFinger) {
  GloamTouch onBoth;
  onBoth.position = Pixel({0, 100});
  // Turned up, the long hand lies over the short one: the long one wins.
  clock->handLong->transform().SetLocalEulerAngles({0, 0, 180});
  ASSERT_TRUE(clock->TouchBegan(onBoth));
  EXPECT_EQ(clock->trackedHand(), clock->handLong.get());
  clock->TouchCancelled(onBoth);

  // Locked, it lets the finger through to the short hand beneath it...
  clock->handLongTargetAngle = 180;
  // The hand already stands at its target, so a touch without movement is enough to lock it on
  // release.
  ASSERT_TRUE(clock->TouchBegan(onBoth));
  clock->TouchEnded(onBoth);
  ASSERT_TRUE(clock->isLongHandSnapped());
  ASSERT_TRUE(clock->TouchBegan(onBoth));
  EXPECT_EQ(clock->trackedHand(), clock->handShort.get());
  clock->TouchCancelled(onBoth);

  // ...and where it lies alone, the touch passes on.
  clock->handShort->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(clock->TouchBegan(onBoth));

  // Outside phase 3 no touch reaches the hands.
  clock->ResetHandsState();
  clock->isInteractable = false;
  EXPECT_FALSE(clock->TouchBegan(onBoth));
}

TEST_F(Level5ClockTest, HintHandsFlashAtTheTargetsAndFadeOutAfterOnePointFifteenSeconds) {
  Idle(2);
  EXPECT_EQ(Opacity(clock->handLongHint), 0);
  clock->handLongTargetAngle = 180;
  clock->handShortTargetAngle = 90;
  clock->ShowHandsHint();
  EXPECT_NEAR(Angle(clock->handLongHint), 180, 0.01f);
  EXPECT_NEAR(Angle(clock->handShortHint), 90, 0.01f);
  Idle(15);  // 0.25 s
  // A quarter of a second after the call the hint is expected at half opacity.
  EXPECT_NEAR(Opacity(clock->handShortHint), 0.5f, 0.02f);
  Idle(54);  // 1.15 s
  EXPECT_NEAR(Opacity(clock->handLongHint), 0, 0.02f);
}

TEST_F(Level5ClockTest, ARingIsThreeRingsAndNothingAfter) {
  static SkeletonDataAsset data =
      ParseSkeletonData(R"({"animations": {"idle": {"duration": 1}, "ring": {"duration": 0.5}}})",
                        "clock-test");
  {
    Engine::BuildScope scope(engine);
    clock->gameObject()->AddComponent<MeshRenderer>();
    clock->gameObject()->AddComponent<SkeletonAnimation>()->SetSkeletonData(data);
  }
  Idle(1);
  clock->PlayRing();
  auto* state = clock->GetComponent<SkeletonAnimation>()->state();
  int rings = 0;
  // The queued entries are linked through next(), so walking from the current one counts the whole
  // sequence; none loops, so the ringing ends by itself.
  for (TrackEntry* e = state->GetCurrent(0); e; e = e->next()) {
    EXPECT_EQ(e->animationName(), "ring");
    EXPECT_FALSE(e->loop);
    ++rings;
  }
  EXPECT_EQ(rings, 3);
  Idle(30);
  // Called after half a second, while rings are still queued. If the call added to the queue
  // instead of replacing it, the walk would find more than three.
  clock->PlayRing();  // starts over
  rings = 0;
  for (TrackEntry* e = state->GetCurrent(0); e; e = e->next()) ++rings;
  EXPECT_EQ(rings, 3);
}

}  // namespace
}  // namespace pb
