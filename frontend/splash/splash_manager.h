#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "framework/scene/game_manager.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class GameObject;

// Scene "Splash": the splash picture and sound, the social SDK started and
// told of the activation, and "Home" after a fixed time, SDK or not.
class SplashManager : public GameManager {
  PB_COMPONENT(SplashManager, GameManager)
 public:
  SplashManager() = default;
  SplashManager(const SplashManager&) = default;

  static void Describe(ClassBuilder<SplashManager>& c);

  static constexpr float kSoundDelay = 0.05f;
  static constexpr float kSoundVolume = 0.5f;
  static constexpr float kShowSeconds = 8;
  static constexpr float kFadeSeconds = 1;
  static constexpr const char* kNextScene = "Home";

  // Scene data: the object carrying the scene's audio manager.
  Ref<GameObject> audioManager;
  // Set by the scene builder; loaded when the splash starts.
  std::vector<AudioClipID> clipList;

 protected:
  void Start() override;

 private:
  void SocialSdkInitialised();
  Routine PlaySoundWithDelay();
  Routine LoadHomeWithDelay();
};

}  // namespace pb
