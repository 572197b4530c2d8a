#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/press_subscription.h"
#include "framework/scene/class_event.h"
#include "framework/scene/game_manager.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class AudioClip;
class AudioSource;
class AudiobookSlider;
class Level3LadybirdScript;
class SkeletonAnimation;
class SpriteRenderer;
class Text;

// The listen-only bedside scene: the book plays and pauses the story (one
// long recording per language, on the manager's own source, outside the
// sound setting), the lamp dims the room in four steps and swings when
// dragged, the slider shows and moves the story's place, and the narrator
// explains all this on a dimmed help panel.
class AudiobookManager : public GameManager,
                         public IPressSubscriber,
                         public IDragAndPressSubscriber {
  PB_COMPONENT(AudiobookManager, GameManager)
 public:
  static void Describe(ClassBuilder<AudiobookManager>& c);

  static constexpr float kStoryVolume = 0.25f;
  static constexpr float kLineVolume = 0.5f;
  static constexpr int kButtonPriority = 50;
  static constexpr int kNarratorPriority = -50;
  static constexpr int kBlockerPriority = -100;
  static constexpr float kLampFadeSeconds = 0.2f;

  // ---- Scene data ----
  Ref<GameObject> book, homeButton, background;
  Ref<GameObject> lampPart1;
  Ref<SpriteRenderer> lampGlow;
  Ref<AudiobookSlider> sliderScript;
  Ref<GameObject> ladybird, panel;
  Ref<Text> panelText;
  // Set by the scene builder; loaded when the scene starts.
  std::vector<AudioClipID> clipList;

  // ---- State ----
  float _initialGlowOpacity = 0.62f;
  int _lampFadeLevel = 0;
  Vector3 _lampInitialPos;
  Vector3 _lampInitialTouchVector;
  Vector3 _lampInitialEulerAngles;
  Decimal _lampMinAngle = -60, _lampMaxAngle = 0;
  Decimal _lampAccumulatedOutsideAngle;
  bool _wasPlaying = false;
  bool _panelWasPressed = false;

  AudioSource* audioSource() const { return _audioSource.get(); }
  PressGestureRecognizer* fadePanelPressGR() const { return _fadePanelPress.get(); }
  PressGestureRecognizer* ladybirdPressGR() const { return _ladybirdPress.get(); }
  bool isStoryPlaying() const;

  // ---- Reports ----
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void BookWasPressed();
  void HomeButtonWasPressed();
  void LampWasPressed();

  void TrackingTouchStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  void SliderMovingStarted();
  void SliderMoved(float percent);
  void SliderMovingEnded();

  void OnLangChange(int index);

  // ---- Step routines ----
  Routine SceneLogic();
  Routine ShowHelp(TextID textID);
  Routine WaitForPanelPress();
  Routine SwitchToHomeScreen();

  // One move of the swing from the previous rotation z0 (degrees) by the
  // finger's turn delta (degrees), with the accumulated overshoot carried in
  // and out; answers the new angle.
  struct Swing {
    Decimal angle;
    Decimal accumulated;
  };
  static Swing SwingStep(Decimal z0, Decimal delta, Decimal accumulated, Decimal minAngle,
                         Decimal maxAngle);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Story { Stopped, Playing, Paused };
  void PlayStory();
  void PauseStory();
  // The story reached its end by itself, or was moved there: back to the start.
  void EndStory();
  void ShowBook(const char* animation);
  static void SetNeverSleep(bool neverSleep);
  bool HasStory();

  PressSubscription _bookPress, _homeButtonPress, _fadePanelPress, _ladybirdPress;
  DragAndPressSubscription _lampDragAndPress;
  Ref<AudioSource> _audioSource;
  Ref<Level3LadybirdScript> _ladybirdScript;
  ClassEvent<int>::ListenerId _langListener = 0;
  Story _story = Story::Stopped;
  // From the scene start until the first panel has gone, and while a panel
  // runs, the narrator's taps are ignored.
  bool _helpRunning = true;
  bool _leaving = false;
  bool _sliderHeld = false;
  bool _endedWhileHeld = false;
  bool _loggedNoStory = false;
};

}  // namespace pb
