/*
 * Lets a teapot and a cup answer a tap with two queued lines, each with its own animation and
 * bubble. PlayPressedSequence queues both lines with this object as their animation target, and
 * StartTalkAnimation and StopTalkAnimation then act by clip. _isBusyAnimating spans the whole
 * exchange, from the teapot's start to the cup's end, and keeps further taps from queuing the
 * lines again.
 */
#include "levels/level06/level6_china.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/render/renderer.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

namespace {
constexpr float kLineVolume = 0.5f;
}

void Level6ChinaPiece::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level6China::Describe(ClassBuilder<Level6China>& c) {
  c.method("OnPress", &Level6China::OnPress)
      .routine("PlayPressedSequence", &Level6China::PlayPressedSequence)
      .routine("ClearBusyUnlessTheCupAnswers", &Level6China::ClearBusyUnlessTheCupAnswers);
}

Level6China::Level6China() { _onScreenPosition = {-790, -558, 0}; }

void Level6China::Awake() {
  if (teapot) _teapotBubbleHandler = teapot->GetComponent<TextBubbleHandler>();
  if (cup1) _cup1BubbleHandler = cup1->GetComponent<TextBubbleHandler>();
  Level6Mover::Awake();
}

void Level6China::OnDestroy() {
  // The audio manager was given this object as a target with each line, so it must let go before
  // the object dies.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

std::vector<Ref<Renderer>> Level6China::DraggedRenderers() const {
  std::vector<Ref<Renderer>> out;
  // Covers the renderers of direct children only, not this object's own or those of deeper
  // descendants.
  for (Transform* child : transform().children())
    for (Renderer* r : child->gameObject()->GetComponents<Renderer>()) out.emplace_back(r);
  return out;
}

SkeletonAnimation* Level6China::TeapotSkeleton() const {
  auto* t = teapot ? teapot->GetComponent<Level6Teapot>() : nullptr;
  return t ? t->skeleton() : nullptr;
}

SkeletonAnimation* Level6China::CupSkeleton() const {
  auto* c = cup1 ? cup1->GetComponent<Level6Cup1>() : nullptr;
  return c ? c->skeleton() : nullptr;
}

void Level6China::WillAppear() {
  if (_teapotBubbleHandler) _teapotBubbleHandler->SetText(TextID::LEVEL6_CHINA_TEAPOT);
  if (_cup1BubbleHandler) _cup1BubbleHandler->SetText(TextID::LEVEL6_CHINA_CUP1);
}

void Level6China::OnPress() {
  StartRoutine("PlayPressedSequence");
  StopVisualCue();
}

Routine Level6China::PlayPressedSequence() {
  auto* audio = AudioManager::Instance();
  // While the pair is talking, a tap still runs this routine but queues nothing.
  if (!_isBusyAnimating && audio) {
    // The order matters: the teapot speaks first and the cup answers.
    for (AudioClipID clip : {AudioClipID::LEVEL6_DIALOG_CHINA_TEAPOT, AudioClipID::LEVEL6_DIALOG_CHINA_CUP})
      audio->PlayDialog(clip, kLineVolume, nullptr, this, AudioDialogPriority::Low, false);
  }
  co_await nextFrame();
}

void Level6China::StartTalkAnimation(AudioClipID clipID) {
  if (clipID == AudioClipID::LEVEL6_DIALOG_CHINA_TEAPOT) {
    // Set when the teapot's line starts rather than when it is queued.
    _isBusyAnimating = true;
    PlaySequence(TeapotSkeleton(), {"talk"}, true);
    if (_teapotBubbleHandler) _teapotBubbleHandler->ShowBubble();
  } else if (clipID == AudioClipID::LEVEL6_DIALOG_CHINA_CUP) {
    PlaySequence(CupSkeleton(), {"pressed"}, true);
    if (_cup1BubbleHandler) _cup1BubbleHandler->ShowBubble();
  }
}

void Level6China::StopTalkAnimation(AudioClipID clipID) {
  if (clipID == AudioClipID::LEVEL6_DIALOG_CHINA_TEAPOT) {
    PlaySequence(TeapotSkeleton(), {"fly"}, true);
    if (_teapotBubbleHandler) _teapotBubbleHandler->HideBubble();
    // The flag is not cleared here, because the cup's answer may be next in the queue.
    StartRoutine("ClearBusyUnlessTheCupAnswers");
  } else if (clipID == AudioClipID::LEVEL6_DIALOG_CHINA_CUP) {
    PlaySequence(CupSkeleton(), {"idle"}, true);
    if (_cup1BubbleHandler) _cup1BubbleHandler->HideBubble();
    // The cup's line ends the exchange, so taps may queue the pair again.
    _isBusyAnimating = false;
  }
}

Routine Level6China::ClearBusyUnlessTheCupAnswers() {
  // A stopped line's queue is cleared only after its listeners are told.
  co_await nextFrame();
  auto* audio = AudioManager::Instance();
  // If the cup is still current or queued, its own stop clears the flag. If the teapot was cut off
  // and the queue dropped, no cup line would come to do so, and the china would stay silent on
  // later taps.
  if (!audio || !audio->IsCurrentOrQueued(AudioClipID::LEVEL6_DIALOG_CHINA_CUP))
    _isBusyAnimating = false;
}

}  // namespace pb
