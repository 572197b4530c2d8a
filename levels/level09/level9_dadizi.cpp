/*
 * Plays an enchantment as a chain of animations, shows a subtitle bubble while one of her lines is
 * spoken, and reports presses to a delegate. Awake finds the skeleton and the bubble, and both may
 * be missing: the calls that use them check first. Magic and speech share the bubble, so starting
 * an enchantment hides it.
 */
#include "levels/level09/level9_dadizi.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

constexpr const char* kMagics[] = {"magic_1", "magic_2", "magic_3"};

// Works only while the six lines stand in one unbroken run, in order, in AudioClipID.
bool IsDadiziLine(AudioClipID clip) {
  return int(clip) >= int(AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_1) &&
         int(clip) <= int(AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_6);
}

}  // namespace

void Level9Dadizi::Describe(ClassBuilder<Level9Dadizi>& c) {
  // Registered by name because the drag-back is given this method as a string in Awake; the two
  // spellings must match.
  c.method("DidMoveToStart", &Level9Dadizi::DidMoveToStart);
}

void Level9Dadizi::Awake() {
  _touch.Take(*this, kTouchPriority)->dragEnabled = false;
  _stopsTweensWhenLetGo = false;
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  // Home is wherever the scene placed her when Awake ran.
  _originalPosition = transform().position();
  _dragBack = DragBack(*gameObject(), {.speed = kSpeedBackHome,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  _dragBack.SetHome(_originalPosition);
}

void Level9Dadizi::OnDestroy() {
  // The audio manager must not keep a pointer to a destroyed target; it may itself be gone by now,
  // hence the check.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level9Dadizi::SetPressEnabled(bool enabled) {
  if (_touch) _touch->pressEnabled = enabled;
}

// ------------------------------------------------------------------ touches

void Level9Dadizi::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  if (auto* d = eventsDelegate.get()) d->Level9DadiziWasPressed();
}

// -------------------------------------------------------------------- magic

void Level9Dadizi::PlayMagic(int magic) {
  if (magic < 0 || magic >= int(std::size(kMagics))) return;
  PlayMagic(kMagics[magic]);
}

void Level9Dadizi::PlayMagic(const std::string& magicAnimation) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  // Clears what a broken-off animation left on the skeleton before the new chain starts.
  // Enchantment 1 plays "magic_start", "magic_2", "magic_end", "idle".
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(),
               {"magic_start", magicAnimation.c_str(), "magic_end", "idle"}, true);
}

// -------------------------------------------------------------------- lines

void Level9Dadizi::StartTalkAnimation(AudioClipID clipID) {
  // Other speakers' clips arrive here too and must not open her bubble.
  if (!IsDadiziLine(clipID) || !_textBubbleHandler) return;
  // Her clips and her subtitles bear the same numbers.
  _textBubbleHandler->SetText(TextID(int(clipID)));
  _textBubbleHandler->ShowBubble();
}

void Level9Dadizi::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

}  // namespace pb
