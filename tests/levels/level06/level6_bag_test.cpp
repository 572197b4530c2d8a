/*
 * Checks the level 6 bag on a small scene of its own: how it grows and shrinks between its rest
 * place and its enlarged place, and how an item dropped on it is swallowed. The resize runs on
 * named tweens, so the tests step frames until none are left and compare the time taken. The
 * swallow is a routine that needs a host component and reports through a callback when the item is
 * in. Positions and scales are set by hand only after a first frame, since the bag takes its rest
 * values from where it stands then.
 */
#include "levels/level06/level6_bag.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/scene/camera_manager.h"
#include "levels/level06/level6_bag_swallow.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb::test {
namespace {

constexpr float kRestScale = 0.5f;
const Vector3 kRestPosition{-512, -400, 0};

// Runs a routine for the test.
class RoutineHost : public Component {
  PB_COMPONENT(RoutineHost, Component)
};

// A bag at rest scale 0.5 on a screen of the given width (the reference one
// unless told), with its front parts and a 200 x 200 collider.
class BagScene : public SceneTest {
 public:
  explicit BagScene(int screenWidth = 2048) {
    platform.screen().widthPixels = screenWidth;
    platform.screen().heightPixels = 1536;
    Engine::BuildScope scope(engine);
    auto* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    cam->AddComponent<CameraManager>();
    // Both front parts must exist before MakeBag, which hands them to the bag.
    front = engine.CreateObject("BagFront");
    handle = engine.CreateObject("BagHandleFront");
    MakeBag(kRestScale);
  }

  // Replaces the `bag` pointer but does not remove an earlier bag, so a test that wants another
  // rest scale destroys the old object first.
  void MakeBag(float restScale) {
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject("Bag");
    o->transform().SetPosition(kRestPosition);
    o->transform().SetLocalScale({restScale, restScale, restScale});
    o->AddComponent<MeshRenderer>();
    o->AddComponent<SkeletonAnimation>()->SetSkeletonData(
        ParseSkeletonData(R"({"animations": {"idle": {"duration": 1}}})", "bag-test"));
    o->AddComponent<BoxCollider2D>()->size = {200, 200};
    bag = o->AddComponent<Level6Bag>();
    bag->bagFront = front;
    bag->bagHandleFront = handle;
  }

  float Scale() const { return bag->transform().localScale().x; }
  void SetScale(float s) { bag->transform().SetLocalScale({s, s, s}); }
  // Counts by the bag's own tween name, so another tween on the same object would not keep
  // TimeToSettle waiting.
  int Resizing() const { return tween::Count(bag->gameObject(), Level6Bag::kTweenName); }
  std::string Playing() {
    // Null when nothing plays on the track, as while the bag is enlarged, so it is tested before
    // the name is read.
    TrackEntry* e = bag->GetComponent<SkeletonAnimation>()->state()->GetCurrent(0);
    return e ? e->animationName() : "";
  }
  // Seconds until the resize tweens are done.
  double TimeToSettle() {
    // Returns 0 when no resize is running. A tween that never ends is given up after 5 seconds,
    // and the caller's comparison with the expected time then fails.
    double start = Time::time();
    while (Resizing() > 0 && Time::time() - start < 5) Frames(1);
    return Time::time() - start;
  }

