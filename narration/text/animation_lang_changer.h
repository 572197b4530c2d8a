#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "narration/text/lang_changer_support.h"

namespace pb {

class SkeletonAnimation;

// One entry of a skeletal-animation track as it was before a data swap, with the entries
// queued after it chained through `next`.
struct AnimationProperties {
  int trackIndex = 0;
  std::string name;
  bool loop = false;
  float delay = 0;
  // Seconds played; used for the current entry of a track.
  float time = 0;
  std::shared_ptr<AnimationProperties> next;
};

// Swaps the skeleton data of the skeletal animation on its object with the language, keeping
// what every track plays, where it is and what is queued.
class AnimationLangChanger : public LangChanger {
  PB_COMPONENT(AnimationLangChanger, Component)
 public:
  AnimationLangChanger();

  // One skeleton data asset per language index.
  std::vector<SkeletonDataAsset> data;

  void OnUpdateLang(int index) override;

  // The current entries of the non-empty tracks, in track order, each with its queue.
  static std::vector<AnimationProperties> Snapshot(SkeletonAnimation& animation);
  // Sets every recorded entry back on its track and queues its chain. Names the data lacks
  // are skipped with a log line.
  static void Restore(SkeletonAnimation& animation, const std::vector<AnimationProperties>& tracks);
};

}  // namespace pb
