#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/core/component.h"

namespace pb {

struct FrameClipData {
  std::string name;
  float duration = 0;
  bool loop = false;
  int frames = 1;
};

struct FrameAnimationData {
  std::string path;
  std::string defaultClip;
  std::vector<FrameClipData> clips;
};

std::shared_ptr<const FrameAnimationData> ParseFrameAnimationData(std::string_view json,
                                                                  std::string_view source,
                                                                  std::string* error = nullptr);
std::shared_ptr<const FrameAnimationData> LoadFrameAnimationData(std::string_view resourcePath,
                                                                 bool reportMissing = true);

// A clip of a frame animation as it plays: its speed can be set by name.
struct FrameClipState {
  const FrameClipData* clip = nullptr;
  float speed = 1;
  float time = 0;
  const std::string& name() const { return clip->name; }
  float length() const { return clip->duration; }
  float normalizedTime() const { return clip->duration > 0 ? time / clip->duration : 1; }
  // The frame shown now.
  int frame() const;
};

// Frame animations: named clips with a length and a playback speed; one plays
// at a time. Without data it logs once and plays nothing.
class FrameAnimation : public Component, public Animated {
  PB_COMPONENT(FrameAnimation, Component)
 public:
  FrameAnimation() = default;
  FrameAnimation(const FrameAnimation& other);

  // Scene data: the clips by resource path and whether the default clip plays
  // when the component wakes.
  std::string clipsPath;
  bool playAutomatically = true;

  void SetData(std::shared_ptr<const FrameAnimationData> data);
  // From its start; an empty name plays the default clip. False when absent.
  bool Play(std::string_view clip = {});
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view clip) const;
  // Null when there is no such clip.
  FrameClipState* operator[](std::string_view clip);
  void SetSpeed(std::string_view clip, float speed);

  void Animate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureData();

  std::shared_ptr<const FrameAnimationData> data_;
  std::vector<FrameClipState> states_;
  FrameClipState* playing_ = nullptr;
  bool loadTried_ = false;
};

}  // namespace pb
