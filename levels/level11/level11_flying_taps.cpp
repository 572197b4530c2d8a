#include "levels/level11/level11_flying_taps.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level11FlyingTap::Awake() { _press.Attach(*gameObject(), this, touchPriority()); }

void Level11Stone::OnPress() {
  if (auto* d = eventsDelegate.get()) d->Level11StoneWasPressed(*this);
}

void Level11Item::Awake() {
  Level11FlyingTap::Awake();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void Level11Item::PlayIdle() { PlaySequence(_skeletonAnimation.get(), {"idle"}, true); }

// The report comes first, so the manager's reaction is under way before the
// item's own sound starts.
void Level11Item::OnPress() {
  Ref<Level11Item> self(this);
  if (auto* d = eventsDelegate.get()) d->Level11ItemWasPressed(*this);
  if (!self) return;
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(clipIDWhenPressed, kPressedVolume, false);
}

}  // namespace pb
