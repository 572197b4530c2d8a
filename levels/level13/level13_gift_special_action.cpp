/*
 * Gives some presents a show of their own when Level13Gift passes on a tap. The dragon and the
 * butterfly share one course: the creature is placed at the present and drawn just behind it,
 * follows a path in local space, and comes to the front after half a second. A busy flag covers
 * the whole flight, so taps during it start nothing. The star bottle only plays its particle
 * effect.
 */
#include "levels/level13/level13_gift_special_action.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

namespace {

constexpr float kToFrontAfter = 0.5f;
constexpr int kFrontOrder = 90;
constexpr float kDragonGrowSeconds = 0.57f;

// The creature starts at the present, drawn just behind it, idling.
void LaunchFrom(GameObject& present, GameObject& creature) {
  creature.transform().SetLocalPosition({0, 0, 0});
  auto* own = present.GetComponent<Renderer>();
  // Both renderers are needed to place the creature behind the present; if one is missing, its
  // drawing order is left alone. The layer is copied too, as orders compare only within one
  // sorting layer.
  if (auto* r = creature.GetComponent<Renderer>(); r && own) {
    r->sortingLayerName = own->sortingLayerName;
    r->sortingOrder = own->sortingOrder - 1;
  }
  PlaySequence(creature.GetComponent<SkeletonAnimation>(), {"idle"}, true);
}

void Fly(GameObject& creature, const Level13GiftFlight& flight) {
  // The points are local, so one table serves wherever the present lies in the pile.
  tween::moveAlongPath(&creature, flight.path)
      .time(flight.seconds)
      .ease(Ease::Linear)
      .local()
      .fromCurrentPosition(false)
      .start();
}

// Takes a pointer and accepts null, since the creature is looked up again after a wait and may be
// gone by then.
void ToFront(GameObject* creature) {
  if (auto* r = creature ? creature->GetComponent<Renderer>() : nullptr) r->sortingOrder = kFrontOrder;
}

}  // namespace

// ----------------------------------------------------------------- dragon

void Level13GiftOrangeSpecialAction::Describe(ClassBuilder<Level13GiftOrangeSpecialAction>& c) {
  c.routine("Fly", &Level13GiftOrangeSpecialAction::Fly);
}

const Level13GiftFlight& Level13GiftOrangeSpecialAction::DragonFlight() {
  // Built on the first call and kept for the whole run, so a routine may hold the reference across
  // its waits.
  static const Level13GiftFlight flight{
      5, {{-100, 100, 0}, {-300, 100, 0}, {-700, -50, 0}, {-1100, 70, 0}, {-1500, -50, 0},
          {-2000, 70, 0}, {-2400, -50, 0}}};
  return flight;
}

void Level13GiftOrangeSpecialAction::Awake() {
  // Zero scale hides the dragon until a tap; Fly grows it and sets it back to zero at the end.
  if (dragon) dragon->transform().SetLocalScale({0, 0, 0});
}

void Level13GiftOrangeSpecialAction::PlayPressed() {
  // A second flight would put the dragon back at the present and run another path tween against
  // the first.
  if (_isBusy) return;
  if (!dragon) {
    Log::Warning("[Level13GiftOrangeSpecialAction] no dragon: its flight is left out.");
    return;
  }
  StartRoutine("Fly");
}

Routine Level13GiftOrangeSpecialAction::Fly() {
  // Set before the first wait, so a tap arriving during the flight already finds it.
  _isBusy = true;
  LaunchFrom(*gameObject(), *dragon);
  tween::scaleTo(dragon.get(), {1, 1, 1}).time(kDragonGrowSeconds).start();
  pb::Fly(*dragon, DragonFlight());
  co_await wait(kToFrontAfter);
  ToFront(dragon.get());
  // The two waits add up to the flight: 0.5 s and then 4.5 s make the path's 5 s. If the path gets
  // a new duration this follows, as long as it is not shorter than kToFrontAfter.
  co_await wait(DragonFlight().seconds - kToFrontAfter);
  _isBusy = false;
  // Checked again because the dragon may have been destroyed during the waits.
  if (dragon) dragon->transform().SetLocalScale({0, 0, 0});
}

// -------------------------------------------------------------- butterfly

