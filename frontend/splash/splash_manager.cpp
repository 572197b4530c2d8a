/*
 * Starts the social SDK and two independent timed routines, one for the sound and one for leaving.
 * The routines don't wait for the SDK, so a late or absent answer can't hold up the next scene.
 */
#include "frontend/splash/splash_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void SplashManager::Describe(ClassBuilder<SplashManager>& c) {
  c.routine("PlaySoundWithDelay", &SplashManager::PlaySoundWithDelay)
      .routine("LoadHomeWithDelay", &SplashManager::LoadHomeWithDelay);
}

void SplashManager::Start() {
  // The clips are requested before the sound routine starts, since that routine plays one of them.
  if (AudioManager* audio = AudioManager::Instance()) audio->LoadClips(clipList, false);
  if (auto& social = Platform::Get().social) {
    // The SDK may answer after the splash is gone.
    Ref<SplashManager> self(this);
    social->Init([self] {
      if (SplashManager* splash = self.get()) splash->SocialSdkInitialised();
    });
  }
  StartRoutine("PlaySoundWithDelay");
  StartRoutine("LoadHomeWithDelay");
}

void SplashManager::SocialSdkInitialised() {
  Log::Info("Social SDK initialised: logging the app activation.");
  if (auto& social = Platform::Get().social) social->ActivateApp();
}

Routine SplashManager::PlaySoundWithDelay() {
  co_await wait(kSoundDelay);
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::SPLASH_SFX_SOUND, kSoundVolume, false);
}

Routine SplashManager::LoadHomeWithDelay() {
  // Counted from the start of the routine, the fade begins at 8 seconds and the next scene loads
  // at 9, once the fade has had its full second.
  co_await wait(kShowSeconds);
  FadeOut(1, kFadeSeconds);
  co_await wait(kFadeSeconds);
  // Cuts off whatever splash sound still plays.
  if (GameObject* audio = audioManager.get()) engine().Destroy(audio);
  engine().LoadScene(kNextScene);
}

}  // namespace pb
