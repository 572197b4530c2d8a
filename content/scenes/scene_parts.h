#pragma once
#include <string>

#include <functional>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace pb {

class Camera;
class CameraManager;
class DragManager;
class Button;
class Engine;
class GameManager;
class GameObject;
class Image;
class ParticleSystem;
class SettingsManager;
class InterActivitiesNavigationHandler;
class Level3LadybirdScript;
class SkeletonAnimation;
class SpriteRenderer;
class StoryLevelManager;
class Text;
class TextBubbleHandler;

// Pieces every scene builder puts together the same way.

// A sprite object at a world position (or under `parent`), of a scene-data
// size and sorting order.
SpriteRenderer* PlaceSprite(Engine& e, const std::string& name, const char* path, Vector2 at,
                            Vector2 size, int order, GameObject* parent = nullptr);

// A yellow sparkle (a tap cue or a magic trail) at a world position, drawn
// at `order`, still until played.
ParticleSystem* Sparkles(Engine& e, const char* name, Vector2 at, int order,
                         GameObject* parent = nullptr);
// A tap cue riding on `owner`, at `local` in its coordinates.
ParticleSystem* CueOn(Engine& e, const char* name, GameObject* owner, int order,
                      Vector2 local = {});

// A skeleton with its mesh renderer, playing `animation` in a loop.
SkeletonAnimation* AddSkeleton(GameObject* o, const char* data, const char* animation, int order);

// Where skeletal actors differ between scenes: the animation they start
// with, a touch box that stands on their feet instead of centring on their
// origin, and `at` in their parent's space instead of the world's.
struct ActorStance {
  const char* animation = "idle";
  bool boxOnFeet = false;
  bool atLocalPosition = false;
};

// An actor at `at` (under `parent` when given), touched on a box of `size`.
GameObject* SkeletalActor(Engine& e, const std::string& name, const char* skeleton, Vector2 at,
                          Vector2 size, int order, GameObject* parent = nullptr,
                          ActorStance stance = {});

// A subtitle bubble on the canvas that follows `owner`, hidden until a line
// fills it. Its text wraps and shrinks, down to the smallest size a child
// still reads, to stay inside the bubble.
inline constexpr int kBubbleMinFontSize = 18;
TextBubbleHandler* Bubble(Engine& e, GameObject* owner, GameObject* canvas, Vector3 offset);

// Whether a full-screen panel carries a collider that covers any screen, so a
// press recognizer on it can block or catch every touch while it is up.
enum class PanelCollider { None, FullScreen };

// The UI canvas riding on the camera, in world units (2048 x 1536), drawn on
// "OverAll" at `order`.
GameObject* CameraCanvas(Engine& e, GameObject* camera, int order);

// A UI text of a size and font size, centred, at a local position under `parent`.
Text* UIText(Engine& e, const char* name, GameObject* parent, Vector2 at, Vector2 size,
             int fontSize);

// A UI image with a button whose click calls `method` (with `argument`) on `target`.
Button* UIButton(Engine& e, const char* name, GameObject* parent, const char* sprite, Vector2 at,
                 Vector2 size, GameObject* target, const char* method, Value argument = {});

// The scene's settings manager with its click and show sounds; without a
// panel it only keeps the values.
SettingsManager* AddSettingsManager(Engine& e);

// The settings panel on the canvas `ui`, over its "GameManagerSettings"
// backdrop: toggles and marks, the subtitles picture per language, two
// language buttons, a button per level, the three links and close. Level
// buttons leave through `sceneManager`. Shown and hidden by its animator.
SettingsManager* AddSettingsPanel(Engine& e, GameObject* ui, GameManager* sceneManager);

// A full-screen UI image on the canvas `ui`, clear until something fades it.
// It spans the widest view, so it covers the screen at every aspect.
Image* FullScreenPanel(Engine& e, const char* name, GameObject* ui,
                       PanelCollider collider = PanelCollider::None);

// The views a scene is laid out for: the whole 4:3 canvas on any screen (bars
// above and below a narrower one), and at most what the widest art covers
// (21:9, level 14's side frames); a scene whose backdrop is narrower asks less.
inline constexpr float kNarrowestView = 4.0f / 3;
inline constexpr float kWidestView = 21.0f / 9;
void KeepTheLaidOutView(Camera* camera, float widest = kWidestView);
// The whole view at the widest aspect, in world units: a backdrop or a panel
// of this size about the camera fills the screen at every aspect.
inline constexpr Vector2 kWidestViewSize{2 * 768 * kWidestView, 2 * 768};

