#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "framework/ui/adult_verification_control.h"

namespace pb {

class Canvas;
class GameObject;
class SpriteRenderer;
class Text;

// The parental gate's overlay: builds its layout from sprites and texts when
// created, takes every touch at the dispatcher while it lives, judges the
// taps in its blue area, answers its callback once, then fades out and
// destroys itself.
class AdultVerificationScript : public Component, public ITouchSubscriber {
  PB_COMPONENT(AdultVerificationScript, Component)
 public:
  using AdultVerificationResultCallback = AdultVerificationControl::AdultVerificationResultCallback;

  static void Describe(ClassBuilder<AdultVerificationScript>& c);

  // Text ids of the gate's lines in the text table.
  static constexpr int kTitleTextID = 500;
  static constexpr int kThreeLongTextID = 501;
  static constexpr int kFourLongTextID = 502;
  static constexpr int kThreeShortTextID = 503;
  static constexpr int kFourShortTextID = 504;

  static constexpr const char* kDimmingSprite = "Misc/fadeScreen";
  static constexpr const char* kPanelSprite = "Common/Images/avc_background";
  static constexpr const char* kAreaSprite = "Common/Images/avc_active_area";
  static constexpr const char* kFontPath = "Fonts/ALS Dereza Regular";
  // Sizes used while a picture is missing, so the gate stays usable.
  static constexpr Vector2 kDimmingFallbackSize{256, 256};
  static constexpr Vector2 kPanelFallbackSize{1200, 800};
  static constexpr Vector2 kAreaFallbackSize{1000, 450};

  static constexpr float kFadeInSeconds = 0.15f;
  static constexpr float kDimmingFadeOutSeconds = 0.2f;
  static constexpr float kPartsFadeOutSeconds = 0.15f;
  static constexpr float kShutdownSeconds = 0.201f;

  AdultVerificationScript() = default;
  // A gate is built for one caller and cannot be copied.
  AdultVerificationScript(const AdultVerificationScript&) = delete;

  void Init(AdultVerificationResultCallback callback, const std::string& sortingLayerName,
            int sortingOrder, int numberOfTaps, bool isLongTaps);

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  // Read-only views of the task and its progress.
  int numberOfTapsNecessary() const { return _numberOfTapsNecessary; }
  bool isLongTaps() const { return _isLongTaps; }
  int numberOfSuccessfulTaps() const { return _numberOfSuccessfulTaps; }
  bool failed() const { return _failed; }
  bool succeeded() const { return _succeded; }
  // The blue area in screen pixels, and the largest travel of a good tap.
  Rect greyBounds() const { return _greyBounds; }
  float maxDistanceTravelledToFailTap() const { return _maxDistanceTravelledToFailTap; }
  int touchPriority() const { return _touchPriority; }

  GameObject* transparentLayer() const { return _transparentLayer.get(); }
  GameObject* background() const { return _background.get(); }
  GameObject* greyArea() const { return _greyArea.get(); }
  Text* title() const { return _title.get(); }
  Text* instruction() const { return _instruction.get(); }
  Canvas* canvas() const { return _canvas.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildLayout();
  // Sorting and texts of the task, once both the layout and Init are there.
  void ApplyTask();
  void Fail();
  void Succeed();
  void ShutdownControl();
  Routine DoShutdown();
  // Tells the caller once, whatever happens afterwards.
  void Answer(bool passed);
  bool Done() const { return _failed || _succeded; }

  static void FadeOutInstantly(GameObject* part);
  static void FadeIn(GameObject* part);
  static void FadeOut(GameObject* part, float duration);

  Rect _greyBounds;
  int _touchPriority = -300;
  int _numberOfTapsNecessary = 0;
  bool _isLongTaps = false;
  AdultVerificationResultCallback _callback;
  bool _failed = false;
  bool _succeded = false;
  double _touchStartTime = 0;
  float _maxDistanceTravelledToFailTap = 15;
  float _minTimeToBeConsideredLongTap = 0.25f;
  float _maxTimeToBeConsideredShortTap = 0.15f;
  Vector2 _touchStartPoint;
  int _numberOfSuccessfulTaps = 0;
  bool _tapStarted = false;
  std::string _sortingLayerName;
  int _sortingOrder = 0;
  bool _initialised = false;

  Ref<Text> _title;
  Ref<Text> _instruction;
  Ref<GameObject> _transparentLayer;
  Ref<GameObject> _background;
  Ref<GameObject> _greyArea;
  Ref<GameObject> _titleHolder;
  Ref<GameObject> _instructionHolder;
  Ref<SpriteRenderer> _transparentLayerSpriteRenderer;
  Ref<SpriteRenderer> _backgroundSpriteRenderer;
  Ref<SpriteRenderer> _greyAreaSpriteRenderer;
  Ref<Canvas> _canvas;
};

}  // namespace pb
