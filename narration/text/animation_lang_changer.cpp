/*
 * Exchanges skeleton data when the language changes while carrying over what is playing.
 * OnUpdateLang finds the asset for the index, takes a Snapshot of the tracks, swaps the data, puts
 * the playback settings back and hands the snapshot to Restore. The snapshot holds copied names
 * and numbers rather than pointers to track entries, so it does not depend on the old entries
 * staying alive.
 */
#include "narration/text/animation_lang_changer.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "framework/scene/persisted_settings.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/lang_manager.h"

namespace pb {

// One empty asset per language, two with the present table; an entry left empty makes LangEntry
// return null and the swap is skipped.
AnimationLangChanger::AnimationLangChanger() : data(LangManager::langList().size()) {}

std::vector<AnimationProperties> AnimationLangChanger::Snapshot(SkeletonAnimation& animation) {
  std::vector<AnimationProperties> tracks;
  AnimationState* state = animation.state();
  if (!state) return tracks;
  for (int i = 0; i < state->trackCount(); ++i) {
    const TrackEntry* current = state->GetCurrent(i);
    // An idle track leaves no record, and trackIndex keeps the others on their own numbers.
    if (!current) continue;
    AnimationProperties head;
    head.trackIndex = i;
    head.name = current->animationName();
    head.loop = current->loop;
    head.delay = current->delay;
    head.time = current->trackTime;
    // A finished one-shot comes back at its end, not beyond.
    if (!current->loop && current->trackTime > current->animationEnd())
      head.time = current->animationEnd();
    // link points at the slot for the next record. With A playing and B and C queued, it moves
    // from A's next to B's next to C's next, so the chain keeps the queue order.
    std::shared_ptr<AnimationProperties>* link = &head.next;
    for (const TrackEntry* queued = current->next(); queued; queued = queued->next()) {
      auto record = std::make_shared<AnimationProperties>();
      record->trackIndex = i;
      record->name = queued->animationName();
      record->loop = queued->loop;
      record->delay = queued->delay;
      *link = record;
      link = &record->next;
    }
    tracks.push_back(std::move(head));
  }
  return tracks;
}

void AnimationLangChanger::Restore(SkeletonAnimation& animation,
                                   const std::vector<AnimationProperties>& tracks) {
  AnimationState* state = animation.state();
  if (!state) return;
  auto missing = [&](const std::string& animName) {
    if (animation.HasAnimation(animName)) return false;
    Log::Warning("AnimationLangChanger: the new skeleton data has no animation \"" + animName +
                 "\"; skipped.");
    return true;
  };
  for (const AnimationProperties& head : tracks) {
    bool headSet = false;
    if (!missing(head.name)) {
      if (TrackEntry* entry = state->SetAnimation(head.trackIndex, head.name, head.loop)) {
        entry->trackTime = head.time;
        headSet = true;
      }
    }
    // Example: if head A is missing from the new data but B and C exist, B is added with delay 0
    // and C with its recorded delay.
    for (const AnimationProperties* queued = head.next.get(); queued; queued = queued->next.get()) {
      if (missing(queued->name)) continue;
      // Without the head the first queued entry starts the track, as it would have next.
      state->AddAnimation(head.trackIndex, queued->name, queued->loop, headSet ? queued->delay : 0);
      headSet = true;
    }
  }
}

void AnimationLangChanger::OnUpdateLang(int index) {
  const SkeletonDataAsset* asset =
      LangEntry(data, index, "AnimationLangChanger on '" + name() + "'");
  if (!asset) return;
  SkeletonAnimation* animation = GetComponent<SkeletonAnimation>();
  if (!animation) {
    Log::Error("AnimationLangChanger on '" + name() + "' has no skeleton animation.");
    return;
  }
  // Taken before the data is replaced, as Restore needs the tracks as they played on the old data.
  std::vector<AnimationProperties> tracks = Snapshot(*animation);
  const bool loop = animation->loop;
  const float timeScale = animation->timeScale;
  const float stateTimeScale = animation->state() ? animation->state()->timeScale : 1.0f;
  animation->SetSkeletonData(*asset);
  animation->loop = loop;
  animation->timeScale = timeScale;
  // The state is fetched anew, since the swap may have replaced it.
  if (AnimationState* state = animation->state()) state->timeScale = stateTimeScale;
  Restore(*animation, tracks);
}

}  // namespace pb