void Level13GiftPouchSpecialAction::Describe(ClassBuilder<Level13GiftPouchSpecialAction>& c) {
  c.routine("Fly", &Level13GiftPouchSpecialAction::Fly);
}

const Level13GiftFlight& Level13GiftPouchSpecialAction::ButterflyFlightFrom(Vector3 pouchAt) {
  // The names tell where the pouch lies, not where the butterfly goes: upRight ends at (-1700,
  // -1800), far down and to the left of the pouch.
  static const Level13GiftFlight upRight{
      9,
      {{-100, 100, 0},   {-210, 117, 0},   {-258, 55, 0},    {-236, 26, 0},    {-98, -82, 0},
       {93, -62, 0},     {163, 78, 0},     {96, 303, 0},     {-103, 418, 0},   {-359, 362, 0},
       {-544, 78, 0},    {-488, -107, 0},  {-656, -326, 0},  {-923, -393, 0},  {-1103, -191, 0},
       {-1055, 132, 0},  {-1325, 250, 0},  {-1450, -30, 0},  {-1162, -289, 0}, {-884, -238, 0},
       {-407, -322, 0},  {-415, -656, 0},  {-758, -563, 0},  {-1131, -524, 0}, {-1285, -813, 0},
       {-1000, -1000, 0}, {-1262, -1402, 0}, {-1700, -1800, 0}}};
  static const Level13GiftFlight upLeft{
      7,
      {{-100, 100, 0}, {-10, 264, 0}, {201, 267, 0}, {378, 145, 0}, {297, -67, 0},
       {539, -160, 0}, {588, 140, 0}, {366, 382, 0}, {148, 284, 0}, {121, -60, 0},
       {-275, 5, 0},   {-583, -103, 0}, {-838, -7, 0}, {-1218, -5, 0}}};
  static const Level13GiftFlight downLeft{
      7,
      {{-100, 100, 0}, {-10, 264, 0}, {201, 267, 0}, {378, 145, 0}, {297, -67, 0},
       {539, -160, 0}, {588, 140, 0}, {366, 382, 0}, {148, 284, 0}, {-50, -25, 0},
       {-392, 55, 0},  {-349, 308, 0}, {-158, 294, 0}, {-168, 23, 0}, {-284, -363, 0},
       {-247, -955, 0}}};
  static const Level13GiftFlight downRight{
      7,
      {{-100, 100, 0}, {-10, 264, 0}, {201, 267, 0}, {328, 375, 0}, {225, 498, 0},
       {40, 428, 0},   {-56, 264, 0}, {16, 114, 0},  {56, -115, 0}, {-157, -171, 0},
       {-298, 19, 0},  {-38, 133, 0}, {172, -22, 0}, {441, 120, 0}, {828, -64, 0},
       {1168, -94, 0}}};
  // Zero counts as up and as right, so a pouch at (0, 0) takes upRight and its 9 s, while one at
  // (-200, 150) takes upLeft and its 7 s.
  if (pouchAt.y >= 0) return pouchAt.x >= 0 ? upRight : upLeft;
  return pouchAt.x >= 0 ? downRight : downLeft;
}

void Level13GiftPouchSpecialAction::PlayPressed() {
  Log::Info("pouch pressed");
  if (_isBusy) return;
  if (!butterfly) {
    Log::Warning("[Level13GiftPouchSpecialAction] no butterfly: its flight is left out.");
    return;
  }
  StartRoutine("Fly");
}

Routine Level13GiftPouchSpecialAction::Fly() {
  _isBusy = true;
  // The path is chosen once, from where the pouch lies at launch. The reference points to a static
  // table and stays valid through the waits.
  const Level13GiftFlight& flight = ButterflyFlightFrom(transform().position());
  LaunchFrom(*gameObject(), *butterfly);
  pb::Fly(*butterfly, flight);
  co_await wait(kToFrontAfter);
  ToFront(butterfly.get());
  co_await wait(flight.seconds - kToFrontAfter);
  // Nothing hides the butterfly here, so it rests at the last point of its path until the next tap
  // makes LaunchFrom bring it back to the pouch.
  _isBusy = false;
}

// ------------------------------------------------------------ star bottle

void Level13GiftStarBottleSpecialAction::PlayPressed() {
  // There is no busy flag here: each tap calls Play again, even while stars are still flying.
  if (effect) effect->Play();
}

}  // namespace pb
