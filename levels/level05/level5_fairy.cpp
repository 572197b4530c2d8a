/*
 * Flies the fairy into the scene, lets a finger drag or tap her, and plays her spoken lines with
 * wand, sound and bubble. Her placed position is the end of the flight; startPosition and
 * startRotation are where Reinitialize puts her back. Lines are requested from the audio manager
 * with her as target, and its start and stop calls set the busy flag, animation and bubble. Taps
 * are answered only after the introduction has ended, which raises pressEnabled.
 */
#include "levels/level05/level5_fairy.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
constexpr float kLineVolume = 0.5f;
constexpr float kMagicVolume = 0.2f;
constexpr float kFlightSeconds = 3.2f;
constexpr float kTurnSeconds = 3.1f;
constexpr Vector3 kShortLineBubbleOffset{350, 700, 0};
constexpr A kShortLines[] = {A::LEVEL5_DIALOG_FAIRY_WEEE, A::LEVEL5_DIALOG_FAIRY_HEY,
                             A::LEVEL5_DIALOG_FAIRY_HALLO, A::LEVEL5_DIALOG_FAIRY_MAGIC};

void PlayMagicSound() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(A::LEVEL5_SFX_FAIRY_MAGIC, kMagicVolume, false);
}

}  // namespace

void Level5Fairy::Describe(ClassBuilder<Level5Fairy>& c) {
  c.method("DidEnterScene", &Level5Fairy::DidEnterScene);
}

// ---------------------------------------------------------------- lifecycle

void Level5Fairy::Awake() {
  // Position and rotation must be read before startRotation is applied below, as EnterScene flies
  // and turns her back to them.
  _initialPosition = transform().position();
  _initialRotation = transform().localEulerAngles();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  // Kept because the short lines mirror the bubble and Reinitialize has to undo that.
  if (GameObject* scaled = BubbleScaled()) _textBubbleInitialScale = scaled->transform().localScale();
  _initialTextBubbleOffset = _textBubbleOffset;
  if (TextBubbleHandler* handler = _textBubbleHandler.get()) {
    if (handler->holderBubble)
      handler->holderBubble->transform().SetPosition(transform().position() + _textBubbleOffset);
    handler->followObject = true;
    handler->textBubbleOffset = _textBubbleOffset;
  }
  transform().SetLocalEulerAngles(startRotation);
  touchesEnabled = false;
}

void Level5Fairy::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void Level5Fairy::OnDisable() {
  TouchDispatcher::Unsubscribe(this);
  _hasFinger = false;
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  // Leaves her at the start of her flight, ready for another EnterScene.
  Reinitialize();
}

void Level5Fairy::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

GameObject* Level5Fairy::BubbleScaled() const {
  TextBubbleHandler* handler = _textBubbleHandler.get();
  if (!handler) return nullptr;
  // The inner bubble is preferred; the holder is scaled only when there is none.
  return handler->bubble ? handler->bubble.get() : handler->holderBubble.get();
}

void Level5Fairy::SetBubbleOffset(Vector3 offset) {
  _textBubbleOffset = offset;
  // The handler has its own offset, so both are changed together here.
  if (_textBubbleHandler) _textBubbleHandler->textBubbleOffset = offset;
}

void Level5Fairy::Reinitialize() {
  touchesEnabled = false;
  _isBusy = false;
  PlayIdle();
  if (GameObject* scaled = BubbleScaled()) scaled->transform().SetLocalScale(_textBubbleInitialScale);
  SetBubbleOffset(_initialTextBubbleOffset);
  transform().SetLocalEulerAngles(startRotation);
  transform().SetPosition(startPosition);
}

// ------------------------------------------------------------------- flight

void Level5Fairy::EnterScene() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(A::LEVEL5_SFX_FAIRY_APPEAR, 0.5f, false);
  // Only the move is named, so StopMoving ends the flight while the turn runs to its end.
  tween::moveTo(gameObject(), _initialPosition)
      .name(kMoveTweenName)
      .time(kFlightSeconds)
      .ease(Ease::OutQuad)
      .onComplete("DidEnterScene")
      .start();
  tween::rotateTo(gameObject(), _initialRotation).time(kTurnSeconds).ease(Ease::InOutQuad).start();
}

void Level5Fairy::StopMoving() { tween::StopByName(gameObject(), kMoveTweenName); }

// -------------------------------------------------------------- animations

