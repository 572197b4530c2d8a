/*
 * Reports presses to a delegate and, for an enchantment number, plays the new part's appearance
 * followed by the idle that belongs to it.
 */
#include "levels/level09/level9_broom.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "narration/narrator/track_sequence.h"

namespace pb {
namespace {

struct BroomPart {
  const char* appears;
  const char* idle;
};

// The row is the number given to PlayMagic: 1 plays "hindsight_appears", then "idle_3".
constexpr BroomPart kBroomParts[Level9Broom::kParts] = {
    {"seat_appears", "idle_2"},
    {"hindsight_appears", "idle_3"},
    {"joystick_appears", "idle_complete"},
};

}  // namespace

void Level9Broom::Awake() {
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void Level9Broom::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (auto* d = eventsDelegate.get()) d->Level9BroomWasPressed();
}

void Level9Broom::PlayMagic(int magic) {
  // Checked before the table is read, since a number outside 0 to 2 would index past it.
  if (magic < 0 || magic >= kParts) return;
  PlayMagic(kBroomParts[magic].appears, kBroomParts[magic].idle);
}

void Level9Broom::PlayMagic(const std::string& magic, const std::string& idle) {
  PlaySequence(_skeletonAnimation.get(), {magic.c_str(), idle.c_str()}, true);
}

}  // namespace pb
