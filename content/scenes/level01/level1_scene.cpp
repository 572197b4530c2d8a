/*
 * Builds the first meadow level on the shared story frame. BeginStoryScene makes the base,
 * AddArrows and AddPanels add to the same StoryScene value, and HandFrameTo passes it to the
 * manager, so those calls must keep their order. In between come the toys, the narrator, Lubka
 * with her route, the glass, the fly and the tutorial overlay. The manager component is created
 * last and receives pointers to them; Lubka's walk and the fly are then pointed back at it.
 */
#include "content/scenes/level01/level1_scene.h"

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level01/level1_cloud.h"
#include "levels/level01/level1_ladybird_audio_handler.h"
#include "levels/level01/level1_lubka_script.h"
#include "levels/level01/level1_lubka_walking_behaviour.h"
#include "levels/level01/level1_magnifying_glass_script.h"
#include "levels/level01/level1_manager.h"
#include "levels/level01/level1_mushroom.h"
#include "levels/level01/level1_mushroomy.h"
#include "levels/level01/level1_pressable_object.h"
#include "levels/level01/level1_striped_fly.h"
#include "levels/level01/level1_tutorial_overlay_manager.h"
#include "levels/level01/lubka_path.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// A tap cue at `at`, in the world or riding on `owner` in its coordinates.
ParticleSystem* Cue(Engine& e, const char* name, Vector2 at, GameObject* owner = nullptr) {
  // The result is two particle systems: a silent root and a child that emits. The root is what
  // callers keep and switch on or off, and deactivating its object takes the sparkle along.
  GameObject* o = e.CreateObject(name, owner);
  o->transform().SetLocalPosition(Vector3(at));
  GameObject* sparkle = e.CreateObject("Sparkle", o);
  auto* particles = sparkle->AddComponent<ParticleSystem>();
  particles->startColor = {1, 1, 0.6f, 1};
  particles->startSpeed = 120;
  particles->startSize = 12;
  particles->emissionRate = 25;
  // At order 60 the cue is drawn above the actors and the glass, whose orders here end at 35.
  particles->renderer()->sortingOrder = 60;
  auto* root = o->AddComponent<ParticleSystem>();
  // The root emits nothing itself; it only gives the manager a ParticleSystem as a handle on the
  // whole cue.
  root->emissionRate = 0;
  return root;
}

// A drop of sparkles above `owner` that plays until the toy is first played with.
ParticleSystem* Sparkle(Engine& e, GameObject* owner, Vector2 at) {
  // A single system without a silent root, unlike a cue, because the toy itself holds it. As a
  // child of the owner it moves along with the toy.
  GameObject* o = e.CreateObject("Sparkle", owner);
  o->transform().SetLocalPosition(Vector3(at));
  auto* particles = o->AddComponent<ParticleSystem>();
  particles->startColor = {1, 1, 0.7f, 1};
  particles->startSpeed = 60;
  particles->startSize = 10;
  particles->emissionRate = 8;
  // Just above the toys, which are drawn at 8 and 12, and below Lubka at 16 to 20, so she walks in
  // front of the sparkles.
  particles->renderer()->sortingOrder = 13;
  return particles;
}

// A cloud the child may push about the sky.
void Cloud(Engine& e, const char* name, Vector2 at, Vector2 size) {
  GameObject* cloud = PlaceSprite(e, name, "Level1/Images/cloud", at, size, -15)->gameObject();
  // The box takes the sprite's size, so clouds of different sizes can be grabbed over their whole
  // picture.
  cloud->AddComponent<BoxCollider2D>()->size = size;
  cloud->AddComponent<DragGestureRecognizer>();
  cloud->AddComponent<Level1Cloud>();
}

// A flower that nods when tapped.
void Pressable(Engine& e, const char* name, Vector2 at, bool sparkles) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  AddSkeleton(o, "Level1/Animations/pressable", "idle", 8);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {200, 300};
  // Half the height of 300, because the flower stands on its position: the box reaches from the
  // ground up to 300, which is also where the sparkles sit.
  box->offset = {0, 150};
  ParticleSystem* cue = sparkles ? Sparkle(e, o, {0, 300}) : nullptr;
  // Without sparkles the field is set to null, so Level1PressableObject has to allow for having no
  // particle system.
  o->AddComponent<Level1PressableObject>()->particleSystem = cue;
}

