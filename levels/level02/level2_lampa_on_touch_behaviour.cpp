#include "levels/level02/level2_lampa_on_touch_behaviour.h"

#include "engine/anim/animator.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void LampaOnTouchBehaviour::OnTouch(Vector2) {
  if (AudioManager* audio = AudioManager::Instance()) audio->RunAudio(kClickSound, 0, false);
  const std::string& state = isOn ? activeAnimatonOnTouchOff : activateAnimationOnTouch;
  if (!state.empty()) {
    if (auto* animator = GetComponent<Animator>())
      animator->Play(state);
    else
      ReportMissing("no animator");
  }
  // A lamp without an off state still alternates: every second tap only clicks.
  isOn = !isOn;
}

}  // namespace pb
