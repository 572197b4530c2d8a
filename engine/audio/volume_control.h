#pragma once

namespace pb {

// Something with a volume in 0..1 that tweens can fade (audio sources).
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  virtual float volume() const = 0;
  virtual void SetVolume(float volume) = 0;
};

}  // namespace pb
