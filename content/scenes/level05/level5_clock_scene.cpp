/*
 * Builds the clock and all that belongs to it, and stores the results in the Level5Manager.
 * Positions on the face derive from kClockCentre, so the clock moves as a whole when that value
 * changes. Hands come in pairs, one that can be grabbed and one that serves as a hint. The index k
 * ties the number part together: number k gets the collider of place k as its target and starts
 * from its own entry in kHomes.
 */
#include <cmath>
#include <string>

#include "content/scenes/level05/level5_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level05/level5_clock.h"
#include "levels/level05/level5_draggable_number.h"
#include "levels/level05/level5_manager.h"
#include "narration/text/simple_audio_animation_callback.h"
#include "narration/text/text_bubble_handler.h"

namespace pb::level5 {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr Vector2 kFaceSize{700, 700};
// With a face radius of 350, the places of 80 by 80 centred at 270 stay inside the rim: even a
// corner reaches at most about 327.
constexpr float kPlaceRadius = 270;
constexpr Vector2 kPlaceSize{80, 80};
constexpr Vector2 kNumberSize{120, 120};
constexpr int kNumberOrder = 30;
// The homes of numbers 1 to 12, in two columns on each side of the clock.
constexpr Vector2 kHomes[12] = {{-700, 330},  {700, -420},  {-880, 80},   {880, 330},
                                {-700, -170}, {880, -170},  {-880, -420}, {700, 80},
                                {-880, 330},  {700, 330},   {-700, -420}, {880, 80}};

// A hand drawn from the centre along `heading`, turning with its object.
GameObject* Hand(Engine& e, const char* name, GameObject* clock, const char* sprite, Vector2 heading,
                 float length, float width, int order, bool hint) {
  // The object sits on the clock's centre and the picture hangs from it, so turning the object
  // swings the hand around the centre. With heading (0, -1) and length 290, the picture is centred
  // at (0, -145) and reaches from the centre to 290 below it.
  GameObject* hand = e.CreateObject(name, clock);
  hand->transform().SetLocalPosition({0, 0, 0});
  PlaceSprite(e, std::string(name) + "Picture", sprite, {}, {width, length}, order, hand)
      ->gameObject()
      ->transform()
      .SetLocalPosition({heading.x * length / 2, heading.y * length / 2, 0});
  if (hint) {
    hand->AddComponent<Level5ClockHandHint>();
    // Where the finger takes the hand to: its tip, once the hint has turned it.
    GameObject* tip = e.CreateObject("Tip", hand);
    // At nine tenths of the length: 261 from the centre for the long hand.
    tip->transform().SetLocalPosition({heading.x * length * 0.9f, heading.y * length * 0.9f, 0});
  } else {
    hand->AddComponent<Level5ClockHand>()->initialHeading = {heading.x, heading.y, 0};
    auto* box = hand->AddComponent<BoxCollider2D>();
    // The extra 50 makes a narrow hand easier to grab: 86 instead of 36 for the long one. Box and
    // picture are not rotated to fit the heading, so `heading` must run along the y axis. Hint
    // hands get no box.
    box->size = {width + 50, length};
    box->offset = heading * (length / 2);
  }
  return hand;
}

GameObject* Number(Engine& e, int k, Collider2D* place, GameObject* holder) {
  const std::string name = "Number" + std::to_string(k);
  // k counts from 1 to 12 and the array from 0, so any other k would read outside it.
  const Vector2 home = kHomes[k - 1];
  GameObject* o;
  if (k == 8) {
    // The talking eight: a skeleton with its line's subtitle.
    o = e.CreateObject(name, holder);
    o->transform().SetPosition(home);
    AddSkeleton(o, "Level5/Animations/number_8", "idle", kNumberOrder);
  } else {
    std::string sprite = "Level5/Images/number_" + std::to_string(k);
    o = PlaceSprite(e, name, sprite.c_str(), home, kNumberSize, kNumberOrder, holder)->gameObject();
  }
  o->AddComponent<BoxCollider2D>()->size = kNumberSize;
  auto* number = o->AddComponent<Level5DraggableNumber>();
  number->targetCollider = place;
  // A number of 120 shrinks to 72 and so fits a place of 80.
  number->targetScale = 0.6f;
  return o;
}

}  // namespace

