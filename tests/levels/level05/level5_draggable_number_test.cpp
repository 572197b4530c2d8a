/*
 * Tests a single draggable number from touch to report: picking up, wobbling over its place, the
 * verdict on release, the glides and the idle loop. The number reports a drop to its delegate, and
 * moving it home or onto its place is a separate call. The delegate here just records, so the
 * tests make that call themselves. A plain sprite number serves most cases; one with a skeleton
 * covers tapping and speech.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/level05/level5_draggable_number.h"
#include "narration/text/simple_audio_animation_callback.h"
#include "tests/levels/level05/level5_actor_fixture.h"

namespace pb {
namespace {

using test::level5::Level5ActorScene;

// A face of 700 x 700 at the origin with the places of "One" (top) and
// "Three" (right); "One" waits at home on the left.
class Level5NumberTest : public Level5ActorScene {
 public:
  static constexpr Vector2 kHome{-700, 300};
  static constexpr Vector2 kOwnPlace{0, 300};
  static constexpr Vector2 kOtherPlace{300, 0};

  Level5NumberTest() {
    // The face and the own place must exist before Number runs, because it copies both pointers
    // into the new number.
    face = Box("Face", {0, 0}, {700, 700});
    ownPlace = Box("PlaceOne", kOwnPlace, {80, 80});
    Box("PlaceThree", kOtherPlace, {80, 80});
    number = Number("One", kHome);
    Idle(2);
  }

  Collider2D* Box(const char* name, Vector2 at, Vector2 size) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  Level5DraggableNumber* Number(const char* name, Vector2 at, bool animated = false) {
    GameObject* o = animated ? SkeletonObject(name, at) : engine.CreateObject(name);
    o->transform().SetPosition(at);
    // The tests measure sorting against this 10: a held number is expected at 14 and a placed one
    // back at 10.
    if (!animated) o->AddComponent<SpriteRenderer>()->sortingOrder = 10;
    o->AddComponent<BoxCollider2D>()->size = {80, 80};
    auto* n = o->AddComponent<Level5DraggableNumber>();
    n->eventsDelegate = reports;
    // Each number made here gets the place of "One" as its target, whatever its name.
    n->targetCollider = ownPlace;
    n->targetArea = face;
    return n;
  }
  void DragTo(Vector2 from, Vector2 to) {
    Begin(from);
    Move(from + (to - from) * 0.5f);
    Move(to);
    End(to);
  }
  Vector2 At() const { return number->transform().position().xy(); }
  int Order() const { return number->GetComponent<SpriteRenderer>()->sortingOrder; }

  Collider2D* face = nullptr;
  Collider2D* ownPlace = nullptr;
  Level5DraggableNumber* number = nullptr;
};

// One release point and the event expected for it, without the object's name, which the test
// appends.
struct DropCase {
  const char* name;
  Vector2 releasedAt;
  const char* report;
};

class Level5NumberDropTest : public Level5NumberTest,
                             public ::testing::WithParamInterface<DropCase> {};

// The verdict depends on the number's centre: over its own place is "Correct", elsewhere on the
// face "Wrong", off the face "Dropped". The face spans -350 to 350 on both axes. Released at x =
// 380, the 80 wide box starts at 340 and overlaps the face, yet the centre is outside, so this
// counts as "Dropped".
TEST_P(Level5NumberDropTest, ReleaseIsToldByWhereTheNumberLies) {
  const DropCase& c = GetParam();
  DragTo(kHome, c.releasedAt);
  // Exactly two entries: the pick and one verdict. A correct or wrong drop must not send a plain
  // "Dropped" as well.
  ASSERT_EQ(reports->calls.size(), 2u);
  EXPECT_EQ(reports->calls[0], "Picked One");
  EXPECT_EQ(reports->last(), std::string(c.report) + " One");
  EXPECT_FALSE(number->isDragged());
  EXPECT_FALSE(number->isWobbling());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level5NumberDropTest,
    ::testing::Values(DropCase{"OwnPlace", Level5NumberTest::kOwnPlace + Vector2{20, -20}, "Correct"},
                      DropCase{"AnotherPlaceOnTheFace", Level5NumberTest::kOtherPlace, "Wrong"},
                      DropCase{"FaceWithoutAPlace", {-100, -100}, "Wrong"},
                      // The number's edge touches the face; its centre lies outside.
                      DropCase{"EdgeContactOnly", {380, -100}, "Dropped"},
                      DropCase{"OutsideTheFace", {-700, -500}, "Dropped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level5NumberTest, OverItsPlaceItWobblesAndPlacedItGlidesOntoThePlaceAndTakesNoMoreTouches) {
  Begin(kHome);
  EXPECT_EQ(Order(), 14);
  // The number is over the face here, but its box ends at x = -260, well short of its place, which
  // starts at -40.
  Move({-300, 300});
  EXPECT_FALSE(number->isWobbling());
  Move(kOwnPlace);
  EXPECT_TRUE(number->isWobbling());
  End(kOwnPlace);
  // The glide has to be asked for, as the recording delegate does not react to the correct drop.
  number->MoveToTargetPosition();
  Run(0.3);
  EXPECT_NEAR(At().x, kOwnPlace.x, 0.5f);
  EXPECT_NEAR(At().y, kOwnPlace.y, 0.5f);
  // A placed number shrinks to 0.4 of its size and gives up the raised sorting order it had in the
  // finger.
  EXPECT_NEAR(number->transform().localScale().x, 0.4f, 0.01f);
  EXPECT_EQ(Order(), 10);

  // Clearing the list first means that an entry found afterwards can come just from the touch on
  // the placed number.
  reports->calls.clear();
  Begin(kOwnPlace);
  End(kOwnPlace);
  EXPECT_TRUE(reports->calls.empty());

  // A new start of the phase makes it draggable again, at home.
  number->Reinitialize();
  EXPECT_EQ(At(), kHome);
  Begin(kHome);
  End(kHome);
  EXPECT_EQ(reports->last(), "Dropped One");
}

TEST_F(Level5NumberTest, CaughtWhileGlidingHomeItStaysInTheFingerAndOnTop) {
  DragTo(kHome, {-200, -500});
  number->MoveToOriginalPosition();
  Idle(3);  // part of the way home
  Vector2 caught = At();
  // Makes sure the number is still well away from home; otherwise staying put and finishing the
  // glide would look the same.
  ASSERT_GT(Vector2::Distance(caught, kHome), 20);
  Begin(caught);
  Run(0.5);  // longer than the glide
  // A glide that kept running under the finger would have carried the number home by now.
  EXPECT_EQ(At(), caught);
  EXPECT_EQ(Order(), 14);
  Move(caught + Vector2{0, -50});
  // The finger moved down by 50 and home is at y = 300, so the number is expected at 250, not at
  // 50 below the point where it was caught.
  EXPECT_NEAR(At().y, kHome.y - 50, 0.5f);  // it follows from its home point
  End(caught + Vector2{0, -50});
}

TEST_F(Level5NumberTest, TheIdleLoopNeverRunsTwiceAndATouchBringsItBackToRest) {
  auto idleTweens = [&] { return tween::Count(number->gameObject(), "IdleAnimation"); };
  // The idle loop consists of five tweens under one name. Reinitialize must replace them: adding a
  // set on each call would give 20 after three more.
  EXPECT_EQ(idleTweens(), 5);
  for (int i = 0; i < 3; ++i) number->Reinitialize();
  EXPECT_EQ(idleTweens(), 5);
  // Lets the loop run for a while, so that the touch has a scale and a rotation to bring back to
  // rest.
  Run(1.2);
  Begin(kHome);
  Idle(7);  // 0.1 s
  EXPECT_NEAR(number->transform().localScale().x, 1, 0.01f);
  EXPECT_NEAR(number->transform().localEulerAngles().z, 0, 0.5f);
  End(kHome);
}

TEST_F(Level5NumberTest, AnAnimatedNumberTappedSpeaksAndIsReportedDropped) {
  number->gameObject()->SetActive(false);
  Level5DraggableNumber* eight = Number("Eight", {600, -400}, true);
  eight->gameObject()->AddComponent<SimpleAudioAnimationCallback>()->audioAnimationDataList = {
      {AudioClipID::LEVEL5_DIALOG_NUMBER_8, {TextID::LEVEL5_NUMBER_8, {}, "", ""}}};
  Idle(2);
  EXPECT_EQ(test::TrackZero(*eight->gameObject()), "idle");
  Begin({600, -400});
  Move({605, -400});  // within the tap's travel
  End({605, -400});
  EXPECT_EQ(reports->last(), "Dropped Eight");
  Idle(2);
  EXPECT_TRUE(Speaking(AudioClipID::LEVEL5_DIALOG_NUMBER_8));

  // Dragged, it stays silent and moves only once the press has failed.
  audio->StopCurrentDialog();
  Begin({600, -400});
  Move({620, -400});
  EXPECT_EQ(eight->transform().position().xy(), (Vector2{600, -400}));
  // 20 units of travel left the number in place, 40 free it. It then catches up with the finger at
  // 640 instead of trailing by the distance already travelled.
  Move({640, -400});
  EXPECT_EQ(eight->transform().position().xy(), (Vector2{640, -400}));
  End({640, -400});
  Idle(2);
  EXPECT_FALSE(Speaking(AudioClipID::LEVEL5_DIALOG_NUMBER_8));
}

}  // namespace
}  // namespace pb