  GameObject* front = nullptr;
  GameObject* handle = nullptr;
  Level6Bag* bag = nullptr;
};

class Level6BagTest : public BagScene {};

TEST_F(Level6BagTest, RestsIdleWithTheFrontPartsHidden) {
  Frames(1);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_FALSE(front->activeSelf());
  EXPECT_FALSE(handle->activeSelf());
  EXPECT_EQ(bag->initialScale().x, kRestScale);
}

// One resize: where the bag rests, where the resize starts, the duration asked for and the time it
// should really take.
struct ResizeCase {
  const char* name;
  bool grow;
  float restScale;  // the bag's rest scale
  float scaleNow;   // where the resize starts
  float duration;
  double expectedSeconds;
  float enlargedScale = 1;  // a bag that grows past full size (level 10's)
};

class Level6BagResizeTest : public BagScene, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Level6BagResizeTest, TakesItsShareOfTheDuration) {
  const ResizeCase& c = GetParam();
  // The fixture has already built a bag at 0.5, and a bag learns its rest scale at the start, so
  // another rest scale needs a new bag.
  if (c.restScale != kRestScale) {
    engine.Destroy(bag->gameObject());
    MakeBag(c.restScale);
  }
  bag->enlargedScale = {c.enlargedScale, c.enlargedScale, c.enlargedScale};
  Frames(1);
  // Set after the first frame, or the bag would take this scale for its rest scale.
  SetScale(c.scaleNow);
  c.grow ? bag->Enlarge(c.duration) : bag->Shrink(c.duration);
  // Tweens end on whole frames, so the measured time may be a frame off; the half frame more
  // allows for rounding.
  EXPECT_NEAR(TimeToSettle(), c.expectedSeconds, 1.5 * kFrame);
  if (c.grow) {
    EXPECT_FLOAT_EQ(Scale(), c.enlargedScale);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bag, Level6BagResizeTest,
    ::testing::Values(ResizeCase{"EnlargeFromRest", true, 0.5f, 0.5f, 0.2f, 0.2},
                      ResizeCase{"EnlargeFromHalfWay", true, 0.5f, 0.75f, 0.2f, 0.1},
                      ResizeCase{"EnlargeAtFullSize", true, 0.5f, 1, 0.2f, 0},
                      ResizeCase{"ShrinkAtFullSize", false, 0.5f, 1, 0.3f, 0.3},
                      ResizeCase{"ShrinkAMissAtHalfWay", false, 0.5f, 0.75f, 0.3f, 0.15},
                      ResizeCase{"ShrinkAtRest", false, 0.5f, 0.5f, 0.3f, 0},
                      // Clamped: outside [rest, full] and a rest scale of full size.
                      ResizeCase{"ShrinkFromBelowRest", false, 0.5f, 0.25f, 0.3f, 0},
                      ResizeCase{"EnlargePastFullSize", true, 0.5f, 1.2f, 0.2f, 0},
                      ResizeCase{"EnlargeWithARestScaleOfOne", true, 1, 1, 0.2f, 0},
                      ResizeCase{"ShrinkWithARestScaleOfOne", false, 1, 1, 0.3f, 0},
                      // The way is still measured from rest to 1.
                      ResizeCase{"EnlargePastOneFromRest", true, 0.5f, 0.5f, 0.2f, 0.2, 1.2f},
                      ResizeCase{"EnlargePastOneFromOne", true, 0.5f, 1, 0.2f, 0, 1.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level6BagTest, GrowsToTheEnlargedPlaceAndShrinksBackToIdle) {
  Frames(1);
  bag->Enlarge(0.2f);
  EXPECT_TRUE(front->activeSelf());
  EXPECT_TRUE(handle->activeSelf());
  EXPECT_EQ(Playing(), "");
  TimeToSettle();
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_NEAR(Vector3::Distance(bag->transform().position(), {-260, -223, 0}), 0, 1e-3f);

  bag->Shrink(0.3f);
  Frames(3);
  EXPECT_TRUE(front->activeSelf()) << "shown until back at rest";
  TimeToSettle();
  // The frame after the last tween gives the bag its chance to start idle and hide the front
  // parts.
  Frames(1);
  EXPECT_FLOAT_EQ(Scale(), kRestScale);
  EXPECT_NEAR(Vector3::Distance(bag->transform().position(), kRestPosition), 0, 1e-3f);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_FALSE(front->activeSelf());
}

TEST_F(Level6BagTest, EnlargeDuringAShrinkNeverPassesThroughRest) {
  Frames(1);
  bag->Enlarge(0.2f);
  TimeToSettle();
  bag->Shrink(0.3f);
  Seconds(0.1);
  // The lowest scale the shrink may reach. If its tweens ran on beside the new ones, a later frame
  // would fall below this value, or the bag would reach rest and hide its front.
  float shrunkTo = Scale();
  EXPECT_LT(shrunkTo, 1);
  bag->Enlarge(0.2f);
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    ASSERT_TRUE(front->activeSelf()) << "frame " << i;
    ASSERT_EQ(Playing(), "") << "frame " << i;
    ASSERT_GE(Scale(), shrunkTo - 1e-4f);
  }
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Level6BagTest, MouthAndDepthFollowTheBagsTransform) {
  Frames(1);
  bag->transform().SetPosition({-260, -223, 0});
  SetScale(1);
  // The mouth lies (7, 177) from the bag at full size and the depth (-40, -147). Both offsets
  // scale with the bag: at 0.5 the mouth is at -260 + 3.5 and -223 + 88.5.
  EXPECT_NEAR(Vector3::Distance(bag->envelopeStartPosition(), {-253, -46, 0}), 0, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(bag->envelopeEndPosition(), {-300, -370, 0}), 0, 1e-3f);
  SetScale(0.5f);
  EXPECT_NEAR(Vector3::Distance(bag->envelopeStartPosition(), {-256.5f, -134.5f, 0}), 0, 1e-3f);
}

class Level6BagWideScreenTest : public BagScene {
 public:
  // Half width 1280: 256 more than the reference.
  Level6BagWideScreenTest() : BagScene(2560) {}
};

TEST_F(Level6BagWideScreenTest, RestPlaceIsStretchedOnceAndTheEnlargedPlaceIsNot) {
  Frames(3);
  // The rest place is scaled to the screen, -512 * 1280 / 1024 = -640. The three frames would
  // expose a stretch repeated on a later frame, which would give -800.
  EXPECT_FLOAT_EQ(bag->originalPosition().x, -640);
  EXPECT_FLOAT_EQ(bag->transform().position().x, -640);
  bag->Enlarge(0.2f);
  TimeToSettle();
  EXPECT_NEAR(bag->transform().position().x, -260, 1e-3f);
  bag->Shrink(0.3f);
  TimeToSettle();
  EXPECT_NEAR(bag->transform().position().x, -640, 1e-3f);
}

// The swallow, on a bag enlarged at (-260, -223).
class BagSwallowTest : public BagScene {
 public:
  BagSwallowTest() {
    Frames(1);
    // A duration of zero puts the bag in its enlarged place without a wait; the frames after it
    // let the change take effect.
    bag->Enlarge(0);
    Frames(2);
    item = engine.CreateObject("Letter");
    item->transform().SetPosition({300, 0, 0});
    item->AddComponent<MeshRenderer>()->sortingOrder = 55;
    item->AddComponent<BoxCollider2D>()->size = {100, 60};
    host = engine.CreateObject("Manager")->AddComponent<RoutineHost>();
  }
  // The callback stores the time at which the routine says the item is in, so `marked` stays at -1
  // until then.
  void Swallow(BagSwallowOptions options = {}) {
    host->StartRoutine(SwallowIntoBag(item, bag, options, [this] { marked = Time::time(); }));
  }
  int Order() const { return item->GetComponent<MeshRenderer>()->sortingOrder; }

  GameObject* item = nullptr;
  RoutineHost* host = nullptr;
  double marked = -1;
};

TEST_F(BagSwallowTest, MovesToTheMouthThenSinksAndShrinksToNothing) {
  struct Case {
    const char* name;
    BagSwallowOptions options;
    float scaleAtMouth;
  };
  const Case cases[] = {{"plain", {}, 1}, {"scaled at the mouth", {Vector3{0.9f, 0.9f, 0.9f}}, 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item->transform().SetPosition({300, 0, 0});
    item->transform().SetLocalScale({1, 1, 1});
    item->GetComponent<MeshRenderer>()->sortingOrder = 55;
    // Both cases share one item, so everything the last swallow changed is put back, this mark
    // included.
    marked = -1;
    // A tween of the item's own that would carry it elsewhere.
    tween::moveTo(item, {900, 900, 0}).time(5).start();
    double start = Time::time();
    // The swallow has to stop the tween started above. If that ran on for its 5 seconds, it would
    // pull the item towards (900, 900) and the position checks would fail.
    Swallow(c.options);
    while (Order() != 51 && Time::time() - start < 1) Frames(1);
    // Behind the front once at the mouth (within the frame the tween still lags).
    EXPECT_NEAR(Time::time() - start, 0.2, 1.5 * kFrame);
    EXPECT_LT(Vector3::Distance(item->transform().position(), {-253, -46, 0}), 50);
    EXPECT_NEAR(item->transform().localScale().x, c.scaleAtMouth, 1e-3f);
    // The way to the mouth takes 0.2 s and the sinking 0.4 s, which makes the 0.6 s expected of
    // the callback.
    Seconds(0.4);
    EXPECT_NEAR(Vector3::Distance(item->transform().position(), {-300, -370, 0}), 0, 1e-3f);
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 0);
    EXPECT_NEAR(marked - start, 0.6, 1.5 * kFrame);
  }
}

TEST_F(BagSwallowTest, AnItemGoneOnTheWayCountsAsIn) {
  Swallow();
  Seconds(0.1);
  // Half way to the mouth. The routine must notice that the item is gone and still call back, or
  // whoever waits for the swallow would wait for ever.
  engine.Destroy(item);
  Seconds(0.7);
  EXPECT_GT(marked, 0);
}

TEST_F(BagSwallowTest, DropTestIsTheOverlapOfTheCollidersBounds) {
  struct Case {
    Vector3 at;
    bool dropped;
  };
  // Bag box: x -360..-160, y -323..-123; item 100 x 60.
  const Case cases[] = {{{-260, -223, 0}, true},
                        {{-111, -223, 0}, true},  // 1 unit of overlap, centre far outside
                        {{-105, -223, 0}, false},
                        {{-260, -50, 0}, false}};
  // An item reaches 50 units to each side of its centre. At x -111 its left edge is -161, just
  // inside the bag's right edge of -160; at -105 it is -155 and misses. At y -50 its lower edge is
  // -80, above the bag's top of -123.
  for (const Case& c : cases) {
    item->transform().SetPosition(c.at);
    EXPECT_EQ(IsDroppedOnBag(*bag, *item), c.dropped) << c.at.x << ", " << c.at.y;
  }
  // An object with no collider has no bounds to overlap and counts as not dropped.
  GameObject* bare = engine.CreateObject("NoCollider");
  EXPECT_FALSE(IsDroppedOnBag(*bag, *bare));
}

}  // namespace
}  // namespace pb::test
