/*
 * Creates and wires the game objects that scene builders have in common, from single sprites up to
 * the camera and the narrator. Each function makes its objects through the engine, adds components
 * and sets their fields; what it returns is the part a caller goes on wiring. Larger parts are
 * made of smaller ones: CueOn places a Sparkles, AddNarrator uses AddSkeleton and Bubble, and
 * AddNavigationQuestion uses FullScreenPanel and UIButton. Parents come first, so a camera must
 * exist before its canvas and a canvas before the panels and bubbles on it. Nothing is remembered
 * between calls.
 */
#include "content/scenes/scene_parts.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "narration/narrator/ladybird_animations.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

// Wider than any screen's view of the canvas.
constexpr float kFullScreenColliderSize = 10000;

}  // namespace

SpriteRenderer* PlaceSprite(Engine& e, const std::string& name, const char* path, Vector2 at,
                            Vector2 size, int order, GameObject* parent) {
  GameObject* o = e.CreateObject(name, parent);
  // The parent is already attached here, and SetPosition works in world space, so `at` is a world
  // place for a child too.
  o->transform().SetPosition(at);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->SetSprite(path);
  s->size = size;
  s->sortingOrder = order;
  return s;
}

ParticleSystem* Sparkles(Engine& e, const char* name, Vector2 at, int order, GameObject* parent) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetPosition(at);
  auto* particles = o->AddComponent<ParticleSystem>();
  particles->startColor = {1, 1, 0.6f, 1};
  particles->startSpeed = 90;
  particles->startSize = 12;
  particles->emissionRate = 20;
  particles->renderer()->sortingOrder = order;
  particles->playOnAwake = false;
  return particles;
}

ParticleSystem* CueOn(Engine& e, const char* name, GameObject* owner, int order, Vector2 local) {
  // Sparkles takes a world position, so the local point goes through the owner's transform first.
  // With an unscaled, unrotated owner at (100, 50) and local (0, 80), the cue lands at (100, 130),
  // and as the owner's child it then moves with it.
  return Sparkles(e, name, owner->transform().TransformPoint(local).xy(), order, owner);
}

SkeletonAnimation* AddSkeleton(GameObject* o, const char* data, const char* animation, int order) {
  // The sorting order belongs to the mesh renderer; the skeleton component holds only what to
  // play.
  o->AddComponent<MeshRenderer>()->sortingOrder = order;
  auto* s = o->AddComponent<SkeletonAnimation>();
  s->skeletonDataPath = data;
  s->animationName = animation;
  s->loop = true;
  return s;
}

GameObject* SkeletalActor(Engine& e, const std::string& name, const char* skeleton, Vector2 at,
                          Vector2 size, int order, GameObject* parent, ActorStance stance) {
  GameObject* o = e.CreateObject(name, parent);
  if (stance.atLocalPosition)
    o->transform().SetLocalPosition(at);
  else
    o->transform().SetPosition(at);
  AddSkeleton(o, skeleton, stance.animation, order);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  // Half the height lifts the box so that its lower edge lies on the origin: a box 300 high gets
  // an offset of 150 and spans 0 to 300 instead of -150 to 150.
  if (stance.boxOnFeet) box->offset = {0, size.y / 2};
  return o;
}

// Builds a chain of holder, bubble picture and text on the canvas, not under the owner, so the
// owner's scale does not reach it. The link back to the owner is the handler, which gets pointers
// to all three and the offset to keep.
TextBubbleHandler* Bubble(Engine& e, GameObject* owner, GameObject* canvas, Vector3 offset) {
  GameObject* holder = e.CreateObject(owner->name + "Bubble", canvas);
  GameObject* bubble = e.CreateObject("Bubble", holder);
  auto* image = bubble->AddComponent<Image>();
  image->SetSprite("Common/Images/text_bubble");
  image->rectTransform()->SetSize({520, 220});
  // Picture and text both ignore raycasts, so an open bubble does not take a press meant for
  // something beneath it.
  image->raycastTarget = false;
  GameObject* label = e.CreateObject("Text", bubble);
  auto* text = label->AddComponent<Text>();
  text->fontSize = 36;
  text->bestFit = true;
  text->minFontSize = kBubbleMinFontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor({0.1f, 0.1f, 0.1f, 1});
  text->raycastTarget = false;
  // 480 x 200 inside the 520 x 220 picture leaves a margin of 20 at the sides and 10 above and
  // below.
  text->rectTransform()->SetSize({480, 200});
  // The handler sits on the owner, so switching the holder off at the end does not switch the
  // handler off with it.
  auto* handler = owner->AddComponent<TextBubbleHandler>();
  handler->holderBubble = holder;
  handler->bubble = bubble;
  handler->bubbleText = text;
  handler->followObject = true;
  handler->textBubbleOffset = offset;
  holder->SetActive(false);  // shown by the talk that fills it
  return handler;
}

