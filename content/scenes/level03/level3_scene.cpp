/*
 * Builds one scene that holds two places: a room with toys and actors, and a night sky gathered
 * under the "Space" object, which starts switched off. Small helpers create placed objects, boxes
 * and toys, and BuildRoom and BuildSky use them to fill the parent they are given. The manager is
 * created before both, because BuildSky stores its flying objects and the song text straight into
 * it; the remaining handles are copied at the end. Sorting layers keep the two places apart, and
 * the narrator is put on the sky's layer.
 */
#include "content/scenes/level03/level3_scene.h"

#include <string>
#include <vector>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "framework/input/camera_drag_recognizer.h"
#include "framework/input/press_and_swipe_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/fader_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level03/level3_animator_toys.h"
#include "levels/level03/level3_carried_toys.h"
#include "levels/level03/level3_grandma_script.h"
#include "levels/level03/level3_lubka_script.h"
#include "levels/level03/level3_manager.h"
#include "levels/level03/level3_tap_toys.h"
#include "levels/level04/level4_clouds.h"
#include "levels/level04/level4_dadizi_script.h"
#include "levels/level04/level4_lalala_script.h"
#include "levels/level04/level4_random_object.h"
#include "levels/level04/level4_stars.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

// The room is drawn on "Default"; the night sky on "Space", whose stars lie
// at order 1 with the rest of the sky above them.
constexpr const char* kSpace = "Space";

// A skeleton drawn among the night sky's pieces.
void SkySkeleton(GameObject* o, const char* data, int order) {
  AddSkeleton(o, data, "idle", order);
  // AddSkeleton has to come first: the MeshRenderer is fetched here without a check, and on a
  // newly placed object nothing else has added one.
  o->GetComponent<MeshRenderer>()->sortingLayerName = kSpace;
}

// `at` is a world position even when a parent is given. LubkaUpperBody at (-1000, -120) under
// Lubka at (-950, -420) ends up 50 to the left of her origin and 300 above it.
GameObject* Placed(Engine& e, const char* name, Vector2 at, GameObject* parent = nullptr) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetPosition(at);
  return o;
}

// `offset` moves the centre of the box away from the object's origin; the default leaves it
// centred.
BoxCollider2D* Box(GameObject* o, Vector2 size, Vector2 offset = {}) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  return box;
}

ParticleSystem* Sparkles(Engine& e, const char* name, Vector2 at, GameObject* parent = nullptr) {
  auto* particles = Placed(e, name, at, parent)->AddComponent<ParticleSystem>();
  particles->startColor = {1, 1, 0.6f, 1};
  particles->startSpeed = 90;
  particles->startSize = 12;
  particles->emissionRate = 20;
  // Above the actors at 20 and 22 and the book at 30, so a cue is not hidden behind what it points
  // at.
  particles->renderer()->sortingOrder = 45;
  // Silent until something starts it. A cue that should run at once has to switch this back on, as
  // the one on Dadizi does.
  particles->playOnAwake = false;
  return particles;
}

// A toy of the room with its skeleton and box, drawn below the actors.
GameObject* SkeletalToy(Engine& e, GameObject* room, const char* name, const char* data,
                        Vector2 at, Vector2 size, int order) {
  GameObject* o = Placed(e, name, at, room);
  // Looping is turned off, unlike for the actors, so a toy's animation runs through once unless
  // its script changes that.
  AddSkeleton(o, data, "", order)->loop = false;
  // Half the height as offset makes the box stand on the toy's origin: the doll at y = -600 with
  // height 260 covers -600 to -340.
  Box(o, size, {0, size.y / 2});
  return o;
}

GameObject* AnimatedToy(Engine& e, GameObject* room, const char* name, const char* sprite,
                        const char* controller, Vector2 at, Vector2 size) {
  // The box added below is centred on the sprite, not standing on its origin as for a SkeletalToy.
  // The press recognizer is included too, so callers add just their script.
  GameObject* o = PlaceSprite(e, name, sprite, at, size, 12, room)->gameObject();
  o->AddComponent<Animator>()->controllerPath = controller;
  Box(o, size);
  o->AddComponent<PressGestureRecognizer>();
  return o;
}

