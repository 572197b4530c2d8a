/*
 * Builds the bedside room in a single pass: services and camera first, then the world objects,
 * then the panels, and the manager at the very end. The order matters because later steps take
 * pointers made by earlier ones; the canvases need the camera, the slider needs its path and
 * handle, and the manager receives nearly all of them. Nothing here reacts to touches or plays
 * sound. The builder only sets starting positions, colliders and references, and the attached
 * components take over from there.
 */
#include "content/data/scene_clip_lists.h"
#include "content/scenes/audiobook/audiobook_scene.h"

#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/position_aligner.h"
#include "frontend/audiobook/audiobook_manager.h"
#include "frontend/audiobook/audiobook_slider.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// Keeps an object's distance from the right edge on wider screens, as the
// slider's track does.
void PinRight(GameObject* o) {
  // The offset is read from the object's current x, so call this only after the object has been
  // placed. An object left of the reference edge gets a negative offset, which is its distance
  // inward from that edge.
  auto* aligner = o->AddComponent<PositionAligner>();
  aligner->anchor = PositionAlignerAnchor::Right;
  aligner->horizontalOffset = o->transform().position().x - PositionAligner::kReferenceHalfWidth;
}

}  // namespace

void BuildAudiobookScene(Engine& e) {
  // ---- services ----
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  e.CreateObject("AudioManager")->AddComponent<AudioManager>();
  GameObject* camera = AddMainCamera(e, {0.08f, 0.07f, 0.15f});
  // Two canvases share the one camera: this one at 190 for the narrator and help panel, the next
  // at 300 for the lamp's darkness. Keep the second number the higher one, or the narrator would
  // stay bright in a dark room.
  GameObject* ui = CameraCanvas(e, camera, 190);
  // The lamp's darkness lies over everything, the narrator on its panel too.
  GameObject* fadeUi = CameraCanvas(e, camera, 300);
  fadeUi->name = "FadeUI";

  // ---- the room ----
  GameObject* room = e.CreateObject("Room");
  GameObject* background =
      PlaceSprite(e, "background", "Audiobook/Images/background", {0, 0}, {2048, 1536}, -10, room)
          ->gameObject();

  GameObject* book = e.CreateObject("Book");
  book->transform().SetPosition({-250, -380});
  AddSkeleton(book, "Audiobook/Animations/book", "play", 20);
  book->AddComponent<BoxCollider2D>()->size = {420, 300};

  GameObject* home =
      PlaceSprite(e, "HomeButton", "Audiobook/Images/home_button", {-880, 640}, {170, 170}, 30)
          ->gameObject();
  home->AddComponent<BoxCollider2D>()->size = {170, 170};

  // The lamp's arm hangs from its pivot and swings to the left.
  GameObject* lamp =
      PlaceSprite(e, "LampPart1", "Audiobook/Images/lamp_part1", {420, 760}, {140, 520}, 25)
          ->gameObject();
  // The pivot is the middle of the top edge, so the position {420, 760} is the point the arm hangs
  // from and a rotation swings the lower end.
  lamp->GetComponent<SpriteRenderer>()->pivot = {0.5f, 1};
  auto* lampBox = lamp->AddComponent<BoxCollider2D>();
  lampBox->size = {160, 520};
  // The box is centred on its offset, so it has to move down by half its height to cover an arm
  // hanging from the pivot: 520 / 2 = 260 puts it between 0 and -520.
  lampBox->offset = {0, -260};
  lamp->AddComponent<DragAndPressGestureRecognizer>();
  auto* glow =
      PlaceSprite(e, "LampGlow", "Audiobook/Images/lamp_glow", {0, -560}, {520, 520}, 24, lamp);
  // Set as a local position so that the glow stays 560 below the pivot and swings along with the
  // arm. With the lamp hanging straight that is 760 - 560 = 200 in the world.
  glow->gameObject()->transform().SetLocalPosition({0, -560, 0});
  glow->SetColor({1, 0.95f, 0.7f, 0.62f});

  // ---- the slider: a bent track near the right edge ----
  GameObject* pathObject = e.CreateObject("SliderPath");
  auto* path = pathObject->AddComponent<TweenPath>();
  path->pathName = "SliderPath";
  // The nodes climb from the bottom to the right, x from 620 to 960 and y from -700 to -380. The
  // first one is also where the handle is placed below, so a change to it has to be made in both
  // places.
  path->nodes = {{620, -700, 0}, {720, -660, 0}, {820, -590, 0}, {900, -500, 0}, {960, -380, 0}};
  PinRight(PlaceSprite(e, "SliderTrack", "Audiobook/Images/audiobook_slider_track", {790, -540},
                       {380, 360}, 30)
               ->gameObject());
  GameObject* handle =
      PlaceSprite(e, "SliderHandle", AudiobookSlider::kHandleSprite, {620, -700}, {90, 90}, 32)
          ->gameObject();
  // The touch box is 30 larger than the 90 by 90 picture, which leaves 15 extra on each side for a
  // finger.
  handle->AddComponent<BoxCollider2D>()->size = {120, 120};
  PinRight(handle);
  auto* slider = e.CreateObject("Slider")->AddComponent<AudiobookSlider>();
  slider->path = path;
  slider->handle = handle;

  // ---- narrator, help panel, dim and fade ----
  Level3LadybirdScript* narrator = AddNarrator(e, ui, {-700, 300}, 0.6f, {-620, 80, 0});
  // Repeats the 0.6 given to AddNarrator; change the two together.
  narrator->originalScale = 0.6f;
  // Made before the help panel on the same canvas, with a full-screen collider that the fade panel
  // below is not given.
  Image* dim = FullScreenPanel(e, "DimPanel", ui, PanelCollider::FullScreen);
  GameObject* panel = e.CreateObject("HelpPanel", ui);
  auto* board = panel->AddComponent<Image>();
  board->SetSprite("Common/Images/explanation_panel");
  board->rectTransform()->SetSize({1500, 900});
  // The board and its text take no raycasts, so neither of them catches a touch meant for
  // something else.
  board->raycastTarget = false;
  auto* panelText = e.CreateObject("PanelText", panel)->AddComponent<Text>();
  panelText->rectTransform()->SetSize({900, 760});
  panelText->gameObject()->transform().SetLocalPosition({200, 0, 0});
  panelText->fontSize = 40;
  panelText->alignment = TextAnchor::MiddleCenter;
  panelText->SetColor({0.15f, 0.1f, 0.05f, 1});
  panelText->raycastTarget = false;
  // Switched off only after the board and its text are complete, so the room opens without the
  // help panel.
  panel->SetActive(false);
  // The lamp darkens the room: the fade panel is a dark picture, drawn white.
  Image* fade = FullScreenPanel(e, "FadePanel", fadeUi);
  fade->SetSprite("Audiobook/Images/fade_panel_dark");

  // ---- the manager ----
  auto* m = e.CreateObject("AudiobookManager")->AddComponent<AudiobookManager>();
  auto clips = AudiobookClipList();
  // The ids are copied into the manager's own vector, so it does not depend on the span
  // afterwards.
  m->clipList.assign(clips.begin(), clips.end());
  m->fadePanel = fade;
  m->dimPanel = dim;
  m->book = book;
  m->homeButton = home;
  m->background = background;
  m->lampPart1 = lamp;
  m->lampGlow = glow;
  m->sliderScript = slider;
  m->ladybird = narrator->gameObject();
  m->panel = panel;
  m->panelText = panelText;
}

void RegisterAudiobookScene() { SceneRegistry::RegisterScene("Audiobook", BuildAudiobookScene); }

}  // namespace pb