// The scene's main camera at the origin with its camera manager.
GameObject* AddMainCamera(Engine& e, Color background, float widest = kWidestView);

// A screen-space UI canvas of 2048 x 1536 world units under the camera, on
// the "OverAll" sorting layer at `order`.
GameObject* AddOverlayCanvas(Engine& e, GameObject* camera, const char* name, int order);

// The narrator ladybird at a world place: its animated child, a collider, a
// small flight path, a bubble on `canvas`, the panel place and scale, and
// `originalScale` equal to its scale. Its object stays off its parent's
// origin, so its flight glides back when it stops.
// The story scenes' bubble place, up to her right: her usual place, down to
// her left, lies off the left edge where they put her.
inline constexpr Vector3 kNarratorBubbleOffset{400, 320, -90};
Level3LadybirdScript* AddNarrator(Engine& e, GameObject* canvas, Vector2 at, float scale,
                                  Vector3 panelPosition,
                                  Vector3 bubbleOffset = kNarratorBubbleOffset);

// The navigation question of `nav`: its touch-blocking dim panel and the
// dialog with its question picture and Yes and No buttons.
void AddNavigationQuestion(Engine& e, InterActivitiesNavigationHandler* nav, GameObject* ui);

// An explanation board on the canvas, inactive, and a text on it.
GameObject* ExplanationBoard(Engine& e, const char* name, GameObject* ui);
Text* BoardText(Engine& e, const char* name, GameObject* board, Vector3 at, Vector2 size);

// ---- The story-scene frame ----
//
//   StoryScene s = BeginStoryScene(e, {.cameraAt = {0, 0, -10}, .maxX = 1000});
//   ... the level's scenery and actors, their bubbles on s.ui ...
//   GameObject* manager = e.CreateObject("Level7Manager");
//   AddArrows(s, manager);
//   AddPanels(s, "Panel");
//   auto* m = manager->AddComponent<Level7Manager>();
//   HandFrameTo(s, *m);
struct StorySceneSetup {
  Vector3 cameraAt{0, 0, -10};
  Color background{0.85f, 0.75f, 0.6f, 1};
  float minX = 0, maxX = 0;
  bool dragManager = false;
  // The arrows' glow images, for levels that pulse both arrows themselves.
  bool arrowGlows = false;
  // The scene's music loop, by resource path; none when null.
  const char* music = nullptr;
  // The widest view the backdrop covers at every camera place.
  float widestView = kWidestView;
};

struct StoryScene {
  Engine& e;
  StorySceneSetup setup;
  GameObject* camera = nullptr;
  CameraManager* cameraManager = nullptr;
  DragManager* dragManager = nullptr;
  // The UI canvas, riding on the camera so its panels stay on screen.
  GameObject* ui = nullptr;
  InterActivitiesNavigationHandler* navigation = nullptr;
  GameObject *nextArrow = nullptr, *prevArrow = nullptr;
  GameObject *nextArrowGlow = nullptr, *prevArrowGlow = nullptr;
  Image* dimPanel = nullptr;
  GameObject* panel = nullptr;
  Text* panelText = nullptr;
  // Full screen, with a collider of the same size: its press ends a panel.
  Image* fadePanel = nullptr;
  GameObject* fireworks = nullptr;
};

// Services first (touch dispatcher, settings, audio manager), the camera
// with its manager (and the drag manager when asked), then the canvas.
StoryScene BeginStoryScene(Engine& e, const StorySceneSetup& setup);
// The next and previous arrows calling `manager` by name, with the
// navigation question.
void AddArrows(StoryScene& s, GameObject* manager);
// The dim panel, the explanation panel and its text (none when `panelName`
// is null), what `boards` adds, the fade panel above them, the fireworks
// template and the settings backdrop.
void AddPanels(StoryScene& s, const char* panelName,
               const std::function<void(GameObject* ui)>& boards = {});
// The fade and dim panels and the fireworks; for a story level also the
// explanation panel, its text and the arrows.
void HandFrameTo(const StoryScene& s, GameManager& manager);
void HandFrameTo(const StoryScene& s, StoryLevelManager& manager);

}  // namespace pb