void BuildRoom(Engine& e, GameObject* room) {
  // Order 30 lifts the book above grandma at 20 and Lubka at 22. The other toys, at 12 to 16, stay
  // behind both.
  GameObject* book = SkeletalToy(e, room, "Book", "Level3/Animations/book", {-1150, -560},
                                 {220, 140}, 30);
  // The book takes a recognizer for presses and swipes, where the clock and the notebook get a
  // plain press recognizer.
  book->AddComponent<PressAndSwipeGestureRecognizer>();
  book->AddComponent<Level3BookScript>();

  GameObject* clock = SkeletalToy(e, room, "Clock", "Level3/Animations/clock", {-250, 180},
                                  {200, 260}, 12);
  clock->AddComponent<PressGestureRecognizer>();
  clock->AddComponent<Level3ClockScript>();

  GameObject* notebook = SkeletalToy(e, room, "Notebook", "Level3/Animations/notebook",
                                     {250, -560}, {220, 150}, 14);
  notebook->AddComponent<PressGestureRecognizer>();
  notebook->AddComponent<Level3NotebookScript>();

  AnimatedToy(e, room, "CeilLamp", "Level3/Images/ceil_lamp", "Level3/Animators/ceil_lamp",
              {450, 560}, {260, 240})
      ->AddComponent<Level3CeilLampScript>();
  AnimatedToy(e, room, "Monster", "Level3/Images/monster", "Level3/Animators/monster",
              {800, -300}, {260, 300})
      ->AddComponent<Level3MonsterScript>();

  // The doll, the rat and the umbrella get their script but no recognizer here, so nothing in this
  // function makes them react to a press.
  SkeletalToy(e, room, "Doll", "Level3/Animations/doll", {-150, -600}, {160, 260}, 16)
      ->AddComponent<Level3DollScript>();
  SkeletalToy(e, room, "Rat", "Level3/Animations/rat", {1200, -600}, {180, 140}, 16)
      ->AddComponent<Level3RatScript>();
  SkeletalToy(e, room, "Umbrella", "Level3/Animations/umbrella", {1700, -450}, {140, 420}, 16)
      ->AddComponent<Level3UmbrellaScript>();
}

// A flying object waiting out of view on the right at its flight height.
GameObject* FlyingObject(Engine& e, GameObject* sky, GameObject* ui, const char* name, float y,
                         Vector2 size) {
  // No skeleton is added here, because the flying book needs two on child objects while the teapot
  // and the bird carry one themselves. The caller has to supply it.
  GameObject* o = Placed(e, name, {1500, y}, sky);
  Box(o, size);
  Bubble(e, o, ui, {-200, 260, 0});
  return o;
}

void Talking(GameObject* o, A clip, T text) {
  // Adds the Level4RandomObject itself, so an object passed here must not be given another one.
  // The flying book, which has no line, adds the bare component instead.
  auto* flying = o->AddComponent<Level4RandomObject>();
  flying->canTalk = true;
  flying->audioClipID = clip;
  flying->textID = text;
}

