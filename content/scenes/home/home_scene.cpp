/*
 * Builds the menu from back to front: night sky, moon, title and flower, then the buttons, then
 * the settings panel and the fade. Touches take two routes. Menu buttons carry their own behaviour
 * class, while objects tagged as interactable are served through SimpleOnClickManager and a click
 * behaviour; the what-else button is set up for both. The manager object exists before the
 * settings panel, which needs it, and gets its own references last.
 */
#include "content/scenes/home/home_scene.h"

#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/input/simple_on_click_manager.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/parallax.h"
#include "frontend/home/home_buttons.h"
#include "frontend/home/home_click_behaviours.h"
#include "frontend/home/home_manager.h"
#include "frontend/home/home_object_on_flower.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

// A menu button: its skeleton, its collider and its behaviour.
template <class ButtonClass>
GameObject* MenuButton(Engine& e, const char* name, const char* skeleton, Vector2 at,
                       Vector2 size) {
  // The object's position is the foot of the button, not its centre, so the collider is raised by
  // half its height. The play button at y -500 with size 420 by 320 gets an offset of 160 and
  // covers y -500 to -180.
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  AddSkeleton(o, skeleton, "idle", 20);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = {0, size.y / 2};
  // Added last, so the skeleton and the collider are already on the object when the behaviour
  // arrives.
  o->AddComponent<ButtonClass>();
  return o;
}

// Places the sprite at the origin; the caller gives no position, only a size and a drawing order.
// Both objects made this way are handed to the manager.
GameObject* Drifting(Engine& e, const char* name, const char* sprite, Vector2 size, int order) {
  GameObject* o = PlaceSprite(e, name, sprite, {0, 0}, size, order)->gameObject();
  o->AddComponent<ParallaxAccelHorizontal>();
  return o;
}

// The tag is only half of the setup: the object also needs a collider to be hit and a click
// behaviour to answer, which the callers add.
void MakeInteractable(GameObject* o) { o->tag = SimpleOnClickManager::kInteractableTag; }

}  // namespace

void BuildHomeScene(Engine& e) {
  // ---- services ----
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  e.CreateObject("SimpleOnClickManager")->AddComponent<SimpleOnClickManager>();
  GameObject* audioObject = e.CreateObject("AudioManager");
  auto* music = audioObject->AddComponent<AudioSource>();
  // Turned off before the clip is set, so the music does not begin by itself when the scene
  // starts; the AudioManager holds the source as its background music.
  music->SetPlayOnAwake(false);
  music->SetLoop(true);
  music->SetClip(AudioClip::Load("Home/Audio/Music/home_music"));
  auto* audio = audioObject->AddComponent<AudioManager>();
  audio->backgroundMusic = music;
  // The menu's effects are loaded here directly, unlike scenes that pass a list of clip ids to
  // their manager.
  audio->audioClips = {AudioClip::Load("Home/Audio/SFX/menuta_skyrcaane"),
                       AudioClip::Load("Home/Audio/SFX/menuta_Stranici_Kniga")};
  GameObject* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0.05f, 0.07f, 0.2f};
  KeepTheLaidOutView(camera);
  cameraObject->AddComponent<CameraManager>();

  // ---- the night ----
  PlaceSprite(e, "NightSky", "Home/Images/night_sky", {0, 0}, kWidestViewSize, -30);
  GameObject* title = Drifting(e, "Title", "Home/Images/title", {1100, 320}, -10);
  GameObject* moon = Drifting(e, "Moon", "Home/Images/moon", {300, 300}, -20);

  GameObject* flower = e.CreateObject("Flower");
  flower->transform().SetPosition({-760, -700});
  AddSkeleton(flower, "Home/Animations/flower", "idle", 5);
  // The ladybird-sized decoration rides the flower's head bone.
  GameObject* onFlower =
      PlaceSprite(e, "FlowerDecoration", "Home/Images/flower_decoration", {-760, -410},
                  {90, 70}, 6)
          ->gameObject();
  // The follower needs both the flower and the name of a bone in its skeleton; if the bone is
  // renamed in the animation, this string has to follow. The world position above is only where
  // the decoration starts, 290 above the flower's foot.
  auto* follower = onFlower->AddComponent<HomeObjectOnFlower>();
  follower->flower = flower;
  follower->boneName = "head";

  // ---- the six buttons ----
  MenuButton<HomeButtonPlay>(e, "PlayButton", "Home/Animations/button_play", {0, -500},
                             {420, 320});
  MenuButton<HomeButtonAudiobook>(e, "AudiobookButton", "Home/Animations/button_audiobook",
                                  {-500, -640}, {300, 260});
  MenuButton<HomeButtonInfo>(e, "InfoButton", "Home/Animations/button_info", {-880, 470},
                             {200, 200});
  // Kept in a variable because the manager is given this button, unlike the play, audiobook and
  // info buttons, which work on their own.
  GameObject* exit = MenuButton<HomeButtonExit>(e, "ExitButton", "Home/Animations/button_exit",
                                                {-880, -720}, {160, 160});
  GameObject* whatElse = MenuButton<HomeButtonWhatElse>(
      e, "WhatElseButton", "Home/Animations/button_what_else", {500, -640}, {300, 260});
  MakeInteractable(whatElse);
  // Sits beside HomeButtonWhatElse on the same object, so a change to how this button reacts has
  // to consider both components.
  whatElse->AddComponent<WhatElseClickBehaviour>();

  SpriteRenderer* flag =
      PlaceSprite(e, "LangButton", "Home/Images/home_flag_bg", {880, 650}, {180, 120}, 20);
  flag->gameObject()->AddComponent<BoxCollider2D>()->size = {180, 120};
  flag->gameObject()->AddComponent<HomeButtonLang>();

  // ---- the wheel, on the click path ----
  GameObject* wheel =
      PlaceSprite(e, "SettingsWheel", "Home/Images/settings_wheel", {880, -620}, {200, 200}, 20)
          ->gameObject();
  // A radius of 100 matches the 200 by 200 picture and leaves its corners out of the touch area,
  // as suits a round wheel.
  wheel->AddComponent<CircleCollider2D>()->radius = 100;
  MakeInteractable(wheel);
  wheel->AddComponent<KoleloClickBehaviour>();

  // ---- the settings panel, then the menu's fade above everything ----
  GameObject* managerObject = e.CreateObject("HomeManager");
  GameObject* ui = CameraCanvas(e, cameraObject, 100);
  // The component has to exist before AddSettingsPanel, which takes it as an argument; its
  // remaining fields are set below, when the fade exists.
  auto* manager = managerObject->AddComponent<HomeManager>();
  AddSettingsPanel(e, ui, manager);
  // Added after the settings panel on the same canvas so that it covers the panel as well.
  Image* fade = FullScreenPanel(e, "FadePanel", ui);
  // Full alpha, so the menu opens behind the fade and appears only as that is faded out.
  fade->SetColor({1, 1, 1, 1});

  manager->fadePanel = fade;
  manager->exitButton = exit;
  manager->title = title;
  manager->moon = moon;
}

void RegisterHomeScene() { SceneRegistry::RegisterScene("Home", BuildHomeScene); }

}  // namespace pb
