/*
 * Puts a narrator on stage: the object carrying this component holds the place, bubble and path,
 * while the child ladybird is what animates, flies, fades and is sorted. Awake collects components
 * and records position and sorting, then Start corrects the position for the screen width and
 * settles into a quiet idle. Later calls pair an animation cycle with a flight choice, and the
 * flight and the glide back share one tween name so that a new one replaces the old.
 */
#include "narration/narrator/level3_ladybird_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "framework/scene/camera_manager.h"
#include "narration/narrator/ladybird_animations.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level3LadybirdScript::Describe(ClassBuilder<Level3LadybirdScript>& c) {
  c.method("PlayTalk", &Level3LadybirdScript::PlayTalk)
      .method("PlayIdle", &Level3LadybirdScript::PlayIdle)
      .method("MoveAround", &Level3LadybirdScript::MoveAround)
      .method("StopMovingAround", &Level3LadybirdScript::StopMovingAround)
      .method("ShowBubble", &Level3LadybirdScript::ShowBubble)
      .method("HideBubble", &Level3LadybirdScript::HideBubble)
      .method("SetSortingLayerName", &Level3LadybirdScript::SetSortingLayerName)
      .method("SetSortingOrder", &Level3LadybirdScript::SetSortingOrder)
      .method("SetOriginalSorting", &Level3LadybirdScript::SetOriginalSorting)
      .method("ScaleToPanelScale", &Level3LadybirdScript::ScaleToPanelScale)
      .method("ScaleToOriginalScale", &Level3LadybirdScript::ScaleToOriginalScale)
      .method("ForceActivation", &Level3LadybirdScript::ForceActivation);
}

void Level3LadybirdScript::Awake() {
  if (ladybird) _skeletonAnimation = ladybird->GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
  if (TextBubbleHandler* b = bubble()) {
    // The bubble follows the narrator object, not the flying child.
    b->followObject = true;
    // With useCustomBubbleOffset the handler keeps the offset it already has.
    if (!useCustomBubbleOffset) b->textBubbleOffset = _bubbleOffset;
  }
  createdPosition_ = transform().position();
  // A provisional value until Start, when the screen width is taken into account.
  originalPosition = createdPosition_;
  originalLocalPosition = transform().localPosition();
  if (Renderer* r = childRenderer()) {
    _originalSortingLayerName = r->sortingLayerName;
    _originalSortingOrder = r->sortingOrder;
  }
}

// Example: created at x = 900 with a current half width of 1365, the target is 900 - 1024 + 1365 =
// 1241, which is 124 short of the half width in both cases. At a half width of 1024 nothing
// changes.
void Level3LadybirdScript::Start() {
  // Keep the distance from the right edge on screens wider than the reference one.
  originalPosition.x = createdPosition_.x - kReferenceHalfWidth + CameraManager::CurrentHalfWidth();
  // Moves the object only if its position is still the one Awake saw; a position set in between is
  // kept, though originalPosition still gets the corrected x.
  if (transform().position() == createdPosition_) transform().SetPosition(originalPosition);
  // Read again because the move above may have changed it.
  originalLocalPosition = transform().localPosition();
  HideBubble();
  PlayIdle(false);
}

TextBubbleHandler* Level3LadybirdScript::bubble() const {
  if (!_textBubbleHandler) Log::Error("Narrator '" + name() + "' has no text bubble handler.");
  return _textBubbleHandler.get();
}

LadybirdAnimations* Level3LadybirdScript::animations() const {
  LadybirdAnimations* a = ladybird ? ladybird->GetComponent<LadybirdAnimations>() : nullptr;
  if (!a) Log::Error("Narrator '" + name() + "' has no ladybird animations.");
  return a;
}

Renderer* Level3LadybirdScript::childRenderer() const {
  return ladybird ? ladybird->GetComponent<Renderer>() : nullptr;
}

// On failure nodes is left untouched; on success it holds at least one node, which lets
// StopMovingAround call front() without a check.
bool Level3LadybirdScript::PathNodes(std::vector<Vector3>& nodes) const {
  const TweenPath* path = GetComponent<TweenPath>();
  if (!path || path->nodes.empty()) {
    Log::Error("Narrator '" + name() + "' has no tween path.");
    return false;
  }
  nodes = path->nodes;
  return true;
}

// With NONE the talk cycle and the flight choice still apply; only the bubble is left out.
void Level3LadybirdScript::Talk(bool moveAround, TextID textID) {
  PlayTalk(moveAround);
  if (textID == TextID::NONE) {
    HideBubble();
  } else {
    ShowBubble();
    SetText(textID);
  }
}

