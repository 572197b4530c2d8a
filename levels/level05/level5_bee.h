#pragma once
#include "levels/level05/level5_flyer.h"

namespace pb {

// The bee of phase 2: congratulates each number put back, in turn; faces the
// way it flies home.
class Level5Bee : public Level5Flyer {
  PB_COMPONENT(Level5Bee, Level5Flyer)
 public:
  Level5Bee() = default;
  Level5Bee(const Level5Bee&) = default;
  static void Describe(ClassBuilder<Level5Bee>& c);

  // False when it is not there yet or already talking.
  bool PlayCongratz();
  void PlayIdle() override;
  void PlayFlying();
  void PlayTalk();
  void DidEnterScene() override;
  void DidFinishMovingToOriginalPosition();

  bool isBeingDragged() const { return _isBeingDragged; }
  int congratzCounter() const { return _congratzCounter; }

  void StartTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  AudioClipID humClip() const override { return AudioClipID::LEVEL5_SFX_BEE; }
  Vector3 smallBubbleExtra() const override { return {5, 65, 0}; }
  AudioClipID line1() const override { return AudioClipID::LEVEL5_DIALOG_BEE_LINE_1; }
  AudioClipID line2() const override { return AudioClipID::LEVEL5_DIALOG_BEE_LINE_2; }
  void OnEnterScene() override { PlayFlying(); }
  void OnDragMoved() override { _isBeingDragged = true; }
  void FlyHome() override;
  void Tapped() override;
  void DoStopTalking() override;

 private:
  void Face(bool mirrored, float zRotation);

  float _originalRotation = 0;
  bool _isBeingDragged = false;
  int _congratzCounter = 0;
};

}  // namespace pb
