/*
 * Tells a tap from a drag, and answers either with speech or with a "pressed" animation. A touch
 * starts as a possible tap; once it fails as one, it stays a drag until it ends, and the delegate
 * hears of the drag's start and finish. Speech goes through the audio manager with this object as
 * its animation target, and the talk callbacks hold the busy flag, the animation and the bubble.
 */
#include "levels/level04/level4_random_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level4RandomObject::Describe(ClassBuilder<Level4RandomObject>& c) {
  c.method("StartInteraction", &Level4RandomObject::StartInteraction)
      .method("PlayTappedAnimation", &Level4RandomObject::PlayTappedAnimation)
      .method("PlayIdleAnimation", &Level4RandomObject::PlayIdleAnimation);
}

void Level4RandomObject::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  // Recorded once; later drags change the position but not this value.
  originalY = transform().position().y;
}

void Level4RandomObject::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level4RandomObject::OnDisable() { TouchDispatcher::Unsubscribe(this); }

Vector3 Level4RandomObject::WorldPoint(const GloamTouch& touch) const {
  return Vector3(TouchWorldPoint(engine(), touch));
}

bool Level4RandomObject::TouchBegan(const GloamTouch& touch) {
  Vector3 point = WorldPoint(touch);
  if (!FirstColliderAt(*gameObject(), point.xy(), false)) return false;
  _tapFailed = _draggingStarted = false;
  _touchStartTime = Time::time();
  _originalTouchPoint = point;
  return true;
}

void Level4RandomObject::TouchMoved(const GloamTouch& touch) {
  Vector3 point = WorldPoint(touch);
  if (!_tapFailed) {
    bool far = Vector3::Distance(point, _originalTouchPoint) > _tapMaxFailDistance;
    // Tested only when a move arrives, which is why a finger held perfectly still remains a tap.
    bool late = Time::time() - _touchStartTime > _tapMaxFailSeconds;
    if (!far && !late) return;
    _tapFailed = true;
    // Both origins are taken anew at the moment the drag begins, so the object does not jump by
    // the distance already travelled. Touched at x 100, a move to 115 starts the drag with no
    // shift, and a move to 120 then shifts it by 5. Reading the position here also takes in any
    // movement since the touch began.
    _originalPosition = transform().position();
    _originalTouchPoint = point;
    if (eventsDelegate) eventsDelegate->RandomObjectDraggingDidStart(*this);
  }
  if (!_draggingStarted) {
    _draggingStarted = true;
    // The flag above makes this happen once per drag. An object that cannot talk is carried
    // without playing "pressed".
    if (canTalk) StartInteraction();
  }
  transform().SetPosition(_originalPosition + (point - _originalTouchPoint));
}

void Level4RandomObject::TouchEnded(const GloamTouch&) {
  if (!_tapFailed)
    StartInteraction();
  else if (eventsDelegate)
    eventsDelegate->RandomObjectDraggingDidFinish(*this);
}

void Level4RandomObject::StartInteraction() {
  Log::Info("trying to start interaction");
  // Set and cleared by the talk callbacks, so taps during its own speech do nothing.
  if (_isBusyTalking) return;
  Log::Info("startInteraction - not busy");
  // Speech needs both the permission and a clip; lacking either, the animation is the whole
  // answer.
  if (!canTalk || audioClipID == AudioClipID::NONE) {
    PlayTappedAnimation();
    return;
  }
  Log::Info("startInteraction - can talk");
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(audioClipID, 0.5f, nullptr, this, AudioDialogPriority::Low, true);
}

void Level4RandomObject::PlayEverywhere(const char* animation, bool onlyWhereKnown) {
  const auto& children = transform().children();
  // With no children its own skeleton plays, and the name is not checked first. With children only
  // theirs play, and those without a skeleton are passed over.
  if (children.empty()) {
    PlaySequence(_skeletonAnimation.get(), {animation}, true);
    return;
  }
  for (Transform* child : children) {
    auto* skeleton = child->gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton || (onlyWhereKnown && !skeleton->HasAnimation(animation))) continue;
    PlaySequence(skeleton, {animation}, true);
  }
}

void Level4RandomObject::PlayTappedAnimation() { PlayEverywhere("pressed", true); }
void Level4RandomObject::PlayIdleAnimation() { PlayEverywhere("idle", false); }

void Level4RandomObject::StartTalkAnimation(AudioClipID) {
  _isBusyTalking = true;
  PlayTappedAnimation();
  if (canTalk && _textBubbleHandler) {
    // Without a text id the bubble is shown with whatever text it already has.
    if (textID != TextID::NONE) _textBubbleHandler->SetText(textID);
    _textBubbleHandler->ShowBubble();
  }
}

void Level4RandomObject::StopTalkAnimation(AudioClipID) {
  _isBusyTalking = false;
  PlayIdleAnimation();
  if (canTalk && _textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