// Builds one stop of Lubka's route. The neighbours are indexes into the route's node list, with -1
// where the route ends, and each direction has its own animation and mirror flag.
LubkaRoutePoint Node(Vector2 at, int prev, int next, GameObject* parent, int order,
                     const char* forward, bool forwardFlipped, const char* backward,
                     bool backwardFlipped) {
  LubkaRoutePoint p;
  p.position = at;
  // World and local position get the same value. That holds only while the parent stands at the
  // origin unscaled and unturned, as LubkaGround does.
  p.localPosition = at;
  p.prevNodeIndex = prev;
  p.nextNodeIndex = next;
  p.parentObject = parent;
  p.sortingOrder = order;
  p.forwardAnimationName = forward;
  p.isForwardAnimationFlipped = forwardFlipped;
  p.backwardAnimationName = backward;
  p.isBackwardAnimationFlipped = backwardFlipped;
  return p;
}

}  // namespace

void BuildLevel1Scene(Engine& e) {
  // The camera starts at x -100, which is also its lower bound, so from the opening view it can
  // travel only to the right, as far as 500.
  StoryScene s = BeginStoryScene(e, {.cameraAt = {-100, 0, -10},
                                     .background = {0.55f, 0.8f, 0.95f, 1},
                                     .minX = -100,
                                     .maxX = 500,
                                     .arrowGlows = true,
                                     // the meadow ends 1650 to the right
                                     .widestView = 16.0f / 9});
  GameObject* ui = s.ui;

  // ---- the meadow ----
  PlaceSprite(e, "Sky", "Level1/Images/sky", {200, 300}, {2900, 1000}, -30);
  // Centred on x 200 with a width of 2900, the ground runs from -1250 to 1650. The sky has the
  // same centre and width; change them together or an edge will show.
  PlaceSprite(e, "Meadow", "Level1/Images/meadow", {200, -300}, {2900, 1000}, -20);
  // The sign only squeaks now and then: the manager plays that.
  PlaceSprite(e, "Sign", "Level1/Images/sign", {700, -20}, {220, 300}, -5);

  // ---- meadow toys: they answer once the overlay lets touches through ----
  Cloud(e, "Cloud", {-500, 560}, {360, 180});
  Cloud(e, "Cloud2", {450, 610}, {300, 150});

  GameObject* mushroom = e.CreateObject("Mushroom");
  mushroom->transform().SetPosition({-700, -660});
  AddSkeleton(mushroom, "Level1/Animations/mushroom", "idle", 12);
  auto* mushroomBox = mushroom->AddComponent<BoxCollider2D>();
  mushroomBox->size = {200, 280};
  // Half of the 280 height, as the mushroom's position is its foot.
  mushroomBox->offset = {0, 140};
  auto* mushroomToy = mushroom->AddComponent<Level1Mushroom>();
  mushroomToy->touchesEnabled = true;
  mushroomToy->particleSystem = Sparkle(e, mushroom, {0, 300});

  GameObject* mushroomy = e.CreateObject("Mushroomy");
  mushroomy->transform().SetPosition({350, -690});
  AddSkeleton(mushroomy, "Level1/Animations/mushroomy", "idle", 12);
  auto* mushroomyBox = mushroomy->AddComponent<BoxCollider2D>();
  mushroomyBox->size = {200, 280};
  mushroomyBox->offset = {0, 140};
  // Added before the Level1Mushroomy component, as with Lubka and the fly below, so the speech
  // bubble is there when the script is attached.
  Bubble(e, mushroomy, ui, {0, 470, 0});
  mushroomy->AddComponent<Level1Mushroomy>();

  Pressable(e, "Flower", {-1000, -420}, false);
  // The second flower waits behind the right edge for the camera hint.
  Pressable(e, "Flower2", {1200, -560}, true);

  // ---- narrator: small at first, the glass makes her grow ----
  GameObject* narrator = AddNarrator(e, ui, {-700, 250}, 0.35f, {-300, 0, 0})->gameObject();
  auto* audioHandler = narrator->AddComponent<Level1LadybirdAudioHandler>();
  using A = AudioClipID;
  using T = TextID;
  // Pairs each spoken clip with the text and flag that belong to it. The flag is true for all
  // entries except the line that introduces the arrows. A new narrator line needs an entry here
  // for the handler to find its text.
  audioHandler->audioAnimationDataList = {
      {A::LEVEL1_DIALOG_LADYBIRD_HALLO, {T::LEVEL1_LADYBIRD_INTRO, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS, {T::LEVEL1_LADYBIRD_MAG_GLASS_SUCCESS, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_INTRO_EXPLANATION_1,
       {T::LEVEL1_LADYBIRD_INTRO_EXPLANATION_1, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA, {T::LEVEL1_LADYBIRD_TAP_LUBKA, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, {T::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_1, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, {T::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_DRAG_LUBKA, {T::LEVEL1_LADYBIRD_DRAG_LUBKA, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS,
       {T::LEVEL1_LADYBIRD_GIVE_LUBKA_MAGNIFYING_GLASS, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO, {T::LEVEL1_LADYBIRD_EXPLAIN_ARROWS, false}},
      {A::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1,
       {T::LEVEL1_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2,
       {T::LEVEL1_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2, true}},
      {A::LEVEL1_DIALOG_LADYBIRD_VISUAL_CUE, {T::LEVEL1_LADYBIRD_VISUAL_CUE, true}},
  };

  // ---- Lubka on her route ----
  GameObject* ground = e.CreateObject("LubkaGround");
  // The path lives on its own object, not on Lubka, so the nodes stay where they are while she
  // moves.
  GameObject* routeObject = e.CreateObject("LubkaPath");
  auto* route = routeObject->AddComponent<LubkaPath>();
  route->pathName = "LubkaPath";
  // The four nodes form a chain walked both ways: 0, 1, 2, 3 forward and back again. From node 0
  // to node 1 x grows by 400, and the side walk is mirrored going forward but not coming back.
  // Further up the meadow the forward walk is seen from behind, and the order falls from 20 to 16,
  // so she passes behind things nearer the viewer. Inserting a node means renumbering the
  // neighbours after it.
  route->nodes = {
      Node({-250, -420}, -1, 1, ground, 20, "side_walk", true, "side_walk", false),
      Node({150, -380}, 0, 2, ground, 20, "side_walk", true, "side_walk", false),
      Node({550, -330}, 1, 3, ground, 18, "back_walk", false, "side_walk", false),
      Node({800, -160}, 2, -1, ground, 16, "back_walk", false, "front_walk", false),
  };
  // Taken from the list itself, so it stays right when nodes are added; it must come after the
  // list is filled.
  route->nodeCount = int(route->nodes.size());
  route->initialized = true;
  GameObject* lubka = e.CreateObject("Lubka", ground);
  // The same point as node 0, and the order of 20 below matches that node too, so she starts
  // exactly on her route. Move both together.
  lubka->transform().SetLocalPosition({-250, -420, 0});
  AddSkeleton(lubka, "Level1/Animations/lubka", "front_idle", 20);
  lubka->AddComponent<BoxCollider2D>()->size = {260, 520};
  // Raised a little less than half of 520, so the box reaches from 20 below her feet to 500 above
  // them.
  lubka->GetComponent<BoxCollider2D>()->offset = {0, 240};
  lubka->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, lubka, ui, {180, 550, 0});
  lubka->AddComponent<Level1LubkaScript>();
  auto* walk = lubka->AddComponent<Level1LubkaWalkingBehaviour>();
  // The walk gets the path's object, not the LubkaPath component. Its manager is filled in at the
  // end of the builder, because that does not exist yet.
  walk->lubkaPathObject = routeObject;

  // ---- the magnifying glass ----
  GameObject* glass = e.CreateObject("MagGlass");
  glass->transform().SetPosition({-350, 120});
  glass->AddComponent<SpriteRenderer>()->size = {180, 240};
  glass->GetComponent<SpriteRenderer>()->SetSprite("Level1/Images/magnifying_glass");
  glass->GetComponent<SpriteRenderer>()->sortingOrder = 30;
  auto* glassBox = glass->AddComponent<BoxCollider2D>();
  glassBox->size = {180, 240};
  // The glass has two boxes on one object. This trigger covers the whole picture, 120 up and down
  // from the centre.
  glassBox->isTrigger = true;
  auto* bodyBox = glass->AddComponent<BoxCollider2D>();
  bodyBox->size = {150, 150};
  // The smaller box sits 40 higher and covers y -35 to 115, leaving out the lower part of the
  // picture.
  bodyBox->offset = {0, 40};
  glass->AddComponent<DragGestureRecognizer>();
  auto* glassScript = glass->AddComponent<Level1MagnifyingGlassScript>();
  // Both boxes have the same type, so looking one up by type could not tell them apart; the script
  // is given each by name.
  glassScript->glassCollider = glassBox;
  glassScript->bodyCollider = bodyBox;

  // ---- the striped fly and its two routes ----
  GameObject* fly = e.CreateObject("StripedFly");
  fly->transform().SetPosition({850, 300});
  AddSkeleton(fly, "Level1/Animations/striped_fly", "idle", 35);
  auto* flyBox = fly->AddComponent<BoxCollider2D>();
  flyBox->size = {180, 200};
  flyBox->offset = {0, 120};
  Bubble(e, fly, ui, {350, 140, 0});
  fly->AddComponent<Level1StripedFly>();
  auto* route1 = e.CreateObject("StripedFlyRoute1")->AddComponent<TweenPath>();
  route1->pathName = "Route1";
  // Flies from right to left. Its last point, {-500, 300}, is the first of Route2, and Route2 ends
  // at {850, 300}, where this one and the fly itself begin. The two together make a closed loop,
  // so the shared end points must stay equal or the fly will jump.
  route1->nodes = {{850, 300, 0}, {500, 370, 0}, {100, 280, 0}, {-150, 370, 0}, {-500, 300, 0}};
  auto* route2 = e.CreateObject("StripedFlyRoute2")->AddComponent<TweenPath>();
  route2->pathName = "Route2";
  route2->nodes = {{-500, 300, 0}, {-150, 230, 0}, {100, 320, 0}, {500, 240, 0}, {850, 300, 0}};

  // ---- cues, start arrow, overlay ----
  // On the narrator, who keeps to the screen's edge and grows.
  auto* ladybirdCue = Cue(e, "LadybirdVisualCue", {0, 150}, narrator);
  // Starts switched off, unlike Lubka's cue below, and with it the emitting child.
  ladybirdCue->gameObject()->SetActive(false);
  // Stands in the world rather than on Lubka, 270 above her starting point, so it does not follow
  // her when she walks.
  auto* lubkaCue = Cue(e, "LubkaVisualCue", {-250, -150});

  // Far larger than the view, 4000 by 2000 around x 200, so its edges at -1800 and 2200 lie beyond
  // the meadow on both sides and stay out of sight as the camera moves.
  auto* overlay = PlaceSprite(e, "TutorialOverlay", "Level1/Images/tutorial_overlay", {200, 0},
                              {4000, 2000}, 100);
  overlay->sortingLayerName = "OverAll";
  // This material is what lets the dark sheet have a hole; the overlay manager works on the same
  // renderer, which it is given below.
  overlay->SetMaterial(HoleOverlay::Create());
  auto* overlayManager = overlay->gameObject()->AddComponent<Level1TutorialOverlayManager>();
  overlayManager->renderer = overlay;

  auto* arrowBackground =
      PlaceSprite(e, "TutorialArrowBackground", "Level1/Images/tutorial_arrow_background",
                  {150, 80}, {420, 420}, 110);
  // Put on the overlay's own layer with a higher order, 110 for the disc and 120 for the arrow
  // against 100, so both stay bright above the darkness. On the default layer they would be hidden
  // under it.
  arrowBackground->sortingLayerName = "OverAll";
  // Only the background disc can be touched; the arrow drawn on it has no collider.
  arrowBackground->gameObject()->AddComponent<BoxCollider2D>()->size = {420, 420};
  auto* arrow =
      PlaceSprite(e, "TutorialArrow", "Level1/Images/tutorial_arrow", {150, 80}, {300, 300}, 120);
  arrow->sortingLayerName = "OverAll";

  // ---- navigation arrows (their glows are the manager's own) ----
  GameObject* manager = e.CreateObject("Level1Manager");
  // Takes the manager's object, which is why that is created here while its component waits until
  // the end. It also fills in s.navigation and the arrow fields read below.
  AddArrows(s, manager);
  s.navigation->areArrowsActive = false;  // the tutorial's early lines come first

  // ---- final panel, dim and fade panels ----
  AddPanels(s, "FinalPanel");

  // ---- the manager ----
  auto* m = manager->AddComponent<Level1Manager>();
  // Must come after AddArrows and AddPanels, since the frame is complete only then.
  HandFrameTo(s, *m);
  // The two calls must return views of the same storage for begin and end to belong together; the
  // ids are then copied.
  m->clipList.assign(Level1ClipList().begin(), Level1ClipList().end());
  m->ladybirdVisualCue = ladybirdCue;
  m->lubkaVisualCue = lubkaCue;
  m->nextLevelButton = s.nextArrow;
  m->prevLevelButton = s.prevArrow;
  m->nextLevelButtonGlow = s.nextArrowGlow;
  m->prevLevelButtonGlow = s.prevArrowGlow;
  m->panel = s.panel;
  m->textPanel = s.panelText;
  m->magGlass = glass;
  m->ladybird = narrator;
  m->lubka = lubka;
  m->stripedFly = fly;
  m->tutorialOverlayManager = overlayManager;
  m->_tutorialArrowBackground = arrowBackground->gameObject();
  m->_tutorialArrow = arrow->gameObject();
  m->navigationHandler = s.navigation;
  // These two links close the circle: the walk and the fly were built before the manager, so their
  // pointers to it can be set only now.
  walk->level1Manager = m;
  fly->GetComponent<Level1StripedFly>()->level1Manager = m;
}

// Passes just the builder function; the meadow is made when the scene is built, not at
// registration.
void RegisterLevel1Scene() { SceneRegistry::RegisterScene("Level1", BuildLevel1Scene); }

}  // namespace pb