void Level5Fairy::PlayIdle() {
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level5Fairy::PlayMagic() {
  PlaySequence(_skeletonAnimation.get(), {"magic"}, true);
}

void Level5Fairy::PlayTalk() {
  // The first wave is started directly and has no start callback, so its sound is played here.
  PlayMagicSound();
  AnimationState* state = _skeletonAnimation ? _skeletonAnimation->state() : nullptr;
  if (!state) return;
  state->SetAnimation(0, "magic", false);
  // Four rounds of talk and a wave of the wand, then talk on.
  for (int talks : {2, 2, 2, 2, 4}) {
    // After the opening wave this queues 2, 2, 2, 2 and 4 talks, each group followed by a wave: 12
    // talks and 5 waves before the endless talk.
    for (int i = 0; i < talks; ++i) state->AddAnimation(0, "talks", false, 0);
    if (TrackEntry* magic = state->AddAnimation(0, "magic", false, 0)) {
      // Queued waves begin much later, so the sound hangs on the entry's own start to stay in time
      // with the wand.
      magic->onStart = GuardedBy(this, [this](TrackEntry& entry) {
        OnMagicAnimationStart(entry, entry.trackIndex());
      });
    }
  }
  state->AddAnimation(0, "talks", true, 0);
}

void Level5Fairy::OnMagicAnimationStart(TrackEntry&, int) { PlayMagicSound(); }

// ------------------------------------------------------------------ talking

void Level5Fairy::PlayInitialExplanation() {
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(A::LEVEL5_DIALOG_FAIRY_INTRO, kLineVolume, nullptr, this,
                      AudioDialogPriority::Low, true);
}

void Level5Fairy::Tapped() {
  if (!pressEnabled) return;
  if (!_isBusy) {
    if (auto* audio = AudioManager::Instance())
      audio->PlayDialog(kShortLines[_textCounter % 4], kLineVolume, nullptr, this,
                        AudioDialogPriority::Low, false);
  }
  if (visualCue) visualCue->Stop();
}

void Level5Fairy::StartTalkAnimation(AudioClipID clipID) {
  T text = T::NONE;
  if (clipID == A::LEVEL5_DIALOG_FAIRY_INTRO) {
    text = T::LEVEL5_FAIRY_INTRO;
  } else if (clipID >= A::LEVEL5_DIALOG_FAIRY_WEEE && clipID <= A::LEVEL5_DIALOG_FAIRY_MAGIC) {
    text = T(int(T::LEVEL5_FAIRY_WEEEE) + int(clipID) - int(A::LEVEL5_DIALOG_FAIRY_WEEE));
    // The mirrored scale and the short-line offset remain after the clip ends; Reinitialize puts
    // both back.
    if (GameObject* scaled = BubbleScaled()) scaled->transform().SetLocalScale({-1, 1, 1});
    SetBubbleOffset(kShortLineBubbleOffset);
    ++_textCounter;
  } else {
    return;
  }
  _isBusy = true;
  PlayTalk();
  if (_textBubbleHandler) {
    _textBubbleHandler->SetText(text);
    _textBubbleHandler->ShowBubble();
  }
}

void Level5Fairy::StopTalkAnimation(AudioClipID clipID) {
  _isBusy = false;
  if (clipID == A::LEVEL5_DIALOG_FAIRY_INTRO) pressEnabled = true;
  StopTalking();
}

void Level5Fairy::StopTalking() {
  // When she is inactive there is nothing to animate, and OnDisable has already hidden the bubble.
  if (!gameObject()->activeInHierarchy()) return;
  PlayIdle();
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

// ------------------------------------------------------------------ touches

bool Level5Fairy::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  _originalTouchPoint = {p.x, p.y, 0};
  // Taken at the moment of the touch, so a drag goes on from wherever she was caught, even in
  // mid-flight.
  _originalPosition = transform().position();
  _pressFailed = false;
  _hasFinger = true;
  // Caught in flight, she stays where the finger holds her.
  StopMoving();
  return true;
}

void Level5Fairy::TouchMoved(const GloamTouch& touch) {
  if (!_hasFinger) return;
  Vector2 p2 = TouchWorldPoint(engine(), touch);
  Vector3 p{p2.x, p2.y, 0};
  // Once the finger has passed the tap limit the touch stays a drag, even if it comes back to
  // where it began. The move that passes the limit does not shift her yet; the next one does.
  if (_pressFailed)
    transform().SetPosition(_originalPosition + (p - _originalTouchPoint));
  else if ((p - _originalTouchPoint).magnitude() > _maxTravelledDistanceForPress)
    _pressFailed = true;
}

void Level5Fairy::TouchEnded(const GloamTouch&) {
  if (!_hasFinger) return;
  _hasFinger = false;
  if (!_pressFailed) Tapped();
  _originalTouchPoint = {};
  _originalPosition = {};
}

}  // namespace pb
