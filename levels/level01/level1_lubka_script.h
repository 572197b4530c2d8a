#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level01/level1_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class Renderer;
class SkeletonAnimation;
class TextBubbleHandler;

// The girl Lubka in the meadow: a tap goes to the manager, a drag to her walk
// along the route, her lines show their subtitles, and the manager drives her
// animations with the magnifying glass.
class Level1LubkaScript : public Component,
                          public IDragAndPressSubscriber,
                          public IAudioAnimationTarget {
  PB_COMPONENT(Level1LubkaScript, Component)
 public:
  static void Describe(ClassBuilder<Level1LubkaScript>& c);

  // Set by the manager when the scene starts.
  Ref<ILevel1LubkaSubscriber> level1Manager;
  Ref<SkeletonAnimation> skeletonAnimation;

  Vector2 _flyOffset{-150, 370};
  Vector2 _flyOffsetFlipped{150, 370};
  Vector2 _bubbleOffsetTopLeft{-180, 550};
  Vector2 _bubbleOffsetTopRight{180, 550};
  Vector2 _bubbleOffsetBottomLeft{-150, 200};
  Vector2 _bubbleOffsetBottomRight{150, 200};
  int _originalTouchPriority = 50;

  // World units she moves when her mirror state changes.
  static constexpr float kFlipShift = 150;
  static constexpr float kLineVolume = 0.5f;

  bool isBusy() const { return _isBusy; }
  int currentTouchPriority() const { return _dragAndPressGR.priority(); }
  // Where the fly sits on her glass (world).
  Vector2 flyPosition() const;
  Vector2 bubbleOffsetTopLeft() const;
  Vector2 bubbleOffsetTopRight() const;
  Vector2 bubbleOffsetBottomLeft() const;
  Vector2 bubbleOffsetBottomRight() const;
  bool isFlipped() const;

  // IDragAndPressSubscriber
  void TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) override {}
  void DragStarted(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragMoved(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& gr, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& gr, GameObject& target) override;

  // Speech: ignored while one of her lines plays.
  void PlayAudioClip(AudioClipID clipID);
  Routine DoPlayAudioClip(AudioClipID clipID);
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  // For the manager.
  void ChangeTouchPriority(int newTouchPriority);
  void RestoreOriginalTouchPriority() { ChangeTouchPriority(_originalTouchPriority); }
  void ChangeSortingOrder(int n);
  void ChangeSortingLayer(const std::string& name);
  void RestoreOriginalSortingOrder() { ChangeSortingOrder(_originalSortingOrder); }
  void RestoreOriginalSortingLayer() { ChangeSortingLayer(_originalSortingLayerName); }
  void SetTouchesEnabled(bool enabled);
  void ShowBubble();
  void HideBubble();
  // Mirroring moves her 150 units right, unmirroring 150 left; no change, no move.
  void SetFlipX(bool flipX);

  void PlayIdle();
  void PlayTalk();
  void PlayStopTalk();
  void PlayWave();
  void PlayStartLookThroughMagnifyingGlass();
  void PlayStartLookThroughMagnifyingGlassAndTalk();
  void PlayIdleLookThroughMagnifyingGlass();
  void PlayTalkLookingThroughMagnifyingGlass();
  void PlayLeaveMagnifyingGlass();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The first is set on track 0, the rest queued; only the last loops.
  void PlaySequence(std::initializer_list<const char*> names, bool lastLoops);
  Renderer* renderer() const;
  Vector2 WorldXY() const;

  Ref<TextBubbleHandler> _textBubbleHandler;
  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  std::string _originalSortingLayerName;
  int _originalSortingOrder = 0;
  bool _isBusy = false;
  // Her mirror state, kept also when her skeleton data is missing.
  bool _isFlipped = false;
};

}  // namespace pb
