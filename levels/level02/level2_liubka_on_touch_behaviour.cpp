/*
 * Picks the reply from the animation now playing: only the two idles react, so a tap during
 * another animation changes nothing.
 */
#include "levels/level02/level2_liubka_on_touch_behaviour.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void LiubkaOnTouchBehaviour::OnTouch(Vector2) {
  SkeletonAnimation* skeleton = liubkaOnBed.get();
  const std::string current = CurrentAnimation(skeleton);
  if (current == "idle") {
    // Draws 8 and 9 wave, 0 to 7 laugh.
    const char* first = Random::Range(0, 10) >= kWaveFrom ? "waving" : "laugh";
    PlaySequence(skeleton, {first, "idle"}, true);
  } else if (current == "idle_stick") {
    PlaySequence(skeleton, {"laugh_stick", "idle_stick"}, true);
  }
}

}  // namespace pb
