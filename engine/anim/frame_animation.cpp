// Frame animation files, "<resource path>.json" under the content root:
//
//   {
//     "default": "StarBlinkAnimationb",
//     "clips": {"StarBlinkAnimationb": {"duration": 1.2, "loop": true, "frames": 8}}
//   }
#include "engine/anim/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/data_file.h"
#include "engine/anim/data_file_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {

std::shared_ptr<const FrameAnimationData> ParseFrameAnimationData(std::string_view json,
                                                                  std::string_view source,
                                                                  std::string* error) {
  auto doc = ParseDataObject(json, "Frame animation data", source, error);
  if (!doc) return nullptr;
  auto data = std::make_shared<FrameAnimationData>();
  data->path = std::string(source);
  data->defaultClip = (*doc)["default"].AsString();
  for (const auto& [name, c] : (*doc)["clips"].members()) {
    FrameClipData clip;
    clip.name = name;
    clip.duration = std::max(0.0f, c["duration"].AsFloat());
    clip.loop = c["loop"].AsBool();
    // At least one frame, so the last index that frame() works out is never negative.
    clip.frames = std::max(1, c["frames"].AsInt(1));
    data->clips.push_back(std::move(clip));
  }
  return data;
}

std::shared_ptr<const FrameAnimationData> LoadFrameAnimationData(std::string_view resourcePath,
                                                                 bool reportMissing) {
  return LoadDataFile(resourcePath, "Frame animation data", ParseFrameAnimationData,
                      reportMissing);
}

// With 8 frames over 1.2 seconds, time 0.5 is a share of about 0.417 and gives frame 3; a looping
// clip at 1.7 drops the whole round and gives 3 too. At the very end of a held clip the share is
// 1, which would give 8, so the clamp brings it back to 7. A clip without length shows its last
// frame.
int FrameClipState::frame() const {
  int n = clip->frames;
  if (clip->duration <= 0) return n - 1;
  float share = time / clip->duration;
  if (clip->loop) share -= std::floor(share);
  return std::clamp(int(share * float(n)), 0, n - 1);
}

// States and the playing clip are not copied: playing_ points into the other object's states_. The
// copy builds its own from the shared data in EnsureData.
FrameAnimation::FrameAnimation(const FrameAnimation& other)
    : Component(other),
      Animated(other),
      clipsPath(other.clipsPath),
      playAutomatically(other.playAutomatically),
      data_(other.data_) {}

void FrameAnimation::SetData(std::shared_ptr<const FrameAnimationData> data) {
  data_ = std::move(data);
  loadTried_ = true;
  // playing_ points into states_, so it is cleared before the list is rebuilt. Pointers handed out
  // by operator[] end here as well.
  playing_ = nullptr;
  states_.clear();
  if (!data_) return;
  for (auto& c : data_->clips) states_.push_back({&c, 1, 0});
}

void FrameAnimation::EnsureData() {
  // Tests only loadTried_, not data_: a copied component has data already but still needs its
  // states built by SetData below.
  if (loadTried_) return;
  loadTried_ = true;
  if (!data_) {
    if (clipsPath.empty()) {
      Log::Error("FrameAnimation on '" + gameObject()->name + "' has no clips.");
      return;
    }
    // Many copies of one template share their clips (the stars of a sky):
    // a missing file is reported once a scene.
    data_ = engine().Service<DataFileCache>().Get(clipsPath, [&](std::string_view path) {
      return LoadFrameAnimationData(path,
                                    engine().OncePerScene("frame animation data " + clipsPath));
    });
  }
  SetData(data_);
}

void FrameAnimation::Awake() {
  EnsureData();
  // A clip started by Play before waking goes on instead of the default one.
  if (playAutomatically && data_ && !data_->defaultClip.empty() && !playing_) Play();
}

void FrameAnimation::OnEnable() { engine().Service<AnimationSystem>().Add(this); }

void FrameAnimation::OnDisable() {
  if (auto* system = engine().FindService<AnimationSystem>()) system->Remove(this);
}

FrameClipState* FrameAnimation::operator[](std::string_view clip) {
  // Loads on demand, so a clip's speed can be set before the component wakes.
  EnsureData();
  for (auto& s : states_)
    if (s.name() == clip) return &s;
  return nullptr;
}

bool FrameAnimation::Play(std::string_view clip) {
  EnsureData();
  if (!data_) return false;
  std::string_view name = clip.empty() ? std::string_view(data_->defaultClip) : clip;
  FrameClipState* s = (*this)[name];
  if (!s) {
    Log::Warning("FrameAnimation on '" + gameObject()->name + "': clip \"" + std::string(name) +
                 "\" was not found.");
    return false;
  }
  // Playing a clip again restarts it; its speed stays as it was set.
  s->time = 0;
  playing_ = s;
  return true;
}

void FrameAnimation::Stop() {
  // Rewinds the clip, unlike one that runs out, which stays at its end.
  if (playing_) playing_->time = 0;
  playing_ = nullptr;
}

bool FrameAnimation::IsPlaying(std::string_view clip) const {
  return playing_ && playing_->name() == clip;
}

void FrameAnimation::SetSpeed(std::string_view clip, float speed) {
  if (FrameClipState* s = (*this)[clip]) s->speed = speed;
}

void FrameAnimation::Animate(float deltaTime) {
  if (!playing_) return;
  // A looping clip's time keeps growing and is wrapped only in frame().
  playing_->time += deltaTime * playing_->speed;
  // A clip that does not loop stops at its end.
  if (!playing_->clip->loop && playing_->time >= playing_->clip->duration) {
    // Set exactly to the end, so frame() goes on giving the last frame after playing_ is cleared.
    // A clip of 1.2 seconds that reaches 1.25 is put back to 1.2.
    playing_->time = playing_->clip->duration;
    playing_ = nullptr;
  }
}

}  // namespace pb
