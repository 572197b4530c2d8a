#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pb::contentgen {

// Resource paths: skeletons and frame animations under
// "<Folder>/Animations/<actor>", animator controllers under
// "<Folder>/Animators/<object>" (level 4 plays in the Level3 folder).

struct AnimationSpec {
  std::string_view name;
  float duration;  // seconds, at time scale 1
  // Fades out over its second half: an explosion that ends on an empty frame.
  bool fadesOut = false;
};

// A named bone that scenes read (a carried item's anchor); it hangs on the
// swaying body, so every animation moves it.
struct BoneSpec {
  std::string_view name;
  float x, y;
};

// The local rectangle a skeleton's placeholder box covers.
struct BoxSpec {
  float minX, minY, maxX, maxY;
};

struct SkeletonSpec {
  std::string_view path;
  std::vector<AnimationSpec> animations;
  std::vector<BoneSpec> extraBones = {};
  // A small body on its feet, unless the actor's art stands elsewhere around
  // its origin (then the box lies where the child taps it).
  BoxSpec box = {-100, 0, 100, 300};
};

struct AnimatorStateSpec {
  std::string_view name;
  float duration;
  bool loop = false;
  std::string_view next;      // after a state that does not loop
  std::string_view endEvent;  // method called by name when the state ends
  std::string_view startEvent = {};  // method called by name when the state begins
};

struct AnimatorSpec {
  std::string_view path;
  std::string_view defaultState;
  std::vector<AnimatorStateSpec> states;
};

struct FrameClipSpec {
  std::string_view name;
  float duration;
  bool loop;
  int frames;
};

struct FrameAnimationSpec {
  std::string_view path;
  std::string_view defaultClip;
  std::vector<FrameClipSpec> clips;
};

const std::vector<SkeletonSpec>& SkeletonSpecs();
const std::vector<AnimatorSpec>& AnimatorSpecs();
const std::vector<FrameAnimationSpec>& FrameAnimationSpecs();

// The data files' text, in the engine's formats.
std::string SkeletonJson(const SkeletonSpec& spec);
std::string AnimatorJson(const AnimatorSpec& spec);
std::string FrameAnimationJson(const FrameAnimationSpec& spec);

struct DataFile {
  std::string path;  // resource path; the file is "<path>.json"
  std::string json;
};
std::vector<DataFile> AnimationDataFiles();

}  // namespace pb::contentgen
