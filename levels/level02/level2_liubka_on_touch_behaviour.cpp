#include "levels/level02/level2_liubka_on_touch_behaviour.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "levels/level02/level2_skeleton_play.h"

namespace pb {

void LiubkaOnTouchBehaviour::OnTouch(Vector2) {
  SkeletonAnimation* skeleton = liubkaOnBed.get();
  const std::string current = level2::CurrentAnimation(skeleton);
  if (current == "idle") {
    const char* first = Random::Range(0, 10) >= kWaveFrom ? "waving" : "laugh";
    level2::PlaySequence(skeleton, {first, "idle"}, true);
  } else if (current == "idle_stick") {
    level2::PlaySequence(skeleton, {"laugh_stick", "idle_stick"}, true);
  }
}

}  // namespace pb