// Needs a finished manager component: randomObjects and lalala are written through `m` before the
// function returns.
void BuildSky(Engine& e, GameObject* sky, GameObject* ui, Level3Manager* m) {
  auto* backdrop = PlaceSprite(e, "SkyBackground", "Level3/Images/night_sky", {0, 0},
                               {4200, 1536}, 0, sky);
  // The backdrop has a sorting layer to itself, separate from the kSpace layer that holds the rest
  // of the sky.
  backdrop->sortingLayerName = "Sky";

  auto* stars = Placed(e, "Stars", {0, 0}, sky)->AddComponent<Level4StarsScript>();
  stars->sortingLayerName = kSpace;

  GameObject* cloudsHolder = Placed(e, "Clouds", {0, 0}, sky);
  auto* clouds = cloudsHolder->AddComponent<Level4CloudsScript>();
  struct CloudSpec {
    const char* name;
    Vector2 at;
    float scale;
  };
  for (const CloudSpec& c : {CloudSpec{"Cloud1", {-500, 560}, 1.0f},
                             CloudSpec{"Cloud2", {350, 380}, 0.7f},
                             CloudSpec{"Cloud3", {900, -420}, 1.3f},
                             CloudSpec{"Cloud4", {-950, -620}, 0.5f}}) {
    auto* sprite = PlaceSprite(e, c.name, "Level3/Images/cloud", c.at, {420, 220}, 2, cloudsHolder);
    sprite->sortingLayerName = kSpace;
    GameObject* cloud = sprite->gameObject();
    // Picture and box sit on the same object, so both shrink or grow together: Cloud2 at 0.7
    // measures 294 by 154 instead of 420 by 220.
    cloud->transform().SetLocalScale({c.scale, c.scale, 1});
    Box(cloud, {420, 220});
    cloud->AddComponent<Level4CloudScript>();
    clouds->clouds.emplace_back(cloud);
  }

  // Order 2 sets the moon level with the clouds and above the stars at 1.
  auto* moon = PlaceSprite(e, "Moon", "Level3/Images/moon", {760, 560}, {240, 240}, 2, sky);
  moon->sortingLayerName = kSpace;
  Box(moon->gameObject(), {240, 240});
  moon->gameObject()->AddComponent<PressGestureRecognizer>();
  moon->gameObject()->AddComponent<Level4StarScript>();

  GameObject* objects = Placed(e, "RandomObjects", {0, 0}, sky);
  GameObject* teapot = FlyingObject(e, objects, ui, "Teapot", 430, {240, 200});
  SkySkeleton(teapot, "Level3/Animations/teapot", 10);
  Talking(teapot, A::LEVEL4_DIALOG_TEAPOT, T::LEVEL4_TEAPOT);

  GameObject* bird = FlyingObject(e, objects, ui, "Bird", -470, {240, 180});
  SkySkeleton(bird, "Level3/Animations/bird", 10);
  Talking(bird, A::LEVEL4_DIALOG_BIRD, T::LEVEL4_BIRD);

  // Two skeletons, of which only the book has "pressed": it keeps its loop.
  GameObject* flyingBook = FlyingObject(e, objects, ui, "FlyingBook", 260, {300, 160});
  // World positions again: the pages lie 40 to the left and the ribbon 60 to the right of the
  // parent at x = 1500, and as children they travel with it. The ribbon's order of 11 draws it
  // over the pages.
  GameObject* pages = Placed(e, "Pages", {1460, 260}, flyingBook);
  SkySkeleton(pages, "Level3/Animations/flying_pages", 10);
  GameObject* ribbon = Placed(e, "Ribbon", {1560, 260}, flyingBook);
  SkySkeleton(ribbon, "Level3/Animations/flying_ribbon", 11);
  flyingBook->AddComponent<Level4RandomObject>();
  m->randomObjects = {teapot, bird, flyingBook};

  GameObject* lalala = Placed(e, "Lalala", {0, 0}, sky);
  // The renderer is added by hand so that layer and order are set before the text exists; 30 puts
  // it above the flying objects and Dadizi.
  auto* textRenderer = lalala->AddComponent<MeshRenderer>();
  textRenderer->sortingLayerName = kSpace;
  textRenderer->sortingOrder = 30;
  auto* text = lalala->AddComponent<TextMesh>();
  text->fontSize = 64;
  // The alpha of 0 makes the text invisible at first, whatever it says.
  text->color = {1, 0.95f, 0.6f, 0};
  lalala->AddComponent<Level4LalalaScript>();
  lalala->AddComponent<FaderScript>();
  m->lalala = lalala;
}

}  // namespace

