#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace pb {

class Button;
class Engine;
class GameManager;
class GameObject;
class Image;
class SettingsManager;
class Text;
class InterActivitiesNavigationHandler;
class Level3LadybirdScript;
class SkeletonAnimation;
class SpriteRenderer;
class TextBubbleHandler;

// Pieces every scene builder puts together the same way.

// A sprite object at a world position (or under `parent`), of a scene-data
// size and sorting order.
SpriteRenderer* PlaceSprite(Engine& e, const std::string& name, const char* path, Vector2 at,
                            Vector2 size, int order, GameObject* parent = nullptr);

// A skeleton with its mesh renderer, playing `animation` in a loop.
SkeletonAnimation* AddSkeleton(GameObject* o, const char* data, const char* animation, int order);

// A subtitle bubble on the canvas that follows `owner`, hidden until a line
// fills it.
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
Image* FullScreenPanel(Engine& e, const char* name, GameObject* ui,
                       PanelCollider collider = PanelCollider::None);

// The scene's main camera at the origin with its camera manager.
GameObject* AddMainCamera(Engine& e, Color background);

// A screen-space UI canvas of 2048 x 1536 world units under the camera, on
// the "OverAll" sorting layer at `order`.
GameObject* AddOverlayCanvas(Engine& e, GameObject* camera, const char* name, int order);

// The narrator ladybird at a world place: its animated child, a collider, a
// small flight path, a bubble on `canvas`, the panel place and scale, and
// `originalScale` equal to its scale. Its object stays off its parent's
// origin, so its flight glides back when it stops.
Level3LadybirdScript* AddNarrator(Engine& e, GameObject* canvas, Vector2 at, float scale,
                                  Vector3 panelPosition, Vector3 bubbleOffset);

// The navigation question of `nav`: its touch-blocking dim panel and the
// dialog with its question picture and Yes and No buttons.
void AddNavigationQuestion(Engine& e, InterActivitiesNavigationHandler* nav, GameObject* ui);

}  // namespace pb
