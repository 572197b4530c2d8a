#pragma once
// The three kinds of flying objects of the square, each a touch component
// reporting to the flying field. Rocks and stones also say the crowd's lines
// in their own bubble; a rock busy talking is not reported again.
#include "engine/core/ref.h"
#include "levels/level08/level8_flying_touch.h"
#include "levels/level08/level8_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class TextBubbleHandler;

class Level8Item : public Level8FlyingTouch {
  PB_COMPONENT(Level8Item, Level8FlyingTouch)
 public:
  static constexpr int kTouchPriority = 20;
  AudioClipID clipIDWhenPressed = AudioClipID::LEVEL8_SFX_ITEM_WRONG;
  Ref<ILevel8ItemSubscriber> eventsDelegate;

 protected:
  int touchPriority() const override { return kTouchPriority; }
  void OnPress() override;
  void ReportDragStarted() override;
  void ReportDragEnded() override;
};

class Level8TalkingFlyingTouch : public Level8FlyingTouch, public IAudioAnimationTarget {
  PB_COMPONENT(Level8TalkingFlyingTouch, Level8FlyingTouch)
 public:
  static constexpr int kTouchPriority = 25;
  bool isBusyTalking() const { return _isBusyTalking; }
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  int touchPriority() const override { return kTouchPriority; }
  void Awake() override;
  void OnDestroy() override;
  // The tap plays "pressed"; the report follows unless a line is running.
  void OnPress() final;
  virtual void ReportPress() = 0;

 private:
  Ref<TextBubbleHandler> _textBubble;
  bool _isBusyTalking = false;
};

class Level8Rock : public Level8TalkingFlyingTouch {
  PB_COMPONENT(Level8Rock, Level8TalkingFlyingTouch)
 public:
  Ref<ILevel8RockSubscriber> eventsDelegate;

 protected:
  void ReportPress() override;
  void ReportDragStarted() override;
  void ReportDragEnded() override;
};

class Level8Stone : public Level8TalkingFlyingTouch {
  PB_COMPONENT(Level8Stone, Level8TalkingFlyingTouch)
 public:
  Ref<ILevel8StoneSubscriber> eventsDelegate;

 protected:
  void ReportPress() override;
  void ReportDragStarted() override;
  void ReportDragEnded() override;
};

}  // namespace pb
