/*
 * Connects the girl's touches, speech and animations. Drags are passed to the walking component on
 * the same object and taps to the manager. A line goes from PlayAudioClip to the audio manager
 * with this object as its animation target; StartTalkAnimation then shows the subtitle and blocks
 * touches, and StopTalkAnimation undoes that. _isBusy spans the time between those two calls and
 * turns further lines away. Awake records the sorting order and layer, which the restore methods
 * depend on.
 */
#include "levels/level01/level1_lubka_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "levels/level01/level1_lubka_walking_behaviour.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using ID = AudioClipID;

// Her lines carry subtitles of the same number.
bool IsHerLine(AudioClipID clipID) {
  switch (clipID) {
    case ID::LEVEL1_DIALOG_LUBKA_LINE_1:
    case ID::LEVEL1_DIALOG_LUBKA_LINE_2:
    case ID::LEVEL1_DIALOG_LUBKA_LINE_3:
    case ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT:
      return true;
    default:
      return false;
  }
}

TextID TextFor(AudioClipID clipID) {
  switch (clipID) {
    case ID::LEVEL1_DIALOG_LUBKA_LINE_1:
      return TextID::LEVEL1_LUBKA_1;
    case ID::LEVEL1_DIALOG_LUBKA_LINE_2:
      return TextID::LEVEL1_LUBKA_2;
    case ID::LEVEL1_DIALOG_LUBKA_LINE_3:
      return TextID::LEVEL1_LUBKA_3;
    // Stands for the interesting insect line. StartTalkAnimation asks IsHerLine first, so no other
    // clip gets this far; a new line needs an entry in both switches.
    default:
      return TextID::LEVEL1_LUBKA_INTERESTING_FLY;
  }
}

}  // namespace

void Level1LubkaScript::Describe(ClassBuilder<Level1LubkaScript>& c) {
  c.method("PlayIdle", &Level1LubkaScript::PlayIdle)
      .method("ShowBubble", &Level1LubkaScript::ShowBubble)
      .method("HideBubble", &Level1LubkaScript::HideBubble);
}

// ------------------------------------------------------------------ set-up

void Level1LubkaScript::Awake() {
  _dragAndPressGR.Take(*this, _originalTouchPriority);
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  // Taken before the manager changes them, so that the restore methods can bring these values
  // back.
  if (Renderer* r = renderer()) {
    _originalSortingOrder = r->sortingOrder;
    _originalSortingLayerName = r->sortingLayerName;
  }
}

void Level1LubkaScript::OnEnable() { _dragAndPressGR.Subscribe(); }

void Level1LubkaScript::OnDisable() { _dragAndPressGR.Unsubscribe(); }

void Level1LubkaScript::Start() {
  skeletonAnimation = GetComponent<SkeletonAnimation>();
  HideBubble();
}

Renderer* Level1LubkaScript::renderer() const { return GetComponent<Renderer>(); }

Vector2 Level1LubkaScript::WorldXY() const { return transform().position().xy(); }

bool Level1LubkaScript::isFlipped() const { return _isFlipped; }

// The offset is picked by mirror state. With her at (1000, 0) and the default offsets, the fly
// sits at (850, 370) unmirrored and at (1150, 370) mirrored.
Vector2 Level1LubkaScript::flyPosition() const {
  return WorldXY() + (isFlipped() ? _flyOffsetFlipped : _flyOffset);
}
Vector2 Level1LubkaScript::bubbleOffsetTopLeft() const { return WorldXY() + _bubbleOffsetTopLeft; }
Vector2 Level1LubkaScript::bubbleOffsetTopRight() const {
  return WorldXY() + _bubbleOffsetTopRight;
}
Vector2 Level1LubkaScript::bubbleOffsetBottomLeft() const {
  return WorldXY() + _bubbleOffsetBottomLeft;
}
Vector2 Level1LubkaScript::bubbleOffsetBottomRight() const {
  return WorldXY() + _bubbleOffsetBottomRight;
}

// -------------------------------------------------------- gesture results

void Level1LubkaScript::DragStarted(DragAndPressGestureRecognizer& gr, GameObject&) {
  auto* walk = GetComponent<Level1LubkaWalkingBehaviour>();
  if (!walk) return;
  // OnDragStart has to come first: it sets the point the drag is measured from. The OnDrag right
  // after it counts the distance the finger covered before the drag was recognized.
  walk->OnDragStart(gr.originalTouchPoint());
  walk->OnDrag(gr.currentTouchPoint().xy(), gr.originalTouchPoint().xy());
}

void Level1LubkaScript::DragMoved(DragAndPressGestureRecognizer& gr, GameObject&) {
  if (auto* walk = GetComponent<Level1LubkaWalkingBehaviour>())
    walk->OnDrag(gr.currentTouchPoint().xy(), gr.originalTouchPoint().xy());
}

void Level1LubkaScript::DragEnded(DragAndPressGestureRecognizer&, GameObject&) {
  if (auto* walk = GetComponent<Level1LubkaWalkingBehaviour>()) walk->OnDragFinish();
}

void Level1LubkaScript::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  if (level1Manager) level1Manager->LubkaWasPressed();
}

// ------------------------------------------------------------------ speech

