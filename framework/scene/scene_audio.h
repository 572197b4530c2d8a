#pragma once
#include <string>

#include "engine/core/ref.h"

namespace pb {

// The few calls of the scene's audio manager that the scene layer makes. The
// audio manager lives in a higher layer; it implements this and registers
// itself when it is created. With none registered (or once it is destroyed)
// the scene layer plays nothing.
class ISceneAudio {
 public:
  virtual ~ISceneAudio() = default;
  virtual void PlaySoundEffect(int clipID, float volume, bool loopSound) = 0;
  virtual void StopSoundEffect(int clipID) = 0;
  virtual void FadeAllSoundEffectsOut() = 0;
  virtual void StopBackgroundMusic(float time) = 0;
  // A voice line of the scene layer's own (the navigation question), at the
  // audio manager's priority number; false when it was refused.
  virtual bool PlayDialogLine(int /*clipID*/, float /*volume*/, int /*priority*/,
                              bool /*interruptCurrent*/) {
    return false;
  }
  // Stops the voice line of that first clip if it is the one playing.
  virtual void StopDialogLine(int /*clipID*/) {}
  // A named clip of the scene (while the sound setting is on), after delay s.
  virtual void RunAudio(const std::string& /*name*/, float /*delay*/, bool /*waitToFinish*/) {}
};

class SceneAudio {
 public:
  SceneAudio() = delete;

  // The implementer must be a component: it is held as a weak handle.
  static void Register(ISceneAudio* audio) { current_ = audio; }
  static void Unregister(ISceneAudio* audio) {
    if (current_ == audio) current_.Reset();
  }
  // The registered audio manager, or null.
  static ISceneAudio* Current() { return current_.get(); }

 private:
  static inline Ref<ISceneAudio> current_;
};

}  // namespace pb