GameObject* CameraCanvas(Engine& e, GameObject* camera, int order) {
  return AddOverlayCanvas(e, camera, "UI", order);
}

// No words are set here; the caller writes them through the returned component.
Text* UIText(Engine& e, const char* name, GameObject* parent, Vector2 at, Vector2 size,
             int fontSize) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetLocalPosition(Vector3(at));
  auto* text = o->AddComponent<Text>();
  text->rectTransform()->SetSize(size);
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

Button* UIButton(Engine& e, const char* name, GameObject* parent, const char* sprite, Vector2 at,
                 Vector2 size, GameObject* target, const char* method, Value argument) {
  GameObject* b = e.CreateObject(name, parent);
  b->transform().SetLocalPosition(Vector3(at));
  auto* image = b->AddComponent<Image>();
  image->SetSprite(sprite);
  image->rectTransform()->SetSize(size);
  auto* button = b->AddComponent<Button>();
  // The click is stored as a target, a method name and an argument. The name is plain text the
  // compiler cannot check, so renaming a method on the target means changing the string as well.
  // The entry can still be edited afterwards, as AddSettingsPanel does with its level buttons.
  button->onClick.push_back({target, method, std::move(argument)});
  return button;
}

SettingsManager* AddSettingsManager(Engine& e) {
  GameObject* o = e.CreateObject("SettingsManager");
  o->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* settings = o->AddComponent<SettingsManager>();
  settings->audioClick = AudioClip::Load("Settings/Audio/settings_click");
  settings->audioShow = AudioClip::Load("Settings/Audio/settings_show");
  return settings;
}

Image* FullScreenPanel(Engine& e, const char* name, GameObject* ui, PanelCollider collider) {
  auto* image = e.CreateObject(name, ui)->AddComponent<Image>();
  // The size works out to 3584 x 1536 world units, 1536 times 21/9 being 3584.
  image->rectTransform()->SetSize(kWidestViewSize);
  image->SetColor({0, 0, 0, 0});
  // The image itself takes no presses; touches are caught by the collider, and only when the
  // caller asks for one.
  image->raycastTarget = false;
  if (collider == PanelCollider::FullScreen)
    image->gameObject()->AddComponent<BoxCollider2D>()->size = {kFullScreenColliderSize,
                                                                kFullScreenColliderSize};
  return image;
}

void KeepTheLaidOutView(Camera* camera, float widest) {
  // The default limits are about 1.33 and 2.33, so a 16:9 screen, about 1.78, falls between them.
  camera->minAspect = kNarrowestView;
  camera->maxAspect = widest;
}

GameObject* AddMainCamera(Engine& e, Color background, float widest) {
  GameObject* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = background;
  KeepTheLaidOutView(camera, widest);
  // BeginStoryScene fetches this component from the returned object to set its limits, so it must
  // be added here.
  cameraObject->AddComponent<CameraManager>();
  return cameraObject;
}

GameObject* AddOverlayCanvas(Engine& e, GameObject* camera, const char* name, int order) {
  GameObject* ui = e.CreateObject(name, camera);
  // With the camera at z -10, a canvas 10 in front of it lies at world z 0, the plane of the
  // scene.
  ui->transform().SetLocalPosition({0, 0, 10});
  auto* canvas = ui->AddComponent<Canvas>();
  canvas->sortingLayerName = "OverAll";
  canvas->sortingOrder = order;
  ui->AddComponent<RectTransform>()->SetSize({2048, 1536});
  return ui;
}