void Level1LubkaScript::PlayAudioClip(AudioClipID clipID) {
  // _isBusy is raised by StartTalkAnimation and not here, so the guard takes effect once the line
  // has started.
  if (_isBusy) return;
  StartRoutine(DoPlayAudioClip(clipID));
}

Routine Level1LubkaScript::DoPlayAudioClip(AudioClipID clipID) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayDialog(clipID, kLineVolume, nullptr, this, AudioDialogPriority::Medium, false);
  co_await nextFrame();
}

void Level1LubkaScript::StartTalkAnimation(AudioClipID clipID) {
  // Set before the check below, so a clip that is not hers also keeps PlayAudioClip waiting until
  // its stop arrives.
  _isBusy = true;
  if (!IsHerLine(clipID)) return;
  if (_textBubbleHandler) {
    _textBubbleHandler->SetText(TextFor(clipID));
    _textBubbleHandler->ShowBubble();
  }
  SetTouchesEnabled(false);
  // The insect line gets its subtitle here but no animation, because the front wave would break
  // her pose at the glass.
  if (clipID != ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT) PlayTalk();
}

// Ends the busy state for whichever clip was playing. The insect line returns early and leaves her
// touches off; the others switch them on again and lower her hand.
void Level1LubkaScript::StopTalkAnimation(AudioClipID clipID) {
  _isBusy = false;
  HideBubble();
  if (clipID == ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT) {
    // She keeps looking through the glass until the manager lets her go.
    PlayIdleLookThroughMagnifyingGlass();
    return;
  }
  SetTouchesEnabled(true);
  PlayStopTalk();
}

// -------------------------------------------------------- for the manager

void Level1LubkaScript::ChangeTouchPriority(int newTouchPriority) {
  if (newTouchPriority != _dragAndPressGR.priority())
    _dragAndPressGR.ChangePriority(newTouchPriority);
}

void Level1LubkaScript::ChangeSortingOrder(int n) {
  if (Renderer* r = renderer(); r && r->sortingOrder != n) r->sortingOrder = n;
}

void Level1LubkaScript::ChangeSortingLayer(const std::string& name) {
  if (Renderer* r = renderer(); r && r->sortingLayerName != name) r->sortingLayerName = name;
}

void Level1LubkaScript::SetTouchesEnabled(bool enabled) {
  // With no recognizer on her object the request is dropped.
  if (_dragAndPressGR) _dragAndPressGR->touchesEnabled = enabled;
}

void Level1LubkaScript::ShowBubble() {
  if (_textBubbleHandler) _textBubbleHandler->ShowBubble();
}

void Level1LubkaScript::HideBubble() {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
}

void Level1LubkaScript::SetFlipX(bool flipX) {
  // Without this guard, repeated calls with the same value would push her another 150 units each
  // time. The state and the shift are kept up even when there is no skeleton to mirror.
  if (flipX == _isFlipped) return;
  _isFlipped = flipX;
  if (auto* skeleton = GetComponent<SkeletonAnimation>()) skeleton->SetFlipX(flipX);
  // Her art is not centred on her pivot: a mirror change moves her.
  Vector3 p = transform().position();
  // The two shifts cancel out: from x = 400, mirroring puts her at 550 and unmirroring brings her
  // back to 400.
  p.x += flipX ? kFlipShift : -kFlipShift;
  transform().SetPosition(p);
}

// -------------------------------------------------------------- animations

void Level1LubkaScript::PlaySequence(std::initializer_list<const char*> names, bool lastLoops) {
  // The pb:: is needed, since this member hides the free function of the same name.
  pb::PlaySequence(GetComponent<SkeletonAnimation>(), names, lastLoops);
}

void Level1LubkaScript::PlayIdle() { PlaySequence({"front_idle"}, true); }
void Level1LubkaScript::PlayTalk() { PlaySequence({"front_hand_up", "front_wave"}, true); }
// Starts from the raised hand that PlayTalk leaves her with.
void Level1LubkaScript::PlayStopTalk() { PlaySequence({"front_hand_down", "front_idle"}, true); }
void Level1LubkaScript::PlayWave() { PlaySequence({"front_wave", "front_idle"}, true); }
void Level1LubkaScript::PlayStartLookThroughMagnifyingGlass() {
  PlaySequence(
      {"side_take_magnifying", "side_startlooking_magnifying", "side_idlelooking_magnifying"},
      true);
}
void Level1LubkaScript::PlayStartLookThroughMagnifyingGlassAndTalk() {
  PlaySequence(
      {"side_take_magnifying", "side_startlooking_magnifying", "side_talklooking_magnifying"},
      true);
}
void Level1LubkaScript::PlayIdleLookThroughMagnifyingGlass() {
  PlaySequence({"side_idlelooking_magnifying"}, true);
}
void Level1LubkaScript::PlayTalkLookingThroughMagnifyingGlass() {
  PlaySequence({"side_talklooking_magnifying"}, true);
}
// The one sequence that does not loop at its end, so going back to idle takes a further call.
void Level1LubkaScript::PlayLeaveMagnifyingGlass() {
  PlaySequence({"side_stoplooking_magnifying", "side_leave_magnifying"}, false);
}

}  // namespace pb
