#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/opacity_keys.h"
#include "engine/core/math.h"

namespace pb {

struct BoneData {
  std::string name;
  int parent = -1;  // index into the bones, parents first
  float x = 0, y = 0;
};

// A named moment of an animation, told to the event listeners.
struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// A keyed offset of a bone from its setup position.
struct BoneKey {
  float time = 0;
  float x = 0, y = 0;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<EventData> events;                 // by time
  std::map<int, std::vector<BoneKey>> boneKeys;  // bone index -> keys by time
  // The skeleton's opacity while it plays; untouched when there are none.
  std::vector<OpacityKey> opacityKeys;
};

// What a skeleton file holds: bones in their setup pose and the animations.
struct SkeletonData {
  std::string path;
  std::vector<BoneData> bones;
  std::vector<AnimationData> animations;
  // Local rectangle the skeleton covers (for its mesh renderer), when given.
  std::optional<Rect> bounds;

  const AnimationData* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;  // -1 when absent
};

using SkeletonDataAsset = std::shared_ptr<const SkeletonData>;

// Reads skeleton data from JSON text; `source` names it in the error.
SkeletonDataAsset ParseSkeletonData(std::string_view json, std::string_view source,
                                    std::string* error = nullptr);
// Loads "<path>.json" through the platform resources; logs and gives null when
// it is missing or malformed.
SkeletonDataAsset LoadSkeletonData(std::string_view resourcePath);

}  // namespace pb
