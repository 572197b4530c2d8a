/*
 * Declares a base handler with the shared steps of speaking, showing a subtitle, looping an
 * animation and reporting the end, and four handlers built on it. Each of the four is also an
 * IAudioAnimationTarget, so the audio manager can drive its bubble and animation while its line
 * plays. Control enters through HandlePress and leaves through eventsDelegate, while StopActivity
 * breaks a performance off without that report.
 */
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "levels/level10/level10_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// What a found lens object does when tapped again. Every performance
// speaks at Low priority and ends by telling its sky object.
class Level10SkyObjectPressHandler : public Component {
  PB_COMPONENT(Level10SkyObjectPressHandler, Component)
 public:
  static constexpr float kLineVolume = 0.5f;

  Level10SkyObjectPressHandler() = default;
  Level10SkyObjectPressHandler(const Level10SkyObjectPressHandler&) = default;

  // Set by the sky object in its Start. While it is empty, End tells no one.
  Ref<Level10SkyObjectPressHandlerSubscriber> eventsDelegate;

  // An override must reach End on each path, or the sky object stays locked; this default never
  // reports.
  virtual void HandlePress() {}
  // Overridden by the handlers that run routines; the cat and the binoculars keep this empty one.
  virtual void StopActivity() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  // False when the audio manager refused the line.
  bool Say(AudioClipID clip);
  void End();
  void Loop(const char* animation);
  void ShowLine(TextBubbleHandler* bubble, AudioClipID clip);

  // Both are looked up in Awake and may be empty, so they are checked before use.
  Ref<SkeletonAnimation> _sa;
  Ref<TextBubbleHandler> _textBubbleHandler;
};

class Level10CatPressHandler : public Level10SkyObjectPressHandler, public IAudioAnimationTarget {
  PB_COMPONENT(Level10CatPressHandler, Level10SkyObjectPressHandler)
 public:
  void HandlePress() override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
};

class Level10BinocularusPressHandler : public Level10SkyObjectPressHandler,
                                       public IAudioAnimationTarget {
  PB_COMPONENT(Level10BinocularusPressHandler, Level10SkyObjectPressHandler)
 public:
  int _counter = 0;
  AudioClipID clipID = AudioClipID::NONE;

  void HandlePress() override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
};

class Level10OldManPressHandler : public Level10SkyObjectPressHandler,
                                  public IAudioAnimationTarget {
  PB_COMPONENT(Level10OldManPressHandler, Level10SkyObjectPressHandler)
 public:
  static void Describe(ClassBuilder<Level10OldManPressHandler>& c);

  // Index of the next line, kept within 0 to 2.
  int _counter = 0;
  // Chosen at the press and kept here, because Sequence speaks it only after the opening
  // animation.
  AudioClipID clipID = AudioClipID::NONE;
  bool _finishedTalking = false;

  void HandlePress() override;
  void StopActivity() override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 private:
  Routine Sequence();
};

class Level10StarInterviewPressHandler : public Level10SkyObjectPressHandler,
                                         public IAudioAnimationTarget {
  PB_COMPONENT(Level10StarInterviewPressHandler, Level10SkyObjectPressHandler)
 public:
  static constexpr float kCameraVolume = 0.4f;
  static constexpr float kFirstClickSeconds = 0.45f;

  static void Describe(ClassBuilder<Level10StarInterviewPressHandler>& c);

  // Two speakers need two bubbles, so the one found by the base class is not used here.
  Ref<TextBubbleHandler> starTextBubbleHandler;
  Ref<TextBubbleHandler> reporterTextBubbleHandler;
  int _counter = 0;
  bool _reporterFinishedTalking = false;
  bool _starFinishedTalking = false;
  std::array<AudioClipID, 2> _sfxClipIDs{AudioClipID::LEVEL10_SFX_CAMERA_1,
                                         AudioClipID::LEVEL10_SFX_CAMERA_2};
  int _sfxClipIDsCounter = 0;

  void HandlePress() override;
  void StopActivity() override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 private:
  Routine Sequence();
  Routine PlayCameraSound();
  void HideBubbles();

  // Keeps the missing animation warning to one per handler.
  bool _reportedNoStarTalk = false;
};

}  // namespace pb
