#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/press_subscription.h"
#include "levels/level10/level10_interfaces.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class Level10SkyObjectPressHandler;
class ParticleSystem;
class SkeletonAnimation;

// One object of the night sky: a tap asks the manager for its verdict; a
// found lens object with a special action performs it on later taps.
class Level10SkyObject : public Component,
                         public IPressSubscriber,
                         public Level10SkyObjectPressHandlerSubscriber {
  PB_COMPONENT(Level10SkyObject, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static constexpr float kTapSoundVolume = 0.4f;

  static void Describe(ClassBuilder<Level10SkyObject>& c);

  Level10SkyObject() = default;
  Level10SkyObject(const Level10SkyObject&) = default;

  bool containsLens = false;
  bool lensFound = false;
  AudioClipID wrongLineClipID = AudioClipID::NONE;
  std::vector<AudioClipID> sfxClipIDs;
  Vector3 lensLocalPosition;
  Vector3 lensEulerAngles;
  Vector3 lensScaleFactor{1, 1, 1};
  Ref<ParticleSystem> visualCue;
  Ref<Level10SkyObjectPressHandler> pressHandler;
  Ref<Level10SkyObjectSubscriber> eventsDelegate;

  // Locked first, so that whatever the manager's answer does the object
  // cannot be asked twice.
  void OnPress();
  void PlayPressed();
  bool PlaySpecialActivityAfterFoundLens();
  void StopSpecialActivity();
  Vector3 LensWorldPosition() const { return transform().TransformPoint(lensLocalPosition); }
  void StopVisualCue();
  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  bool isLocked() const { return _isLocked; }

  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override { OnPress(); }
  void Level10SkyObjectPressHandlerSpecialActionEnded(Level10SkyObjectPressHandler&) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  Routine UpdateStartPosition();

  Ref<SkeletonAnimation> _sa;
  PressSubscription _pressGR;
  int _sfxCounter = 0;
  bool _isLocked = false;
};

}  // namespace pb