void BuildClockAndNumbers(Engine& e, GameObject* ui, GameObject* phase2, Level5Manager& m) {
  // ---- the clock ----
  GameObject* clock = e.CreateObject("Clock");
  clock->transform().SetPosition(kClockCentre);
  AddSkeleton(clock, "Level5/Animations/clock", "idle", 8);
  clock->AddComponent<BoxCollider2D>()->size = kFaceSize;
  // The picture extends 30 beyond the clock's box on each side and is drawn one step above the
  // clock's skeleton.
  PlaceSprite(e, "Face", "Level5/Images/clock_face", kClockCentre, kFaceSize + Vector2{60, 60}, 9,
              clock);
  auto* c = clock->AddComponent<Level5Clock>();
  // At rotation 0 the long hand points at 6 and the short one at 12, so every
  // time asks for both.
  c->handLong = Hand(e, "HandLong", clock, "Level5/Images/hand_long", {0, -1}, 290, 36, 22, false);
  c->handShort = Hand(e, "HandShort", clock, "Level5/Images/hand_short", {0, 1}, 190, 48, 21, false);
  c->handLongHint =
      Hand(e, "HandLongHint", clock, "Level5/Images/hand_long", {0, -1}, 290, 36, 20, true);
  c->handShortHint =
      Hand(e, "HandShortHint", clock, "Level5/Images/hand_short", {0, 1}, 190, 48, 19, true);
  m.clock = clock;

  // Hour h: the long hand at 12 (180 degrees), the short one turned
  // clockwise from 12 by h twelfths.
  for (int k = 0; k < 10; ++k) {
    // Both enums must keep these ten entries consecutive and in hour order, because the values are
    // made by adding k. Angles grow counterclockwise, so the hour is subtracted: h = 3 gives 360 -
    // 90 = 270, a quarter turn clockwise.
    const int h = k + 1;
    m.hours.push_back({.instruction = A(int(A::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_1) + k),
                       .text = T(int(T::LEVEL5_SCREEN_2_TASK_1_TIME_ONLY) + k),
                       .longHandAngle = 180,
                       .shortHandAngle = float((360 - 30 * h) % 360)});
  }

  // ---- the places on the face, laid out for the holder's place in phase 2 ----
  GameObject* targets = e.CreateObject("NumberTargets");
  const Vector2 holderAt = kClockCentre + m._numberTargetsOffsetFromClock.xy();
  targets->transform().SetPosition(holderAt);
  std::vector<Collider2D*> places;
  for (int k = 1; k <= 12; ++k) {
    GameObject* place = e.CreateObject("Target" + std::to_string(k), targets);
    const float a = float(k) * 30 * 3.14159265f / 180;
    // Sine for x and cosine for y put angle 0 at the top and run clockwise: k = 3 gives 90
    // degrees, 270 to the right of the centre.
    const Vector2 onFace = kClockCentre + Vector2{std::sin(a), std::cos(a)} * kPlaceRadius;
    // Subtracting the holder's position cancels the offset, so the places lie on the face while
    // the holder stays where it was put above.
    place->transform().SetLocalPosition({onFace.x - holderAt.x, onFace.y - holderAt.y, 0});
    auto* box = place->AddComponent<BoxCollider2D>();
    box->size = kPlaceSize;
    places.push_back(box);
  }
  m.numberTargets = targets;

  // ---- the twelve numbers ----
  for (int k = 1; k <= 12; ++k) {
    GameObject* number = Number(e, k, places[size_t(k - 1)], phase2);
    if (k == 8) {
      OwnBubble(e, number, ui, {0, 200, 0});
      number->AddComponent<SimpleAudioAnimationCallback>()->audioAnimationDataList = {
          {A::LEVEL5_DIALOG_NUMBER_8, {T::LEVEL5_NUMBER_8, {}, "", ""}}};
    }
    // Added in counting order, so entry k - 1 is number k.
    m.draggableNumbers.emplace_back(number);
  }
  GameObject* magic = e.CreateObject("NumbersMagicEffect");
  auto* sparkle = magic->AddComponent<ParticleSystem>();
  sparkle->startColor = {1, 0.95f, 0.5f, 1};
  sparkle->startSpeed = 60;
  sparkle->startSize = 10;
  sparkle->emissionRate = 30;
  sparkle->playOnAwake = false;
  m.numbersMagicEffect = sparkle;
}

}  // namespace pb::level5
