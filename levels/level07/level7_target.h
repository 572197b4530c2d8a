#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "levels/common/actor_touch.h"
#include "levels/common/drag_back.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/text_id.h"

namespace pb {

class GameObject;
class Level7InputField;
class SkeletonAnimation;
class Text;
class TextBubbleHandler;

// Where a picture's word field sits in its bubble for one language: the gap
// stands elsewhere in each language's sentence.
struct OffsetForLang {
  std::string lang;
  Vector2 offset;
};

// A picture with its word bubble: the sentence, the field for the missing
// word and a faint hint under it. The picture answers a tap with its line
// and animation, and springs back when dragged.
class Level7Target : public LangChanger,
                     public ILevel7InputFieldSubscriber,
                     public IPressSubscriber,
                     public IDragAndPressSubscriber,
                     public IAudioAnimationTarget {
  PB_COMPONENT(Level7Target, LangChanger)
 public:
  static constexpr Color kHintColor{0.1f, 0.45f, 0.1f, 0.3f};
  static constexpr int kTouchPriority = 50;
  static constexpr float kLineVolume = 0.5f;
  static constexpr float kLoopingSfxActiveVolume = 0.5f;

  static void Describe(ClassBuilder<Level7Target>& c);

  // ---- Scene data ----
  Ref<ILevel7TargetSubscriber> eventsDelegate;
  Vector3 startPosition;
  Vector3 positionWithBubble;
  Ref<GameObject> bubble;
  TextID targetText = TextID::NONE;
  TextID correctWord = TextID::NONE;
  Ref<Text> textField;
  Ref<Level7InputField> inputField;
  Ref<Text> hintField;
  std::vector<OffsetForLang> inputFieldOffsetForLangList;
  AudioClipID pressedDialogID = AudioClipID::NONE;
  AudioClipID correctAnswerDialogID = AudioClipID::NONE;
  TextID pressedTextID = TextID::NONE;
  TextID correctAnswerTextID = TextID::NONE;
  AudioClipID loopingSFX = AudioClipID::NONE;
  float sfxIdleVolume = 0.05f;
  bool isCorrectWordAlwaysLockedIn = false;

  bool isCorrectWordLockedIn() const { return _isCorrectWordLocked; }
  bool isWrongWordBeingHighlighted() const { return _isWrongWordBeingHighlighted; }
  bool isBusy() const { return _isBusy; }
  Vector3 initialPosition() const { return _initialPosition; }

  // ---- Called by the manager ----
  void Init();
  void ShowBubble();
  void HideBubble();
  void SetPosition(Vector3 position);
  void ResetToEmptyWord();
  void ResetToTypedWord();
  void ShowHint(float duration);
  // The tap's line and "pressed"; ignored while busy.
  void PlayPressed();
  // The right answer's line and "correct_answer" (or the tap's without it),
  // even while busy.
  void PlayCorrectAnswer();

  // ---- Reached by name ----
  void HintColorChanged(float value);
  Routine ClearInputFieldOfWrongWordAfterDelay();
  void MovedToInitialPosition();
  Routine UpdateStartPosition();

  void TextInputFinished(const std::string& text);
  void Level7InputFieldWasSelected() override;
  void OnUpdateLang(int index) override;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
  // A tap on the bubble is taken and does nothing.
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Lock();
  void Clear();
  void StopHint();
  void PlaceFieldsFor(const std::string& lang);
  void ShowWordForLanguage(int index);
  // The picture half.
  void AwakePicture();
  void TakeBubbleRecognizer();
  void StartLoopingSound();
  void UpdateBusy();
  void PlayAnimationWithLine(const char* animation, AudioClipID line);
  void SetLoopingVolume(float volume);

  std::map<std::string, Vector2> _inputFieldOffsetForLang;
  Vector3 _offsetToBubble;
  Vector3 _positionBeforeCameraAdjustment;
  bool _isInitialized = false;
  bool _isCorrectWordLocked = false;
  bool _isWrongWordBeingHighlighted = false;
  // The word in the language shown; empty when the table lacks it.
  std::string _word;
  bool _toldMissingWord = false;
  bool _toldMissingOffset = false;

  // The picture half.
  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  PressSubscription _bubblePressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  DragBack _dragBack;
  Vector3 _initialPosition;
  bool _isBusy = false;
  double _busyExpireTime = 0;
};

}  // namespace pb
