/*
 * Declares a tappable mover that can also be the speaker of a dialogue line. The scene manager
 * sets itself as his delegate, waits for his tap, and then passes him to the audio manager as the
 * animation target of his line.
 */
#pragma once
#include "levels/level06/level6_bone.h"
#include "levels/level06/level6_interfaces.h"
#include "levels/level06/level6_mover.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The mailman on his bicycle: tapped, he tells the manager, which lets him
// speak while the letters pop out of his basket.
class Level6Mailman : public Level6Mover, public IAudioAnimationTarget {
  PB_COMPONENT(Level6Mailman, Level6Mover)
 public:
  static constexpr const char* kBasketBoneName = "bone_envelope_dadizi";
  static constexpr float kEngineVolume = 0.15f;

  Level6Mailman();
  Level6Mailman(const Level6Mailman&) = default;

  Ref<ILevel6MailmanSubscriber> eventsDelegate;

  // Returned by value. The manager hands it to Dadizi's letter when the letter appears, and again
  // after a drop that misses the bag.
  Level6Bone basketBone() const { return _basketBone; }
  bool isBusy() const { return _isBusy; }
  void PlayIdle();
  void PlayTalking();
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::vector<Ref<Renderer>> DraggedRenderers() const override;
  void WillAppear() override;
  void BeforeSubscribing() override;
  void WillBeSentAway() override;
  void WasTapped() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Level6Bone _basketBone;
  bool _isBusy = false;
};

}  // namespace pb
