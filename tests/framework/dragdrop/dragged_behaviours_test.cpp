/*
 * Checks what the ready-made drag reactions do to an item: moving, scaling, wobbling, fading a
 * shadow, gliding onto a spot, playing sounds and playing animations. A test makes a bare object,
 * adds the reactions in the order it wants them to run, turns it into an item with Finish, and
 * then carries or drags it. No recording reaction is attached here, so results are read from
 * positions, scales, sprites, animators, a fake audio service or the captured log. Effects that
 * take time are sampled shortly before and after they should end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "framework/dragdrop/activate_animation_on_target_behaviour.h"
#include "framework/dragdrop/active_animation_on_self_behaviour.h"
#include "framework/dragdrop/hide_shadow_behaviour.h"
#include "framework/dragdrop/play_audio_behaviour.h"
#include "framework/dragdrop/scale_up_down_behaviour.h"
#include "framework/dragdrop/tween_to_transform_on_drop_behaviour.h"
#include "framework/dragdrop/wobble_over_target_behaviour.h"
#include "framework/scene/scene_audio.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/dragdrop/dragdrop_test_support.h"

namespace pb {
namespace {

using Lines = std::vector<std::string>;

// Items are 100 x 100 at the origin unless moved; target Box (200 x 200)
// stands at (400, 0).
class BehaviourScene : public test::DragDropScene {
 public:
  // A pickable object with a sprite at sorting order 7; the caller adds its
  // reactions, then `Finish` makes it an item.
  GameObject* Bare(const std::string& name, Vector2 at = {0, 0}) {
    GameObject* object = engine.CreateObject(name);
    object->tag = "Draggable";
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<BoxCollider2D>()->size = {100, 100};
    // Order 7 differs from both the default and the 99 used while carrying, so a restored order
    // can be recognised.
    object->AddComponent<SpriteRenderer>()->sortingOrder = 7;
    return object;
  }
  // Comes after the reactions have been added. Sets no eventsDelegate, so these items report to no
  // subscriber of their own.
  Draggable::DraggableItem* Finish(GameObject* object) {
    auto* item = object->AddComponent<Draggable::DraggableItem>();
    item->canBeDroppedOnTypes = {"Box"};
    manager->items.emplace_back(item);
    return item;
  }
  // Picked at `from` and carried to `to`, finger still down.
  void Carry(Vector2 from, Vector2 to) {
    // The two short moves take the touch beyond a tap and start the drag; the jump to the end is
    // then an ordinary carrying move. The caller has to call End, or the touch stays down.
    Begin(from);
    Move(from + Vector2{20, 0});
    Move(from + Vector2{40, 0});
    Move(to);
  }
  static SpriteRenderer& Sprite(GameObject* o) { return *o->GetComponent<SpriteRenderer>(); }
  static Vector3 At(GameObject* o) { return o->transform().position(); }
  // Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, so 0.45 s gives 27 steps
  // even if the product falls just below 27.
  void Seconds(double s) { Idle(int(s * 60 + 0.5)); }
};

// ---- MoveAroundBehaviour ---------------------------------------------------------

TEST_F(BehaviourScene, PickedUpDuringTheFlightHomeStaysUnderTheFinger) {
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  Finish(a);
  Drag({0, 0}, {300, 300});
  // The flight takes 0.5 s, so after 0.2 s the item is somewhere between the release point and
  // home. The two assertions below make sure of that before the pick relies on it.
  Seconds(0.2);  // flying home
  const Vector3 midway = At(a);
  ASSERT_GT(midway.x, 10);
  ASSERT_LT(midway.x, 290);

  Carry(midway.xy(), {-300, 0});
  // Longer than what was left of the first flight, which would pull the item away from the finger
  // if the pick hadn't stopped it.
  Seconds(1);
  EXPECT_EQ(At(a), (Vector3{-300, 0, 0}));
  EXPECT_EQ(Sprite(a).sortingOrder, 99);
  EXPECT_EQ(Sprite(a).sortingLayerName, "OverAll");

  End({-300, 0});
  // The second flight takes its full half second again: at 0.45 s the item is still under way and
  // drawn in front, and at 0.55 s it is home with its old order and layer. Home is still the
  // origin, not the point in mid-air where it was picked up.
  Seconds(0.45);
  EXPECT_NE(At(a), (Vector3{0, 0, 0}));
  EXPECT_EQ(Sprite(a).sortingOrder, 99);
  Seconds(0.1);
  EXPECT_EQ(At(a), (Vector3{0, 0, 0}));
  EXPECT_EQ(Sprite(a).sortingOrder, 7);
  EXPECT_EQ(Sprite(a).sortingLayerName, "Default");
}

TEST_F(BehaviourScene, CarriedScaleIsUniformFromXAndHomeScaleToo) {
  GameObject* a = Bare("A");
  a->transform().SetLocalScale({2, 1, 1});
  a->AddComponent<MoveAroundBehaviour>()->scale = 1.5f;
  Finish(a);
  Carry({0, 0}, {-300, 0});
  // The x scale of 2 times 1.5 gives 3 on all three axes, although y and z started at 1.
  EXPECT_EQ(a->transform().localScale(), (Vector3{3, 3, 3}));
  End({-300, 0});
  // Read right after the release, so the scale goes back at once and doesn't wait for the flight.
  // It too is built from x alone.
  EXPECT_EQ(a->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(BehaviourScene, RightDropGoesBackBehindAfterTheOrderDelay) {
  AddTarget("Box", {400, 0});
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>()->returnToOrderDelay = 0.3f;
  Finish(a);
  Drag({0, 0}, {400, 0});
  // The order delay of 0.3 s lies between the two samples at 0.25 s and 0.35 s.
  Seconds(0.25);
  EXPECT_EQ(Sprite(a).sortingOrder, 99);
  Seconds(0.1);
  EXPECT_EQ(Sprite(a).sortingOrder, 7);
  EXPECT_EQ(Sprite(a).sortingLayerName, "Default");
  EXPECT_EQ(At(a), (Vector3{400, 0, 0}));
}

TEST_F(BehaviourScene, WithoutReturnAnOffTargetDropStaysInFront) {
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>()->returnToStartPosition = false;
  Finish(a);
  Drag({0, 0}, {-300, 0});
  Seconds(1);
  EXPECT_EQ(At(a), (Vector3{-300, 0, 0}));
  // The old order comes back together with the flight home, so without a flight the item keeps its
  // carrying order and layer.
  EXPECT_EQ(Sprite(a).sortingOrder, 99);
  EXPECT_EQ(Sprite(a).sortingLayerName, "OverAll");
}

TEST_F(BehaviourScene, LaterReactionWinsTheScaleAtDragStart) {
  // With the move reaction first, it sets 1 * 2 and the scale reaction then overwrites that with 1
  // * 1.2. The other way round the item has already grown to 1.2 when the move reaction takes its
  // start scale, which gives 1.2 * 2 = 2.4.
  struct Case {
    bool moveFirst;
    Vector3 carried;
  } cases[] = {{true, {1.2f, 1.2f, 1.2f}},
               // The move reaction takes its start scale again at the first
               // pick, after the reaction before it has grown the item.
               {false, {2.4f, 2.4f, 2.4f}}};
  for (const auto& c : cases) {
    GameObject* a = Bare(c.moveFirst ? "MoveFirst" : "ScaleFirst", {0, 300});
    if (c.moveFirst) a->AddComponent<MoveAroundBehaviour>()->scale = 2;
    a->AddComponent<ScaleUpDownBehaviour>();
    if (!c.moveFirst) a->AddComponent<MoveAroundBehaviour>()->scale = 2;
    Finish(a)->isFollowableByCamera = false;
    Carry({0, 300}, {-300, 300});
    EXPECT_NEAR(a->transform().localScale().x, c.carried.x, 1e-5f) << a->name;
    EXPECT_NEAR(a->transform().localScale().z, c.carried.z, 1e-5f) << a->name;
    End({-300, 300});
    // Both rounds use the same spot, and the earlier item in the list wins a pick, so the first
    // object has to be gone before the second is touched.
    engine.Destroy(a);
    Seconds(1);
  }
}

// ---- other reactions ---------------------------------------------------------------

TEST_F(BehaviourScene, WobbleRunsOnlyOverAnAcceptingTarget) {
  AddTarget("Box", {400, 0});
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  auto* wobble = a->AddComponent<WobbleOverTargetBehaviour>();
  Finish(a);
  Carry({0, 0}, {400, 0});
  // The target is looked up before the item has jumped, so the long move to the box doesn't count
  // as being over it yet. This short second move does.
  Move({410, 0});  // over the target now
  EXPECT_TRUE(wobble->wobbleRunning);
  Seconds(0.2);
  // While it wobbles the item is enlarged and partly transparent.
  EXPECT_GT(a->transform().localScale().x, 1.2f);
  EXPECT_LT(Sprite(a).opacity(), 1.0f);

  Move({-300, 0});  // probed over the target still: the item jumps first
  Move({-310, 0});
  EXPECT_FALSE(wobble->wobbleRunning);
  // Leaving the target resets the scale at once, whereas the opacity takes time to fade back: it
  // is still below 1 here and full after another 0.45 s.
  EXPECT_EQ(a->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_LT(Sprite(a).opacity(), 1.0f);
  Seconds(0.45);
  EXPECT_FLOAT_EQ(Sprite(a).opacity(), 1.0f);
  End({-310, 0});
}

TEST_F(BehaviourScene, ShadowFadesWhileCarried) {
  GameObject* shadow = engine.CreateObject("Shadow");
  shadow->AddComponent<SpriteRenderer>();
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  a->AddComponent<HideShadowBehaviour>()->shadowObject = shadow;
  Finish(a);
  Carry({0, 0}, {-300, 0});
  Seconds(0.5);
  // The fade follows the carry, not the drop: the shadow is gone while the finger is still down
  // and returns after a release off target.
  EXPECT_FLOAT_EQ(Sprite(shadow).opacity(), 0);
  End({-300, 0});
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Sprite(shadow).opacity(), 1);
}

TEST_F(BehaviourScene, RightDropGlidesOntoTheTweenTarget) {
  AddTarget("Box", {400, 0});
  GameObject* parent = engine.CreateObject("Shelf");
  parent->transform().SetEulerAngles({0, 0, 30});
  GameObject* spot = engine.CreateObject("Spot", parent);
  spot->transform().SetPosition({450, 50, 0});
  spot->transform().SetLocalScale({0.5f, 0.5f, 1});
  // Under a parent turned by 30 this makes 40 in world terms. The item is expected to end at 10,
  // which tells the spot's own angle from its world angle.
  spot->transform().SetLocalEulerAngles({0, 0, 10});
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  a->AddComponent<TweenToTransformOnDropBehaviour>()->tweenTarget = spot;
  Finish(a);
  Drag({0, 0}, {400, 0});
  // Gives the glide time to finish. The spot lies away from the drop point at (400, 0), so
  // reaching it can't be mistaken for staying put.
  Seconds(0.6);
  EXPECT_NEAR(At(a).x, 450, 1e-2f);
  EXPECT_NEAR(At(a).y, 50, 1e-2f);
  EXPECT_NEAR(a->transform().localScale().x, 0.5f, 1e-4f);
  // The target's own angles, taken as world angles.
  EXPECT_NEAR(a->transform().eulerAngles().z, 10, 1e-2f);
}

// Stands in for the scene's audio and notes each RunAudio call as "name@delay"; the other calls do
// nothing.
class FakeAudio : public Component, public ISceneAudio {
  PB_COMPONENT(FakeAudio, Component)
 public:
  Lines played;
  void PlaySoundEffect(int, float, bool) override {}
  void StopSoundEffect(int) override {}
  void FadeAllSoundEffectsOut() override {}
  void StopBackgroundMusic(float) override {}
  void RunAudio(const std::string& name, float delay, bool) override {
    // std::to_string(0.5f) is "0.500000", of which the first three characters, "0.5", are kept.
    played.push_back(name + "@" + std::to_string(delay).substr(0, 3));
  }

 protected:
  // Registers on waking and unregisters on destruction, so the registration lasts as long as the
  // component and tests need no setup call.
  void Awake() override { SceneAudio::Register(this); }
  void OnDestroy() override { SceneAudio::Unregister(this); }
};

TEST_F(BehaviourScene, SoundsByNameAndTheOneTargetLimit) {
  auto* audio = engine.CreateObject("Audio")->AddComponent<FakeAudio>();
  AddTarget("Box", {400, 0});
  // Crate takes the default target name "Box", so the item accepts it. The two targets differ in
  // their object names, and that is what limitTargetName is compared with.
  AddTarget("Crate", {-400, 0});
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  auto* sounds = a->AddComponent<PlayAudioBehaviour>();
  sounds->audioOnPick = "pick";
  sounds->audioOnCompatible = "right";
  sounds->audioOnCompatbileDelay = 0.5f;
  sounds->audioOnNotTarget = "miss";
  sounds->limitStateToOneTarget = true;
  sounds->limitTargetName = "Box";
  auto* item = Finish(a);

  Drag({0, 0}, {0, 300});
  // Waits for the flight home, because the next drag picks the item up at the origin.
  Seconds(0.6);
  Drag({0, 0}, {-400, 0});  // accepted, but not the limit's target
  // A right drop locks the item, and a locked item can't be picked, so it is unlocked before the
  // next drag.
  item->SetIsLocked(false);
  Drag({-400, 0}, {400, 0});
  // Three picks and two endings: the first drag misses, the second ends on the Crate and stays
  // silent because of the limit, and the third ends on the Box with its delay of 0.5.
  EXPECT_EQ(audio->played, (Lines{"pick@0.0", "miss@0.0", "pick@0.0", "pick@0.0", "right@0.5"}));
  // Destroying the object runs OnDestroy, which takes the fake out of SceneAudio before the test
  // ends.
  engine.Destroy(audio->gameObject());
  Idle(1);
}

TEST_F(BehaviourScene, TargetAnimationHidesTheSpriteAndReportsAMissingAnimatorOnce) {
  test::LogCapture log;
  auto* box = AddTarget("Box", {400, 0});
  auto data = std::make_shared<AnimatorData>();
  data->states.push_back({"Open", 1, false, "", {}});
  box->gameObject()->AddComponent<Animator>()->SetData(data);
  // Gets the target name "Crate", so the item has to list both types below to be accepted here
  // too.
  AddTarget("Crate", {-400, 0}, "Crate");
  GameObject* a = Bare("A");
  a->AddComponent<MoveAroundBehaviour>();
  auto* anim = a->AddComponent<ActivateAnimationOnTargetBehaviour>();
  anim->animationNameOnDropCompatible = "Open";
  anim->hideOriginal = true;
  auto* item = Finish(a);
  item->canBeDroppedOnTypes = {"Box", "Crate"};

  Drag({0, 0}, {400, 0});
  EXPECT_EQ(box->GetComponent<Animator>()->currentState(), "Open");
  // Hidden by the colour's alpha; the sprite's object stays, so the item can be picked up again.
  EXPECT_FLOAT_EQ(Sprite(a).color().a, 0);

  // The crate has no animator: told once, the rest goes on.
  item->SetIsLocked(false);
  Drag({400, 0}, {-400, 0});
  item->SetIsLocked(false);
  Drag({-400, 0}, {400, 0});
  item->SetIsLocked(false);
  // The second drop on the crate is what tests the "once": it must not add another report.
  Drag({400, 0}, {-400, 0});
  int reports = 0;
  for (const auto& line : log.lines)
    reports += line.find("Crate has no animator") != std::string::npos;
  EXPECT_EQ(reports, 1);

  // Limited to targets named "Crate": the box hides nothing.
  anim->limitStateJustForTarget = true;
  anim->limitStateJustForTargetName = "Crate";
  // The earlier drop left the sprite invisible, so it is made opaque again to show whether the
  // next one hides it.
  Sprite(a).SetColor(Color::white());
  item->SetIsLocked(false);
  Drag({-400, 0}, {400, 0});
  // The limit concerns this reaction alone: the box still accepts the item and locks it.
  EXPECT_TRUE(item->IsLocked());
  EXPECT_FLOAT_EQ(Sprite(a).color().a, 1);
}

TEST_F(BehaviourScene, SelfAnimationPlaysAnimatorStates) {
  test::LogCapture log;
  AddTarget("Box", {400, 0});
  GameObject* a = Bare("A");
  auto data = std::make_shared<AnimatorData>();
  // The three states differ in name alone, so currentState tells which hook ran last.
  for (const char* s : {"Pick", "Happy", "Sad"}) data->states.push_back({s, 1, false, "", {}});
  auto* animator = a->AddComponent<Animator>();
  animator->SetData(data);
  a->AddComponent<MoveAroundBehaviour>();
  auto* self = a->AddComponent<ActiveAnimationOnSelfBehaviour>();
  self->animationOnDragStart = "Pick";
  self->animationOnDropCompatible = "Happy";
  self->animationOnDropNotCompatible = "Sad";
  auto* item = Finish(a);

  Carry({0, 0}, {-300, 0});
  EXPECT_EQ(animator->currentState(), "Pick");
  End({-300, 0});
  // A release over no target at all also plays the "not compatible" animation.
  EXPECT_EQ(animator->currentState(), "Sad");
  // Lets the item fly home first, since the next drag starts at the origin.
  Seconds(0.6);
  Drag({0, 0}, {400, 0});
  EXPECT_EQ(animator->currentState(), "Happy");

  // Through a skeleton the item lacks: told, and the animator is left alone.
  self->useSkeleton = true;
  item->SetIsLocked(false);
  Drag({400, 0}, {-300, 0});
  // With the skeleton switched on, neither the pick nor the miss may reach the animator, which
  // would otherwise show "Pick" or "Sad".
  EXPECT_EQ(animator->currentState(), "Happy");
  EXPECT_TRUE(log.Contains("no skeletal animation"));
}

}  // namespace
}  // namespace pb