// Splits the narrator in two: the outer object carries the position, scale, collider, flight path,
// bubble handler and script, and the child carries only the skeleton and its animations. The
// script reaches the child through its `ladybird` field.
Level3LadybirdScript* AddNarrator(Engine& e, GameObject* canvas, Vector2 at, float scale,
                                  Vector3 panelPosition, Vector3 bubbleOffset) {
  GameObject* narrator = e.CreateObject("Ladybird");
  narrator->transform().SetPosition(at);
  narrator->transform().SetLocalScale({scale, scale, 1});
  GameObject* narratorChild = e.CreateObject("ladybird", narrator);
  AddSkeleton(narratorChild, "Common/Animations/ladybird", "no_blinking_talking", 40);
  narratorChild->AddComponent<LadybirdAnimations>();
  auto* box = narrator->AddComponent<BoxCollider2D>();
  box->size = {260, 220};
  // The box is 220 high and centred at 150, so it covers 40 to 260 above the origin.
  box->offset = {0, 150};
  auto* path = narrator->AddComponent<TweenPath>();
  path->pathName = "LadybirdPath";
  // The first and last nodes are the same, so the loop ends where it began.
  path->nodes = {{0, 0, 0}, {30, 20, 0}, {0, 40, 0}, {-30, 20, 0}, {0, 0, 0}};
  Bubble(e, narrator, canvas, bubbleOffset);
  auto* script = narrator->AddComponent<Level3LadybirdScript>();
  script->ladybird = narratorChild;
  script->useCustomBubbleOffset = true;
  script->panelPosition = panelPosition;
  script->panelScale = 1.5f;
  script->originalScale = scale;
  return script;
}

void AddNavigationQuestion(Engine& e, InterActivitiesNavigationHandler* nav, GameObject* ui) {
  // Created before the dialog on the same canvas, so it lies under the question and its buttons.
  Image* navDimImage = FullScreenPanel(e, "NavigationDimPanel", ui, PanelCollider::FullScreen);
  nav->dimPanel = navDimImage;
  GameObject* dialog = e.CreateObject("NavigationDialog", ui);
  // No sprite is set on the question picture; the handler gets the image through dialogTextImage.
  auto* dialogText = e.CreateObject("Question", dialog)->AddComponent<Image>();
  dialogText->rectTransform()->SetSize({900, 300});
  dialogText->gameObject()->transform().SetLocalPosition({0, 150, 0});
  nav->dialogHolder = dialog;
  nav->dialogTextImage = dialogText;
  const Vector2 size{220, 160};
  UIButton(e, "Yes", dialog, "Common/Images/navigation_dialog/yes", {-200, -150}, size,
           nav->gameObject(), "DialogButtonYesWasPressed");
  UIButton(e, "No", dialog, "Common/Images/navigation_dialog/no", {200, -150}, size,
           nav->gameObject(), "DialogButtonNoWasPressed");
}

GameObject* ExplanationBoard(Engine& e, const char* name, GameObject* ui) {
  GameObject* o = e.CreateObject(name, ui);
  auto* image = o->AddComponent<Image>();
  image->SetSprite("Common/Images/explanation_panel");
  image->rectTransform()->SetSize({1500, 900});
  image->raycastTarget = false;
  // Switching off the board also hides what is added under it later, such as the texts from
  // BoardText.
  o->SetActive(false);
  return o;
}

Text* BoardText(Engine& e, const char* name, GameObject* board, Vector3 at, Vector2 size) {
  auto* text = e.CreateObject(name, board)->AddComponent<Text>();
  text->rectTransform()->SetSize(size);
  text->gameObject()->transform().SetLocalPosition(at);
  text->fontSize = 44;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor({0.15f, 0.1f, 0.05f, 1});
  text->raycastTarget = false;
  return text;
}

}  // namespace pb