void Level3LadybirdScript::PlayTalk(bool shouldMoveAround) {
  if (LadybirdAnimations* a = animations()) a->PlayTalk();
  if (shouldMoveAround)
    MoveAround();
  else
    StopMovingAround();
}

void Level3LadybirdScript::PlayIdle(bool shouldMoveAround) {
  if (LadybirdAnimations* a = animations()) a->PlayIdle();
  if (shouldMoveAround)
    MoveAround();
  else
    StopMovingAround();
}

void Level3LadybirdScript::MoveAround() {
  if (!ladybird) return;
  // Stopped before the path is looked up, so an earlier flight or glide ends even when there is no
  // path to fly.
  tween::StopByName(ladybird.get(), kFlightTweenName);
  std::vector<Vector3> nodes;
  if (!PathNodes(nodes)) return;
  // Starts on the first node rather than first travelling there.
  tween::moveAlongPath(ladybird.get(), std::move(nodes))
      .name(kFlightTweenName)
      .local()
      .speed(kFlightSpeed)
      .delay(kFlightDelay)
      .ease(Ease::Linear)
      .loop(LoopType::Loop)
      .fromCurrentPosition(false)
      .start();
}

void Level3LadybirdScript::StopMovingAround() {
  if (!ladybird) return;
  tween::StopByName(ladybird.get(), kFlightTweenName);
  if (transform().localPosition() == Vector3{0, 0, 0}) return;
  std::vector<Vector3> nodes;
  if (!PathNodes(nodes)) return;
  // The glide reuses the flight's name, so a later MoveAround cancels it midway rather than having
  // two tweens move the child at once.
  tween::moveTo(ladybird.get(), nodes.front())
      .name(kFlightTweenName)
      .local()
      .speed(kFlightSpeed)
      .delay(kFlightDelay)
      .ease(Ease::Linear)
      .start();
}

void Level3LadybirdScript::ShowBubble() {
  if (TextBubbleHandler* b = bubble()) b->ShowBubble();
}

void Level3LadybirdScript::HideBubble() {
  if (TextBubbleHandler* b = bubble()) b->HideBubble();
}

void Level3LadybirdScript::SetText(TextID textID) {
  if (TextBubbleHandler* b = bubble()) b->SetText(textID);
}

void Level3LadybirdScript::SetText(const std::string& text) {
  if (TextBubbleHandler* b = bubble()) b->SetText(text);
}

void Level3LadybirdScript::SetSortingLayerName(const std::string& layerName) {
  if (Renderer* r = childRenderer()) r->sortingLayerName = layerName;
}

void Level3LadybirdScript::SetSortingOrder(int order) {
  if (Renderer* r = childRenderer()) r->sortingOrder = order;
}

// Relies on Awake having recorded the child renderer's values.
void Level3LadybirdScript::SetOriginalSorting() {
  SetSortingLayerName(_originalSortingLayerName);
  SetSortingOrder(_originalSortingOrder);
}

// Sets an absolute scale rather than multiplying, so repeated calls do not keep growing the
// object: with the default it stays at 1.5.
void Level3LadybirdScript::ScaleToPanelScale() {
  transform().SetLocalScale({panelScale, panelScale, panelScale});
}

void Level3LadybirdScript::ScaleToOriginalScale() {
  transform().SetLocalScale({originalScale, originalScale, originalScale});
}

void Level3LadybirdScript::ForceActivation() { gameObject()->SetActive(true); }

float Level3LadybirdScript::GetOpacity() {
  if (!_skeletonAnimation || !_skeletonAnimation->skeleton()) return 0;
  return _skeletonAnimation->color().a;
}

// Copies the whole tint and replaces just the alpha, so red, green and blue survive a fade.
void Level3LadybirdScript::SetOpacity(float newValue) {
  if (!_skeletonAnimation || !_skeletonAnimation->skeleton()) return;
  Color c = _skeletonAnimation->color();
  c.a = newValue;
  _skeletonAnimation->SetColor(c);
}

// The object passed on is this narrator, whatever target the recognizer reports; without a
// delegate the press is dropped.
void Level3LadybirdScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (ILevel3LadybirdSubscriber* d = eventsDelegate.get())
    d->Level3LadybirdWasPressed(*gameObject());
}

void Level3LadybirdScript::StartTalkAnimation(AudioClipID) {}

// The clip id is ignored, so the end of any line quiets the narrator.
void Level3LadybirdScript::StopTalkAnimation(AudioClipID) {
  HideBubble();
  PlayIdle(false);
}

}  // namespace pb
