// The picture half of Level7Target: taps, lines, the looping sound, drags.
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "levels/common/screen_stretch.h"
#include "levels/level07/level7_spring_back.h"
#include "levels/level07/level7_target.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

// Sets a provisional home from the scene position, so drags have somewhere to return to until
// UpdateStartPosition corrects it.
void Level7Target::AwakePicture() {
  _initialPosition = transform().position();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  _dragAndPressGR.Take(*this, kTouchPriority);
  _dragBack = DragBack(*gameObject(), Level7SpringBack());
  _dragBack.SetHome(_initialPosition);
  StartRoutine("UpdateStartPosition");
}

// Maps the stored positions to the real screen once its width is known. The results overwrite
// their inputs, so running this again would stretch them twice.
Routine Level7Target::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const ScreenStretch s = ScreenStretch::Current();
  _initialPosition = s.OnScreen(_initialPosition);
  startPosition = s.OnScreen(startPosition);
  positionWithBubble = s.OnScreen(positionWithBubble);
  // The drag-back keeps its own home, which has to follow _initialPosition or the picture would
  // fly to the unstretched place.
  _dragBack.SetHome(_initialPosition);
  transform().SetPosition(_initialPosition);
}

void Level7Target::TakeBubbleRecognizer() {
  GameObject* b = bubble.get();
  // Already attached means nothing to do, so repeated calls don't attach twice.
  if (!b || _bubblePressGR) return;
  if (!b->GetComponent<PressGestureRecognizer>()) return;
  _bubblePressGR.Attach(*b, this, kTouchPriority);
}

void Level7Target::OnEnable() {
  // The bubble's subscription is empty until Init has taken the recognizer, hence the test.
  if (_bubblePressGR) _bubblePressGR.Subscribe();
  _dragAndPressGR.Subscribe();
  if (loopingSFX != AudioClipID::NONE)
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(loopingSFX, sfxIdleVolume, true);
}

void Level7Target::OnDisable() {
  _bubblePressGR.Unsubscribe();
  _dragAndPressGR.Unsubscribe();
  if (loopingSFX != AudioClipID::NONE)
    if (auto* audio = AudioManager::Instance()) audio->StopSoundEffect(loopingSFX);
}

void Level7Target::OnDestroy() {
  // PlayDialog was handed this object as its animation target; the audio manager must forget it
  // before it is gone.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
  LangChanger::OnDestroy();
}

void Level7Target::StartLoopingSound() {
  if (loopingSFX == AudioClipID::NONE) return;
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  // OnEnable asks for the same loop, so any copy already running is stopped before a new one
  // starts.
  audio->StopSoundEffect(loopingSFX);
  audio->PlaySoundEffect(loopingSFX, sfxIdleVolume, true);
}

void Level7Target::SetLoopingVolume(float volume) {
  if (loopingSFX == AudioClipID::NONE) return;
  if (auto* audio = AudioManager::Instance()) audio->ChangeSoundEffectVolume(loopingSFX, volume);
}

void Level7Target::PlayPressed() {
  if (_isBusy) return;
  PlayAnimationWithLine("pressed", pressedDialogID);
}

// The busy test sits in PlayPressed, so an answer with its own animation cuts into whatever is
// playing, while the fallback to the tap obeys the test.
void Level7Target::PlayCorrectAnswer() {
  if (!_skeletonAnimation || !_skeletonAnimation->HasAnimation("correct_answer")) {
    PlayPressed();
    return;
  }
  PlayAnimationWithLine("correct_answer", correctAnswerDialogID);
}

void Level7Target::PlayAnimationWithLine(const char* animation, AudioClipID line) {
  _isBusy = true;
  if (line != AudioClipID::NONE)
    if (auto* audio = AudioManager::Instance())
      audio->PlayDialog(line, kLineVolume, nullptr, this, AudioDialogPriority::Medium, true);
  SetLoopingVolume(kLoopingSfxActiveVolume);
  PlaySequence(_skeletonAnimation.get(), {animation, "idle"}, true);
  // Busy lasts as long as the animation, not the spoken line. Started at 10 s with a 2.5 s
  // animation, it ends at the first Update after 12.5 s; without a skeleton the length is 0 and it
  // ends almost at once.
  const float length = _skeletonAnimation ? _skeletonAnimation->AnimationDuration(animation) : 0;
  _busyExpireTime = Time::time() + length;
}

void Level7Target::UpdateBusy() {
  if (!_isBusy || Time::time() <= _busyExpireTime) return;
  _isBusy = false;
  // Undoes the louder loop set by PlayAnimationWithLine, so both changes of volume follow the busy
  // state.
  SetLoopingVolume(sfxIdleVolume);
}

// Chooses the caption by comparing the clip with the two lines. If both lines use one clip, the
// pressed text wins when it is set; a clip without a text shows no bubble.
void Level7Target::StartTalkAnimation(AudioClipID clipID) {
  Log::Info("starting talk animation");
  TextID text = TextID::NONE;
  if (clipID == pressedDialogID && pressedTextID != TextID::NONE)
    text = pressedTextID;
  else if (clipID == correctAnswerDialogID && correctAnswerTextID != TextID::NONE)
    text = correctAnswerTextID;
  if (text == TextID::NONE || !_textBubbleHandler) return;
  _textBubbleHandler->SetText(text);
  _textBubbleHandler->ShowBubble();
}

void Level7Target::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level7Target::PressWasRecognized(PressGestureRecognizer&, GameObject&) {}

void Level7Target::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  PlayPressed();
}

void Level7Target::DragStarted(DragAndPressGestureRecognizer&, GameObject&) {
  _dragBack.DragStarted();
}

void Level7Target::DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) {
  // The drag amount is added to the home, not to the current position, so successive moves don't
  // pile up.
  transform().SetPosition(_initialPosition + recognizer.dragAmount());
}

void Level7Target::DragEnded(DragAndPressGestureRecognizer&, GameObject&) { _dragBack.FlyBack(); }

// Reached by name when the flight home ends; until then the picture keeps the raised sorting it
// was given for the drag.
void Level7Target::MovedToInitialPosition() { _dragBack.RestoreSorting(); }

}  // namespace pb
