/*
 * Runs one parental gate from layout to removal. Awake registers the gate and builds its parts,
 * Init supplies the task and the callback, and ApplyTask joins the two once both have happened.
 * Touches then move a small state machine: a good tap raises the count, while a single mistake
 * ends the gate. Fail and Succeed each set their flag, answer the caller and start the shutdown
 * routine, and from then on Done() makes the touch handlers ignore what arrives.
 */
#include "framework/ui/adult_verification_script.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/scene_texts.h"
#include "framework/ui/adult_verification_registry.h"

namespace pb {
namespace {

constexpr float kDimmingScale = 20;
constexpr float kBlockerSize = 10000;
constexpr float kTextHeight = 100;
constexpr int kTitleFontSize = 60;
constexpr int kInstructionFontSize = 45;
constexpr float kTitleDrop = 30;
constexpr float kInstructionDrop = 120;
constexpr float kMaxTravelWorldUnits = 15;
// Tap times are sums of frame steps; a tap of exactly the limit must count.
constexpr double kTimeSlack = 1e-4;

// The fallback size goes in before the sprite is requested, so that drawSize(), on which
// BuildLayout bases its arithmetic, has something to give when the picture is missing.
SpriteRenderer* AddSprite(GameObject* object, const char* path, Vector2 fallbackSize) {
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->size = fallbackSize;
  renderer->SetSprite(path);
  return renderer;
}

// Pivot and anchors all sit at the top centre, so anchoredPosition runs from the middle of the
// parent's top edge to the middle of the line's own top edge, with y growing upwards.
Text* AddLine(GameObject* holder, Vector2 size, const std::string& fontPath, int fontSize,
              Vector2 anchoredPosition) {
  auto* text = holder->AddComponent<Text>();
  RectTransform* rect = text->rectTransform();
  rect->SetPivot({0.5f, 1});
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetSize(size);
  rect->SetAnchoredPosition(anchoredPosition);
  text->fontPath = fontPath;
  text->fontSize = fontSize;
  text->fontStyle = FontStyle::Normal;
  text->alignment = TextAnchor::MiddleCenter;
  text->supportRichText = false;
  text->SetColor(Color::black());
  return text;
}

// A missing text is logged and becomes an empty line, so the gate still opens and can still be
// answered.
std::string TextFor(int textID) {
  if (auto text = SceneTexts::Get(textID)) return *text;
  Log::Error("[AdultVerificationScript] no text for text id " + std::to_string(textID) + ".");
  return {};
}

}  // namespace

void AdultVerificationScript::Describe(ClassBuilder<AdultVerificationScript>& c) {
  c.routine("DoShutdown", &AdultVerificationScript::DoShutdown);
}

void AdultVerificationScript::Awake() {
  AdultVerificationRegistry::Add(this);
  BuildLayout();
}

void AdultVerificationScript::OnEnable() { TouchDispatcher::Subscribe(this, _touchPriority); }
void AdultVerificationScript::OnDisable() { TouchDispatcher::Unsubscribe(this); }

// Removal from the registry is what lets IsGateOpen turn false, so it waits until the gate is
// really destroyed and not merely disabled.
void AdultVerificationScript::OnDestroy() {
  TouchDispatcher::Unsubscribe(this);
  AdultVerificationRegistry::Remove(this);
}

void AdultVerificationScript::BuildLayout() {
  GameObject* gate = gameObject();
  Engine& e = engine();

  GameObject* dimming = e.CreateObject("TransparentLayer", gate);
  dimming->transform().SetLocalScale({kDimmingScale, kDimmingScale, kDimmingScale});
  _transparentLayer = dimming;
  _transparentLayerSpriteRenderer = AddSprite(dimming, kDimmingSprite, kDimmingFallbackSize);
  _transparentLayerSpriteRenderer->SetColor({1, 1, 1, 0.5f});

  GameObject* panel = e.CreateObject("Background", gate);
  _background = panel;
  _backgroundSpriteRenderer = AddSprite(panel, kPanelSprite, kPanelFallbackSize);

  GameObject* area = e.CreateObject("GreyArea", panel);
  _greyArea = area;
  _greyAreaSpriteRenderer = AddSprite(area, kAreaSprite, kAreaFallbackSize);

  const Vector2 panelSize = _backgroundSpriteRenderer->drawSize();
  const Vector2 areaSize = _greyAreaSpriteRenderer->drawSize();
  // With the fallback sizes, 1200x800 and 1000x450, the margin is (1200 - 1000) / 2 = 100 and the
  // area's y is 100 - 175 = -75. Its lower edge then lies at -75 - 225 = -300, which is 100 above
  // the panel's lower edge at -400.
  const float margin = (panelSize.x - areaSize.x) / 2;
  // Centred, with the same margin to the panel's left, right and bottom.
  area->transform().SetLocalPosition({0, margin - (panelSize.y - areaSize.y) / 2, 0});

  // Screen pixels per world unit, inside the view where the area is drawn.
  Camera* camera = Camera::main(e);
  float k = 1;
  if (camera) {
    // unitsPerPixel is world units per pixel, so its inverse turns world lengths into pixels.
    k = 1 / camera->unitsPerPixel();
  } else if (auto& screen = Platform::Get().screen; screen && screen->height() > 0) {
    k = float(screen->height()) / (2 * Camera::kReferenceHalfHeight);
  }

  const Vector3 corner =
      area->transform().position() + Vector3{-areaSize.x / 2, -areaSize.y / 2, 0};
  Vector2 cornerPixel = corner.xy();
  if (camera) {
    cornerPixel = camera->WorldToScreenPoint(corner).xy();
  } else {
    Log::Warning(
        "[AdultVerificationScript] no main camera: the blue area is placed on the "
        "reference screen.");
  }
  // Kept in pixels because TouchBegan compares it with raw touch positions. With k = 0.5 a
  // 1000x450 area becomes 500x225 pixels. It is measured once, here, so code that moves or scales
  // the gate later must also recompute it.
  _greyBounds = {cornerPixel.x, cornerPixel.y, areaSize.x * k, areaSize.y * k};

  auto* blocker = gate->AddComponent<BoxCollider2D>();
  blocker->size = {kBlockerSize, kBlockerSize};

  // Scaled like the area, so the allowed finger travel is the same share of the picture on every
  // resolution: k = 0.5 gives 7.5 pixels.
  _maxDistanceTravelledToFailTap = k * kMaxTravelWorldUnits;

  std::string fontPath;
  auto& resources = Platform::Get().resources;
  if (resources && resources->Find(kFontPath, kFontExtensions)) {
    fontPath = kFontPath;
  } else {
    Log::Warning(std::string("[AdultVerificationScript] font \"") + kFontPath +
                 "\" is missing: the texts use the default font.");
  }

  // The texts get the panel's width less a margin on both sides, which equals the area's width:
  // 1200 - 2 * 100 = 1000 with the fallback sizes.
  const float lineWidth = panelSize.x - 2 * margin;
  GameObject* canvasObject = e.CreateObject("Canvas", gate);
  auto* canvasRect = canvasObject->AddComponent<RectTransform>();
  canvasRect->SetSize({lineWidth, kTextHeight});
  _canvas = canvasObject->AddComponent<Canvas>();
  _canvas->worldCamera = camera;
  _canvas->overrideSorting = true;

  GameObject* titleHolder = e.CreateObject("Title", canvasObject);
  _titleHolder = titleHolder;
  // With the fallback sizes the title goes to 400 - 100 - 30 = 270 and the instruction, which
  // drops further, to 400 - 100 - 120 = 180.
  _title = AddLine(titleHolder, {lineWidth, kTextHeight}, fontPath, kTitleFontSize,
                   {0, panelSize.y / 2 - margin - kTitleDrop});

  GameObject* instructionHolder = e.CreateObject("Instruction", canvasObject);
  _instructionHolder = instructionHolder;
  _instruction = AddLine(instructionHolder, {lineWidth, kTextHeight}, fontPath,
                         kInstructionFontSize, {0, panelSize.y / 2 - margin - kInstructionDrop});

  // The fades leave children out, so each visible part is listed by itself, even the area, which
  // is a child of the panel. Opacity goes to 0 first to give the fade-in its starting point.
  for (GameObject* part : {dimming, panel, area, titleHolder, instructionHolder}) {
    FadeOutInstantly(part);
    FadeIn(part);
  }
  // Does nothing when Init has not run yet; Init then makes the effective call.
  ApplyTask();
}

void AdultVerificationScript::Init(AdultVerificationResultCallback callback,
                                   const std::string& sortingLayerName, int sortingOrder,
                                   int numberOfTaps, bool isLongTaps) {
  _isLongTaps = isLongTaps;
  _callback = std::move(callback);
  _numberOfTapsNecessary = numberOfTaps;
  Log::Info("needed taps: " + std::to_string(numberOfTaps));

  _sortingLayerName = sortingLayerName;
  _sortingOrder = sortingOrder;
  // Set after the task's fields are filled, because ApplyTask takes this flag as proof that they
  // are valid.
  _initialised = true;
  ApplyTask();
}

void AdultVerificationScript::ApplyTask() {
  // Presented inside a scene build, the layout comes after Init.
  if (!_initialised || !_background) return;
  // Any count other than 3 gets the text for four taps, so a wider range of counts in Present
  // needs new texts and a new choice here.
  const bool three = _numberOfTapsNecessary == 3;
  const int instructionID = _isLongTaps ? (three ? kThreeLongTextID : kFourLongTextID)
                                        : (three ? kThreeShortTextID : kFourShortTextID);
  if (auto* r = _transparentLayerSpriteRenderer.get()) {
    r->sortingLayerName = _sortingLayerName;
    // The parts stack around the given order: for 10, the dimming layer draws at 9, the panel at
    // 10, and the area and the texts at 11.
    r->sortingOrder = _sortingOrder - 1;
  }
  if (auto* r = _backgroundSpriteRenderer.get()) {
    r->sortingLayerName = _sortingLayerName;
    r->sortingOrder = _sortingOrder;
  }
  if (auto* r = _greyAreaSpriteRenderer.get()) {
    r->sortingLayerName = _sortingLayerName;
    r->sortingOrder = _sortingOrder + 1;
  }
  if (auto* c = _canvas.get()) {
    c->sortingLayerName = _sortingLayerName;
    c->sortingOrder = _sortingOrder + 1;
  }
  if (auto* t = _title.get()) t->text = TextFor(kTitleTextID);
  if (auto* t = _instruction.get()) t->text = TextFor(instructionID);
}

// A touch inside the area starts a tap and records its time and place for the two handlers below.
// A touch anywhere else fails the whole gate at once.
bool AdultVerificationScript::TouchBegan(const GloamTouch& touch) {
  // The gate owns every touch while it is up, also while it fades away.
  if (Done()) return true;
  if (_greyBounds.Contains(touch.position)) {
    _touchStartTime = engine().time().time;
    _touchStartPoint = touch.position;
    _tapStarted = true;
  } else {
    Fail();
  }
  return true;
}

void AdultVerificationScript::TouchMoved(const GloamTouch& touch) {
  if (Done() || !_tapStarted) return;
  // Travel is the straight distance from the starting point, not the length of the path, and
  // reaching the limit exactly already fails.
  if (Vector2::Distance(touch.position, _touchStartPoint) >= _maxDistanceTravelledToFailTap) Fail();
}

// Judges the tap by how long it was held. Long taps need at least 0.25 s and short ones at most
// 0.15 s, so a hold of 0.2 s fails either task. Cancelled touches are judged here too.
void AdultVerificationScript::TouchEnded(const GloamTouch&) {
  if (Done() || !_tapStarted) return;
  _tapStarted = false;
  const double held = engine().time().time - _touchStartTime;
  const bool good = _isLongTaps ? held >= _minTimeToBeConsideredLongTap - kTimeSlack
                                : held <= _maxTimeToBeConsideredShortTap + kTimeSlack;
  if (!good) {
    Fail();
    return;
  }
  if (++_numberOfSuccessfulTaps >= _numberOfTapsNecessary) Succeed();
}

void AdultVerificationScript::Fail() {
  // Set before CancelTouches, because a cancelled touch comes back through TouchEnded; Done() must
  // already be true there, or the tap would be judged and could enter Fail again.
  _failed = true;
  TouchDispatcher::CancelTouches();
  Answer(false);
  ShutdownControl();
}

void AdultVerificationScript::Succeed() {
  _succeded = true;
  Answer(true);
  ShutdownControl();
}

void AdultVerificationScript::Answer(bool passed) {
  // The member is emptied before the call, so even a callback that leads back here finds nothing
  // left to call.
  AdultVerificationResultCallback callback = std::exchange(_callback, nullptr);
  if (callback) callback(passed);
}

void AdultVerificationScript::ShutdownControl() { StartRoutine("DoShutdown"); }

// Fades the parts, then destroys the gate with its children. The wait of 0.201 s slightly exceeds
// the longest fade, 0.2 s, so the dimming layer does not vanish halfway.
Routine AdultVerificationScript::DoShutdown() {
  FadeOut(_transparentLayer.get(), kDimmingFadeOutSeconds);
  for (GameObject* part :
       {_background.get(), _greyArea.get(), _titleHolder.get(), _instructionHolder.get()})
    FadeOut(part, kPartsFadeOutSeconds);
  co_await wait(kShutdownSeconds);
  engine().Destroy(gameObject());
}

void AdultVerificationScript::FadeOutInstantly(GameObject* part) {
  if (!part) return;
  for (Tintable* t : part->GetComponents<Tintable>()) t->SetOpacity(0);
}

void AdultVerificationScript::FadeIn(GameObject* part) {
  if (!part) return;
  tween::fadeTo(part, 1).time(kFadeInSeconds).ease(Ease::Linear).includeChildren(false).start();
}

void AdultVerificationScript::FadeOut(GameObject* part, float duration) {
  if (!part) return;
  // A quick answer may come while the fade-in still runs; it must not win.
  tween::StopByKind(part, TweenKind::Fade);
  tween::fadeTo(part, 0).time(duration).ease(Ease::Linear).includeChildren(false).start();
}

}  // namespace pb
