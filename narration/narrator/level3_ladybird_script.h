#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/abstract_fader.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/narrator/level3_ladybird_subscriber.h"
#include "narration/text/text_id.h"

namespace pb {

class GameObject;
class LadybirdAnimations;
class Renderer;
class SkeletonAnimation;
class TextBubbleHandler;

// The narrator ladybird: its bubble, idle and talk cycles, flight along its path while it
// talks, panel placement helpers and opacity. The narrator object carries this, a bubble
// handler and a tween path; the animated child `ladybird` carries the skeleton and
// LadybirdAnimations. Scene managers drive it; it decides nothing itself.
class Level3LadybirdScript : public AbstractFader,
                             public IPressSubscriber,
                             public IAudioAnimationTarget {
  PB_COMPONENT(Level3LadybirdScript, AbstractFader)
 public:
  static constexpr float kFlightSpeed = 30;
  static constexpr float kFlightDelay = 0.001f;
  static constexpr float kReferenceHalfWidth = 1024;
  static constexpr const char* kFlightTweenName = "MoveAround";

  Level3LadybirdScript() = default;
  Level3LadybirdScript(const Level3LadybirdScript&) = default;

  Ref<GameObject> ladybird;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 originalPosition;
  Vector3 originalLocalPosition;
  Vector3 panelPosition;
  float originalScale = 1;
  float panelScale = 1.5f;
  Ref<ILevel3LadybirdSubscriber> eventsDelegate;
  Vector3 _bubbleOffset{-378, -133, -90};
  bool useCustomBubbleOffset = false;
  Ref<SkeletonAnimation> _skeletonAnimation;
  std::string _originalSortingLayerName;
  int _originalSortingOrder = 0;

  // Talk cycle (with or without flight); NONE hides the bubble, any other id shows it with
  // that text. A scene starts the voice line before calling this.
  void Talk(bool moveAround, TextID textID);
  void PlayTalk(bool shouldMoveAround = true);
  void PlayIdle(bool shouldMoveAround);
  // Loops the child along the path from its first node.
  void MoveAround();
  // Ends the flight; glides the child back to the first node unless the narrator object
  // stands at local (0, 0, 0).
  void StopMovingAround();

  void ShowBubble();
  void HideBubble();
  void SetText(TextID textID);
  void SetText(const std::string& text);

  void SetSortingLayerName(const std::string& name);
  void SetSortingOrder(int order);
  void SetOriginalSorting();
  void ScaleToPanelScale();
  void ScaleToOriginalScale();
  void ForceActivation();

  // The alpha of the child skeleton's tint; 0 without a skeleton.
  float GetOpacity() override;
  void SetOpacity(float newValue) override;

  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;
  // The scene starts the talk itself with Talk.
  void StartTalkAnimation(AudioClipID clipID) override;
  // The line ended or was stopped: bubble hidden, idle without flight.
  void StopTalkAnimation(AudioClipID clipID) override;

  static void Describe(ClassBuilder<Level3LadybirdScript>& c);

 protected:
  void Awake() override;
  void Start() override;

 private:
  LadybirdAnimations* animations() const;
  Renderer* childRenderer() const;
  // The nodes of the narrator's own path; logs when there are none.
  bool PathNodes(std::vector<Vector3>& nodes) const;
  TextBubbleHandler* bubble() const;

  Vector3 createdPosition_;
};

}  // namespace pb
