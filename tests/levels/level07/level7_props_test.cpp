/*
 * Drives the level's movable props with simulated touches and checks where they end up, how they
 * look and what they report. The symbol tests press, drag and release an object aimed at a
 * collider, then let time run so that the fade or the flight home can finish. The microscope tests
 * go on from leaving the chest to pulsing, being held and being swallowed by the bag. Reports from
 * the props gather in the fixture's shared reports object, where tests read the last one or clear
 * the list before a gesture that must be judged alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level07/level7_chest.h"
#include "levels/level07/level7_draggable_object.h"
#include "levels/level07/level7_key.h"
#include "levels/level07/level7_machine.h"
#include "levels/level07/level7_machine_handle.h"
#include "levels/level07/level7_microscope.h"
#include "tests/levels/level07/level7_actor_fixture.h"

namespace pb::test::level7 {
namespace {

// A base order other than zero shows that the held symbol is raised relative to its own order (10
// to 12) and later gets that same order back.
constexpr int kSymbolOrder = 10;
constexpr Vector2 kSymbolAt{0, 0};
constexpr Vector2 kTargetAt{400, 0};

// A symbol at the origin aimed at a picture's collider 400 units right.
class SymbolScene : public Level7ActorScene {
 public:
  // The collider that counts as the goal belongs to another object, so the symbol is given a
  // pointer to it, and its reports go to the fixture.
  SymbolScene() {
    Engine::BuildScope scope(engine);
    target = Actor("Picture", kTargetAt)->GetComponent<BoxCollider2D>();
    GameObject* o = engine.CreateObject("Symbol");
    o->AddComponent<SpriteRenderer>()->sortingOrder = kSymbolOrder;
    o->AddComponent<BoxCollider2D>()->size = {100, 100};
    symbol = o->AddComponent<Level7DraggableObject>();
    symbol->targetCollider = target;
    symbol->eventsDelegate = reports;
  }
  GameObject& object() const { return *symbol->gameObject(); }
  Vector3 At() const { return object().transform().position(); }
  float Opacity() const { return object().GetComponent<SpriteRenderer>()->opacity(); }
  int Order() const { return object().GetComponent<SpriteRenderer>()->sortingOrder; }

  BoxCollider2D* target = nullptr;
  Level7DraggableObject* symbol = nullptr;
};

// One touch that starts on the symbol, with the report and the end state it must lead to.
struct ReleaseCase {
  const char* name;
  bool drag;     // a plain tap otherwise
  Vector2 to;    // where the finger lets go
  const char* report;
  bool placed;
};
// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) { return os << c.name; }

// The scene is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class Level7SymbolReleaseTest : public SymbolScene,
                                public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Level7SymbolReleaseTest, PlacedOnItsPictureOrBackHome) {
  const ReleaseCase& c = GetParam();
  Begin(kSymbolAt);
  EXPECT_EQ(Order(), kSymbolOrder + 2);
  EXPECT_TRUE(audio->IsSoundEffectPlaying(AudioClipID::LEVEL5_SFX_NUMBER_TOUCH));
  // Six equal steps make it a real drag: towards (400, 0) the finger passes x = 66.7, 133.3 and so
  // on. A tap has no moves between press and release.
  if (c.drag)
    for (int i = 1; i <= 6; ++i) Move(kSymbolAt + (c.to - kSymbolAt) * (i / 6.0f));
  End(c.to);
  EXPECT_EQ(reports->last(), std::string(c.report) + " Symbol");
  // Long enough for either ending, the fade-out on the picture or the return to the start.
  Run(0.3);
  // A placed symbol is invisible and takes no more touches. A dropped one must have its position,
  // scale, opacity, order and touches all back, or the next attempt would start from a wrong
  // state.
  if (c.placed) {
    EXPECT_FLOAT_EQ(Opacity(), 0);
    EXPECT_FALSE(symbol->recognizer()->touchesEnabled);
  } else {
    EXPECT_EQ(At(), Vector3(kSymbolAt));
    EXPECT_FLOAT_EQ(object().transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(Opacity(), 1);
    EXPECT_EQ(Order(), kSymbolOrder);
    EXPECT_TRUE(symbol->recognizer()->touchesEnabled);
  }
}

// At (310, 60) the 100 wide symbol reaches x = 360, still 40 short of the picture's centre, and
// yet it counts as on it: overlap decides, not the finger being at the centre. A plain tap reports
// a drop even though nothing moved.
INSTANTIATE_TEST_SUITE_P(
    Releases, Level7SymbolReleaseTest,
    ::testing::Values(ReleaseCase{"OnThePicture", true, kTargetAt, "OnTarget", true},
                      ReleaseCase{"JustTouchingThePicture", true, {310, 60}, "OnTarget", true},
                      ReleaseCase{"Elsewhere", true, {0, 400}, "Dropped", false},
                      ReleaseCase{"PlainTap", false, kSymbolAt, "Dropped", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolScene, WobblesOverThePictureAndLeavingRestoresItsScale) {
  Begin(kSymbolAt);
  Move({0, 100});
  Run(0.3);  // grown to twice its size
  ASSERT_FLOAT_EQ(object().transform().localScale().x, 2);
  Move({400, 100});
  Move(kTargetAt);
  EXPECT_TRUE(symbol->isWobbling());
  Run(0.2);
  EXPECT_GT(object().transform().localScale().x, 2.05f);
  EXPECT_LT(Opacity(), 0.9f);
  Move({0, 400});
  EXPECT_FALSE(symbol->isWobbling());
  EXPECT_FLOAT_EQ(object().transform().localScale().x, 2);
  Run(0.45);
  EXPECT_FLOAT_EQ(Opacity(), 1);
}

// The key is used again in a later phase 4, and the chest is switched off
// for a while after the key appears: neither may count as a drop on it.
enum class Before { EarlierDropOnTarget, TargetInactive, TargetColliderDisabled };
struct NotOnTargetCase {
  const char* name;
  Before before;
  bool drag;
};
std::ostream& operator<<(std::ostream& os, const NotOnTargetCase& c) { return os << c.name; }

class Level7KeyNotOnTargetTest : public SymbolScene,
                                 public ::testing::WithParamInterface<NotOnTargetCase> {};

TEST_P(Level7KeyNotOnTargetTest, IsNoDropOnTheChest) {
  const NotOnTargetCase& c = GetParam();
  switch (c.before) {
    // A first successful drop leaves the symbol on the target with its touches off. Tweens are
    // stopped before it is put back so that none can move it again, and touches must be enabled or
    // the second gesture would not reach it.
    case Before::EarlierDropOnTarget:
      DragTo(kSymbolAt, kTargetAt);
      ASSERT_EQ(reports->last(), "OnTarget Symbol");
      Run(0.3);
      tween::Stop(&object());
      object().transform().SetPosition(kSymbolAt);  // put back, as a phase does
      symbol->EnableTouches();
      break;
    // Here the whole object is off; in the next case the object stays active and just its collider
    // is disabled. Both must stop the target from counting.
    case Before::TargetInactive: target->gameObject()->SetActive(false); break;
    case Before::TargetColliderDisabled: target->SetEnabled(false); break;
  }
  // Without this the setup's own "OnTarget" report would still be in the list, and the check below
  // could read an old result.
  reports->calls.clear();
  if (c.drag)
    DragTo(kSymbolAt, kTargetAt);
  else
    Tap(kSymbolAt);
  EXPECT_EQ(reports->last(), "Dropped Symbol");
  Run(0.3);
  EXPECT_EQ(At(), Vector3(kSymbolAt));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, Level7KeyNotOnTargetTest,
    ::testing::Values(NotOnTargetCase{"PlainTapAfterAnEarlierDrop", Before::EarlierDropOnTarget, false},
                      NotOnTargetCase{"OntoAnInactiveChest", Before::TargetInactive, true},
                      NotOnTargetCase{"OntoADisabledCollider", Before::TargetColliderDisabled, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The home place is taken when the component is added, so the transform is set first. A key that
// stood at the local origin then counts as having no place, and relocating leaves it at (500,
// 500).
TEST_F(Level7ActorScene, KeyRelocatesOnlyWhenItHadAPlaceAndFadesByItsName) {
  GameObject* parent = engine.CreateObject("Machine");
  GameObject* placed = engine.CreateObject("Key", parent);
  placed->transform().SetLocalPosition({30, -40, 0});
  placed->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* key = placed->AddComponent<Level7Key>();
  GameObject* atOrigin = engine.CreateObject("KeyAtOrigin", parent);
  auto* keyAtOrigin = atOrigin->AddComponent<Level7Key>();

  // Both keys are moved and scaled away from where they were, so a relocation that does nothing
  // can be told from one that works.
  for (GameObject* o : {placed, atOrigin}) {
    o->transform().SetLocalPosition({500, 500, 0});
    o->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  }
  key->RelocateToInitialPosition();
  keyAtOrigin->RelocateToInitialPosition();
  EXPECT_EQ(placed->transform().localPosition(), Vector3(30, -40, 0));
  EXPECT_EQ(placed->transform().localScale(), Vector3(0.5f, 0.5f, 1));
  EXPECT_EQ(atOrigin->transform().localPosition(), Vector3(500, 500, 0));

  placed->AddComponent<SpriteRenderer>();
  key->FadeTo(0, 1);
  Run(0.1);
  key->FadeTo(1, 0);  // the older fade stops
  // This outlasts the first fade, so an opacity of 1 at the end shows that the fade to 0 did not
  // carry on underneath.
  Run(1.2);
  EXPECT_FLOAT_EQ(placed->GetComponent<SpriteRenderer>()->opacity(), 1);
}

// Walks through three props in one scene. The machine reports 1 for its pressed animation and 0
// when the actor has no skeleton, so a caller that uses the number gets no wait for a missing
// animation.
TEST_F(Level7ActorScene, MachineHandleAndChest) {
  GameObject* m = Actor("Machine", {}, {100, 100}, &Level7Skeleton());
  auto* machine = m->AddComponent<Level7Machine>();
  machine->startPosition = {-600, -300, 0};
  machine->MoveToStartPosition();
  EXPECT_EQ(m->transform().position(), Vector3(-600, -300, 0));
  EXPECT_FLOAT_EQ(machine->PlayPressed(), 1);
  EXPECT_EQ(TrackZero(*m), "pressed");
  EXPECT_TRUE(machine->AreAllWordsLocked());  // no fields at all
  EXPECT_FLOAT_EQ(Actor("Bare", {})->AddComponent<Level7Machine>()->PlayPressed(), 0);

  GameObject* h = Actor("Handle", {600, 0}, {100, 100}, &Level7Skeleton());
  auto* handle = h->AddComponent<Level7MachineHandle>();
  handle->press().get()->gestureResultDelegate = reports;
  // The machine is given the handle's object, and handleScript finds the component on it.
  machine->handle = h;
  EXPECT_EQ(machine->handleScript(), handle);
  Tap({600, 0});
  EXPECT_EQ(reports->last(), "Pressed Handle");
  handle->PlayPressed();
  EXPECT_EQ(TrackZero(*h), "pressed");
  // An empty name means that track zero plays nothing, so the pressed animation does not linger
  // after the pose is reset.
  handle->SetupPose();
  EXPECT_EQ(TrackZero(*h), "");
  h->SetActive(false);  // a hidden handle takes no taps
  reports->calls.clear();
  Tap({600, 0});
  EXPECT_TRUE(reports->calls.empty());

  GameObject* c = Actor("Chest", {}, {100, 100}, &Level7Skeleton());
  auto* chest = c->AddComponent<Level7Chest>();
  chest->PlayIdleLocked();
  EXPECT_EQ(TrackZero(*c), "idle_locked");
  chest->PlayUnlock();
  EXPECT_EQ(TrackZero(*c), "unlock");
  // The unlock animation is not looped: after 1.1 seconds the chest has gone on to its unlocked
  // idle without another call.
  Run(1.1);
  EXPECT_EQ(TrackZero(*c), "idle_unlocked");
}

// The microscope beside a chest at (100, -200), drawn by a child, and an
// enlarged bag far to the left.
class MicroscopeScene : public Level7ActorScene {
 public:
  static constexpr int kRestOrder = 30;

  MicroscopeScene() {
    Engine::BuildScope scope(engine);
    chest = engine.CreateObject("Chest");
    chest->transform().SetPosition({100, -200, 0});
    GameObject* o = engine.CreateObject("Microscope");
    o->AddComponent<BoxCollider2D>()->size = {120, 120};
    // The picture is drawn by a child, so a change of sorting order has to reach the children;
    // Order() reads it back from the first child.
    engine.CreateObject("Lens", o)->AddComponent<SpriteRenderer>()->sortingOrder = kRestOrder;
    microscope = o->AddComponent<Level7Microscope>();
    microscope->eventsDelegate = reports;
    GameObject* b = engine.CreateObject("Bag");
    b->transform().SetPosition({-700, 300, 0});
    b->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    b->AddComponent<BoxCollider2D>()->size = {300, 300};
    bag = b->AddComponent<Level6Bag>();
    // The bag already stands at its enlarged position. Its collider of 300 at scale 0.5 covers 150
    // units, from x = -775 to -625.
    bag->enlargedPosition = {-700, 300, 0};
  }
  // Brings the microscope to its resting state without the flight. It starts hidden and
  // untouchable at the chest, so placing it comes first, then touches and pulsing are switched on.
  void OutOfTheChest() {
    microscope->InitializeAtChest(*chest);
    microscope->LeaveChestInstantly(*chest);
    microscope->EnableTouches();
    microscope->StartPulsating();
  }
  float Scale() const { return microscope->transform().localScale().x; }
  Vector3 At() const { return microscope->transform().position(); }
  int Order() const {
    return microscope->gameObject()->transform().children().front()->gameObject()
        ->GetComponent<SpriteRenderer>()->sortingOrder;
  }

  GameObject* chest = nullptr;
  Level7Microscope* microscope = nullptr;
  Level6Bag* bag = nullptr;
};

// The first pair of offsets is the starting point at the chest, (-170, 80); the second pair is the
// way out from there, which ends at (-500, 180).
constexpr Vector3 kBesideChest{100 - 270 - 330, -200 + 280 + 100, 0};

TEST_F(MicroscopeScene, LeavesTheChestToRestBesideIt) {
  microscope->InitializeAtChest(*chest);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_EQ(At(), Vector3(100 - 270, -200 + 280, 0));
  EXPECT_FALSE(microscope->recognizer()->touchesEnabled);
  // The returned 0.4 is how long the flight takes, so the 0.45 seconds that follow cover it with a
  // little to spare.
  EXPECT_FLOAT_EQ(microscope->LeaveChest(*chest), 0.4f);
  Run(0.45);
  EXPECT_EQ(At(), kBesideChest);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(MicroscopeScene, PulsesEveryFiveSecondsUntilTouched) {
  OutOfTheChest();
  double biggest = 0;
  // At 60 frames a second, 290 frames stop just short of five seconds, so no beat may show yet.
  // The next 60 frames cross that mark and must contain the growth.
  for (int i = 0; i < 290; ++i) {
    Idle(1);
    ASSERT_FLOAT_EQ(Scale(), 1) << "frame " << i;
  }
  for (int i = 0; i < 60; ++i) {
    Idle(1);
    biggest = std::max<double>(biggest, Scale());
  }
  EXPECT_GT(biggest, 1.3);
  Run(4);  // into the second beat
  Begin(kBesideChest.xy());
  EXPECT_EQ(reports->last(), "DragStart Microscope");
  EXPECT_EQ(Order(), Level7Microscope::kSortingOrderWhenDragged);
  Run(0.15);
  EXPECT_FLOAT_EQ(Scale(), 1);
  // Longer than the five seconds between beats, so a pulse that went on during the hold would show
  // up here.
  Run(6);  // held: no beat
  EXPECT_FLOAT_EQ(Scale(), 1);
  // Released where it was picked up: it still reports the end of a drag, and the order raised for
  // the drag goes back to the child's own.
  End(kBesideChest.xy());
  EXPECT_EQ(reports->last(), "DragFinish Microscope");
  Run(0.2);
  EXPECT_EQ(At(), kBesideChest);
  EXPECT_EQ(Order(), kRestOrder);
}

TEST_F(MicroscopeScene, DroppedOnTheBagIsSwallowedForGood) {
  OutOfTheChest();
  // What the manager does with a drop on the bag.
  reports->onMicroscopeDropped = [&] {
    if (!IsDroppedOnBag(*bag, *microscope->gameObject())) return;
    // This comes before the swallowing starts, because the release also begins a flight home and
    // the pulse may still be due; either would work against the bag's own movement and scaling.
    microscope->PrepareForBag();
    Ref<Level7Microscope> m = microscope;
    BagSwallowOptions options;
    // The routine goes on after this callback returns, so the reference is captured by value and
    // tested before use.
    options.reorderAtMouth = [m](int order) { if (m) m->ReorderTo(order); };
    reports->StartRoutine(SwallowIntoBag(microscope->gameObject(), bag, options, [] {}));
  };
  DragTo(kBesideChest.xy(), {-700, 300});
  ASSERT_EQ(reports->last(), "DragFinish Microscope");
  Run(0.5);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_EQ(Order(), bag->envelopeSortingOrder);
  // Neither the flight home's end nor a pulse brings it back.
  for (int i = 0; i < 12 * 60; ++i) {
    Idle(1);
    ASSERT_FLOAT_EQ(Scale(), 0) << "frame " << i;
  }
  EXPECT_LT(Vector3::Distance(At(), bag->envelopeEndPosition()), 1);
  Tap(At().xy());
  EXPECT_EQ(reports->last(), "DragFinish Microscope");  // untouchable: nothing new
}

}  // namespace
}  // namespace pb::test::level7
