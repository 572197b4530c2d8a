#pragma once
#include "levels/level05/level5_flyer.h"

namespace pb {

// The UFO of phase 2: teases numbers dropped on the face at the wrong place,
// in turn; speaks on two taps in three and otherwise shows off.
class Level5Ufo : public Level5Flyer {
  PB_COMPONENT(Level5Ufo, Level5Flyer)
 public:
  static constexpr float kPressedSeconds = 2;

  Level5Ufo() = default;
  Level5Ufo(const Level5Ufo&) = default;
  static void Describe(ClassBuilder<Level5Ufo>& c);

  // False when it is not there yet or already talking.
  bool PlayWrong();
  void PlayIdle() override;
  void PlayTalk();
  void PlayPressed();
  void DidEnterScene() override;
  void ReorderToBack();

  int wrongCounter() const { return _wrongCounter; }

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  AudioClipID humClip() const override { return AudioClipID::LEVEL5_SFX_UFO; }
  Vector3 smallBubbleExtra() const override { return {0, 65, 0}; }
  AudioClipID line1() const override { return AudioClipID::LEVEL5_DIALOG_UFO_LINE_1; }
  AudioClipID line2() const override { return AudioClipID::LEVEL5_DIALOG_UFO_LINE_2; }
  void OnEnterScene() override { Hum(_busySfxVolume); }
  void FlyHome() override;
  void Tapped() override;
  void DoStopTalking() override;

 private:
  int _wrongCounter = 0;
};

}  // namespace pb