void BuildLevel3Scene(Engine& e) {
  // The sky is laid out around x = 0, which must stay inside the bounds.
  StoryScene s = BeginStoryScene(e, {.minX = -800, .maxX = 800});
  // Used below without a check, so an object named "AudioManager" with its component must exist by
  // the time BeginStoryScene returns.
  GameObject* audioObject = e.Find("AudioManager");
  auto* music = audioObject->AddComponent<AudioSource>();
  music->SetClip(AudioClip::Load("Level3/Audio/Music/lv03_music"));
  music->SetLoop(true);
  music->SetVolume(0.4f);
  // The source does not start by itself; it is handed to the AudioManager as background music,
  // which leaves the start to other code.
  music->SetPlayOnAwake(false);
  audioObject->GetComponent<AudioManager>()->backgroundMusic = music;
  s.camera->AddComponent<CameraDragRecognizer>();
  GameObject* ui = s.ui;

  GameObject* managerObject = e.CreateObject("Level3Manager");
  // Unlike in Level2, the component is added before the content, since BuildSky writes into it.
  auto* m = managerObject->AddComponent<Level3Manager>();
  m->clipList.assign(Level3ClipList().begin(), Level3ClipList().end());

  // ---- the room ----
  GameObject* background = e.CreateObject("Background");
  PlaceSprite(e, "Room", "Level3/Images/room", {0, 0}, {3700, 1536}, -30, background);
  // Room picture and toys have separate parents, and the manager gets a handle to each. Grandma
  // and Lubka belong to neither, so hiding these two leaves the actors on screen.
  GameObject* decoration = e.CreateObject("Decoration");
  BuildRoom(e, decoration);

  GameObject* grandma = Placed(e, "Grandma", {-1450, -330});
  AddSkeleton(grandma, "Level3/Animations/grandma", "idle", 20);
  Box(grandma, {340, 600}, {0, 300});
  grandma->AddComponent<PressGestureRecognizer>();
  Bubble(e, grandma, ui, {300, 680, 0});
  grandma->AddComponent<Level3GrandmaScript>();

  GameObject* lubka = Placed(e, "Lubka", {-950, -420});
  AddSkeleton(lubka, "Level3/Animations/lubka", "idle", 22);
  Box(lubka, {300, 160}, {130, 80});  // her feet
  // Lubka has two boxes: the one at her feet on her own object and this one on a child. The press
  // recognizer sits on the child, so her script cannot find it on its own object and is handed it
  // through pressGR.
  GameObject* upperBody = Placed(e, "LubkaUpperBody", {-1000, -120}, lubka);
  Box(upperBody, {240, 300}, {0, 0});
  auto* lubkaPress = upperBody->AddComponent<PressGestureRecognizer>();
  Bubble(e, lubka, ui, {250, 620, 0});
  auto* lubkaScript = lubka->AddComponent<Level3LubkaScript>();
  lubkaScript->pressGR = lubkaPress;

  auto* cue = Sparkles(e, "VisualCue", {-1630, -230});

  // ---- the narrator, seen from the first view and from the sky; it takes
  // no taps here ----
  Level3LadybirdScript* narrator = AddNarrator(e, ui, {-520, 430}, 0.6f, {-1000, 0, 0});
  // The narrator is not a child of "Space", so switching the sky off does not hide it.
  narrator->ladybird->GetComponent<MeshRenderer>()->sortingLayerName = kSpace;

  // ---- the night sky, hidden until the transition ----
  GameObject* space = e.CreateObject("Space");
  BuildSky(e, space, ui, m);
  // Switched off only once it is filled. Its children keep their own active flags, so turning this
  // one object on brings up the whole sky.
  space->SetActive(false);

  // Dadizi stands outside "Space" as well and has to be shown separately.
  GameObject* dadizi = Placed(e, "Dadizi", {-750, -150});
  // Starts at a tenth of full size and turned almost upside down. The box shrinks with the object,
  // from 300 by 380 to 30 by 38.
  dadizi->transform().SetLocalScale({0.1f, 0.1f, 1});
  dadizi->transform().SetEulerAngles({0, 0, 190});
  SkySkeleton(dadizi, "Level3/Animations/dadizi", 20);
  Box(dadizi, {300, 380}, {0, 150});
  Bubble(e, dadizi, ui, {250, 600, 0});
  auto* dadiziCue = Sparkles(e, "DadiziVisualCue", {-750, -100}, dadizi);
  // Reverses the default of Sparkles: as the cue is a child of Dadizi, it begins to play when
  // Dadizi is switched on.
  dadiziCue->playOnAwake = true;
  dadizi->AddComponent<Level4DadiziScript>()->visualCue = dadiziCue;
  dadizi->SetActive(false);

  // ---- arrows and panels; the dim panel is a plain image, so the room's
  // and the sky's touches still reach them ----
  AddArrows(s, managerObject);
  AddPanels(s, nullptr);

  // ---- the manager ----
  HandFrameTo(s, *m);
  // The manager already holds randomObjects and lalala from BuildSky; these are the handles still
  // open.
  m->visualCue = cue;
  m->nextLevelButton = s.nextArrow;
  m->grandma = grandma;
  m->ladybird = narrator->gameObject();
  m->lubka = lubka;
  m->dadizi = dadizi;
  m->space = space;
  m->decoration = decoration;
  m->background = background;
  m->navigationHandler = s.navigation;
}

void RegisterLevel3Scene() { SceneRegistry::RegisterScene("Level3", BuildLevel3Scene); }

}  // namespace pb
