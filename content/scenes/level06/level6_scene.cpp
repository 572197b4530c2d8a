/*
 * Builds the whole of scene "Level6" in one pass and wires it through one manager object. The
 * first phase's actors stand at the top level. The road, the mailman, the UFO, the china, Dadizi's
 * head and the bag hang under one holder that is switched off once filled. The letters are built
 * after that, outside the holder, because one of them needs the mailman. Actors carry their own
 * touch box, recognizer and script, and mostly a cue. The manager component comes last, since its
 * fields take pointers to nearly everything made before it.
 */
#include "content/scenes/level06/level6_scene.h"

#include <string>
#include <vector>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/fader_script.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_china.h"
#include "levels/level06/level6_dadizi.h"
#include "levels/level06/level6_dadizi_head.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "levels/level06/level6_envelope_octopus.h"
#include "levels/level06/level6_envelope_offset.h"
#include "levels/level06/level6_highway.h"
#include "levels/level06/level6_low_flying_target_area.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level06/level6_manager.h"
#include "levels/level06/level6_ufo.h"
#include "levels/level06/level6_worm.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// The actors' tap boxes stand on their feet; under a phase's holder they
// are placed in its space.
constexpr ActorStance kStanding{.boxOnFeet = true, .atLocalPosition = true};

// Above the actors (20 to 30), the letters (35 and 40) and the bag's body (45), so a cue is drawn
// over its owner. The bag's front parts, at 60 and 61, are the only things as high.
constexpr int kCueOrder = 60;

// The rects lie beside the road, at least 100 units clear of the mover's
// place (also as stretched for a wide screen), so a send-off flies 10,000
// units or more.
void SendOffArea(GameObject* mover, std::vector<Rect> rects) {
  // The list is taken by value and moved on, so a caller can write the areas in place and nothing
  // is copied twice.
  mover->AddComponent<Level6LowFlyingTargetArea>()->rects = std::move(rects);
}

GameObject* Letter(Engine& e, const char* name, const char* skeleton, const char* animation,
                   Vector2 at, int order, Vector3 offsetFromMailman, bool pressEnabled) {
  // The letter is a top-level object, not a child of the mailman, so its place relative to him is
  // stored as an offset in its script. The box is a fixed 150 by 100 for every letter, whatever
  // its skeleton; `pressEnabled` decides whether a plain tap counts besides a drag.
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  AddSkeleton(o, skeleton, animation, order);
  o->AddComponent<BoxCollider2D>()->size = {150, 100};
  o->AddComponent<DragAndPressGestureRecognizer>()->pressEnabled = pressEnabled;
  o->AddComponent<Level6EnvelopeOffset>()->offsetFromMailman = offsetFromMailman;
  return o;
}

}  // namespace

// The order of the steps follows the pointers: an object has to exist before a script or the
// manager is given it. Move a block only after checking who reads its local variable further down.
void BuildLevel6Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.1f, 0.1f, 0.25f, 1}});
  GameObject* ui = s.ui;

  // ---- phase 1: Dadizi, the worm and the sign ----
  PlaceSprite(e, "Background", "Level6/Images/background", {0, 0}, kWidestViewSize, -40);
  GameObject* dadizi = SkeletalActor(e, "Dadizi", "Level6/Animations/dadizi", {-350, -520},
                                     {300, 520}, 20, nullptr, kStanding);
  dadizi->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, dadizi, ui, {0, 640, 0});
  auto* dadiziScript = dadizi->AddComponent<Level6Dadizi>();
  // Half of the 520 box height, so the cue sits at the middle of the figure and not at its feet.
  dadiziScript->visualCue = CueOn(e, "DadiziVisualCue", dadizi, kCueOrder, {0, 260});

  GameObject* worm = SkeletalActor(e, "Worm", "Level6/Animations/worm", {250, -640}, {240, 160}, 22,
                                   nullptr, kStanding);
  worm->AddComponent<PressGestureRecognizer>();
  Bubble(e, worm, ui, {150, 320, 0});
  auto* wormScript = worm->AddComponent<Level6Worm>();
  // Again half the box: 160 high gives 80.
  wormScript->visualCue = CueOn(e, "WormVisualCue", worm, kCueOrder, {0, 80});

  // Small and off screen until it flies to its place.
  SpriteRenderer* signSprite = PlaceSprite(e, "Sign", "Level6/Images/sign_low_flying_objects",
                                           {-1390, -480}, {320, 420}, 30);
  // The sign is a plain sprite and no skeletal actor, so its box and recognizer are added by hand
  // below.
  GameObject* sign = signSprite->gameObject();
  sign->transform().SetLocalScale({0.1f, 0.1f, 1});
  // The box has the picture's full size, so the two agree once the sign has grown from a tenth to
  // scale 1.
  sign->AddComponent<BoxCollider2D>()->size = {320, 420};
  sign->AddComponent<PressGestureRecognizer>();
  // The sign gets no script of its own here, so its cue is kept in a local and handed to the
  // manager at the end.
  ParticleSystem* signCue = CueOn(e, "SignVisualCue", sign, kCueOrder, {0, 0});

  // ---- phases 2 to 4: the highway ----
  GameObject* phase2 = e.CreateObject("Phase2");
  // At order -30 the road covers the background (-40) and lies under its own markers (-20).
  PlaceSprite(e, "Highway", "Level6/Images/cosmic_highway", {-100, -430}, {1400, 800}, -30, phase2);
  auto* highway = e.CreateObject("Road", phase2)->AddComponent<Level6Highway>();
  // Eight markers in all, four for each lane. They are parked at y -2000, well below the road's
  // picture, which is 800 high around y -430 and so ends at -830.
  for (int i = 0; i < 4; ++i) {
    // Walks over pointers to the two lists, so that one body fills both; comparing the pointer
    // tells which lane it is. For i = 0 it makes LeftBall0 and RightBall0, and the last marker is
    // RightBall3.
    for (auto* lane : {&highway->leftBalls, &highway->rightBalls}) {
      std::string name = std::string(lane == &highway->leftBalls ? "LeftBall" : "RightBall") +
                         std::to_string(i);
      lane->emplace_back(PlaceSprite(e, name, "Level6/Images/road_marker", {0, -2000}, {60, 30},
                                     -20, phase2)->gameObject());
    }
  }

  // The stance is written out here because he starts in "cycling"; otherwise it matches kStanding.
  // At x 1500 he waits beyond the right end of the road's picture, which reaches x 600.
  GameObject* mailman =
      SkeletalActor(e, "Mailman", "Level6/Animations/mailman", {1500, -391}, {360, 420}, 25, phase2,
                    {.animation = "cycling", .boxOnFeet = true, .atLocalPosition = true});
  // Half size, which his children share.
  mailman->transform().SetLocalScale({0.5f, 0.5f, 1});
  PlaceSprite(e, "Basket", "Level6/Images/mailman_basket", {60, 120}, {160, 90}, 26, mailman);
  mailman->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, mailman, ui, {-250, 560, 0});
  // Read as corner and size, the first area runs from x -2400 to -700 and y -1000 to -100, the
  // second from x 450 to 2450 and y -1000 to -450: one on each side of the road. A new area has to
  // keep the clearance described at SendOffArea.
  SendOffArea(mailman, {{-2400, -1000, 1700, 900}, {450, -1000, 2000, 550}});
  auto* mailmanScript = mailman->AddComponent<Level6Mailman>();
  mailmanScript->visualCue = CueOn(e, "MailmanVisualCue", mailman, kCueOrder, {0, 300});

  GameObject* ufo = SkeletalActor(e, "Ufo", "Level6/Animations/ufo", {1500, 545}, {360, 220}, 25,
                                  phase2, kStanding);
  ufo->transform().SetLocalScale({0.5f, 0.5f, 1});
  ufo->AddComponent<DragAndPressGestureRecognizer>();
  // One area only, at the upper left: x -2400 to -400, y 100 to 1000.
  SendOffArea(ufo, {{-2400, 100, 2000, 900}});
  auto* ufoScript = ufo->AddComponent<Level6Ufo>();
  ufoScript->visualCue = CueOn(e, "UfoVisualCue", ufo, kCueOrder, {0, 110});

  // An empty parent for two skeletons. The box, the recognizer and the send-off areas sit on it,
  // so teapot and cup are touched and moved as one thing.
  GameObject* china = e.CreateObject("China", phase2);
  china->transform().SetPosition({-1500, -558});
  china->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* chinaBox = china->AddComponent<BoxCollider2D>();
  chinaBox->size = {340, 260};
  // Half of the box's height, so the box rises from the origin (0 to 260) as it does for the
  // standing actors; this object doesn't go through SkeletalActor, so it is done by hand.
  chinaBox->offset = {0, 130};
  GameObject* teapot = e.CreateObject("Teapot", china);
  // In the parent's half scale: -70 becomes 35 units to the left of the china's origin, and the
  // cup's 100 becomes 50 to the right.
  teapot->transform().SetLocalPosition({-70, 0, 0});
  AddSkeleton(teapot, "Level6/Animations/teapot", "fly", 24);
  teapot->AddComponent<Level6Teapot>();
  // The bubble follows the teapot, not the parent; the cup has a second one, so each can show its
  // own subtitle.
  Bubble(e, teapot, ui, {-100, 420, 0});
  GameObject* cup = e.CreateObject("Cup1", china);
  cup->transform().SetLocalPosition({100, -30, 0});
  AddSkeleton(cup, "Level6/Animations/cup", "idle", 24);
  cup->AddComponent<Level6Cup1>();
  Bubble(e, cup, ui, {250, 300, 0});
  china->AddComponent<DragAndPressGestureRecognizer>();
  // The mailman's right-hand area and the UFO's upper-left one, number for number. A change to
  // either usually belongs in both places.
  SendOffArea(china, {{450, -1000, 2000, 550}, {-2400, 100, 2000, 900}});
  auto* chinaScript = china->AddComponent<Level6China>();
  chinaScript->teapot = teapot;
  chinaScript->cup1 = cup;
  chinaScript->visualCue = CueOn(e, "ChinaVisualCue", china, kCueOrder, {0, 150});

  // Above its place, off screen, until it peeps in.
  GameObject* head = SkeletalActor(e, "DadiziHead", "Level6/Animations/dadizi_head", {-615, 1100},
                                   {260, 260}, 28, phase2, kStanding);
  head->AddComponent<PressGestureRecognizer>();
  Bubble(e, head, ui, {420, -80, 0});
  auto* headScript = head->AddComponent<Level6DadiziHead>();
  headScript->visualCue = CueOn(e, "DadiziHeadVisualCue", head, kCueOrder, {0, 120});

  // The bag: its body under the letter at the mouth, its front parts over it.
  GameObject* bag = SkeletalActor(e, "Bag", "Level6/Animations/bag", {-420, -600}, {300, 300}, 45,
                                  phase2, kStanding);
  bag->transform().SetLocalScale({0.5f, 0.5f, 1});
  // Orders 46 to 59 stay free between the body (45) and these front parts (60 and 61). A letter as
  // built has 35 or 40 and would be drawn behind the body, so it needs an order from that gap
  // while it goes into the mouth.
  GameObject* bagFront =
      PlaceSprite(e, "BagFront", "Level6/Images/bag_front", {0, 90}, {300, 180}, 60, bag)
          ->gameObject();
  GameObject* bagHandle =
      PlaceSprite(e, "BagHandleFront", "Level6/Images/bag_handle_front", {0, 280}, {260, 90}, 61,
                  bag)->gameObject();
  auto* bagScript = bag->AddComponent<Level6Bag>();
  bagScript->bagFront = bagFront;
  bagScript->bagHandleFront = bagHandle;
  // Hides everything built under the holder with one switch. The manager keeps the holder, and the
  // actors in it, to reach them while they are off.
  phase2->SetActive(false);

  // ---- the letters, hidden in the basket ----
  GameObject* envelope = Letter(e, "EnvelopeDadizi", "Level6/Animations/envelope", "", {0, -2000},
                                40, {60, 140, 0}, false);
  auto* envelopeScript = envelope->AddComponent<Level6EnvelopeDadizi>();
  // This letter alone is given the mailman directly, which is why the letters are built after him.
  envelopeScript->mailman = mailman;
  envelopeScript->visualCue = CueOn(e, "EnvelopeVisualCue", envelope, kCueOrder, {0, 0});
  GameObject* second = Letter(e, "EnvelopeRandom", "Level6/Animations/envelope", "", {0, -2000},
                              35, {0, 180, 0}, false);
  second->AddComponent<Level6EnvelopeRandom>();
  GameObject* octopus = Letter(e, "EnvelopeOctopus", "Level6/Animations/envelope_octopus", "idle",
                               {0, -2000}, 35, {-70, 160, 0}, true);
  // The one letter built with taps enabled and with a named starting animation.
  octopus->AddComponent<Level6EnvelopeOctopus>()->visualCue =
      CueOn(e, "OctopusVisualCue", octopus, kCueOrder, {0, 0});
  // Not being under the phase 2 holder, the letters are switched off one by one. The zero scale is
  // a second condition: activating a letter shows nothing until its scale is raised too.
  for (GameObject* letter : {envelope, second, octopus}) {
    letter->transform().SetLocalScale({0, 0, 0});
    letter->SetActive(false);
  }

  // ---- narrator ----
  GameObject* narrator = AddNarrator(e, ui, {-900, 250}, 0.6f, {-1000, 0, 0})->gameObject();
  narrator->AddComponent<FaderScript>();

  // ---- arrows, panels, the manager ----
  GameObject* manager = e.CreateObject("Level6Manager");
  AddArrows(s, manager);
  // Filled inside the callback below, which captures them by reference. AddPanels has to run it
  // before returning: the manager's fields are set from these two, and they would otherwise still
  // be null.
  GameObject* bagBoard = nullptr;
  Text* bagBoardText = nullptr;
  // The parameter hides the outer `ui` on purpose of nesting: the board goes under the parent that
  // AddPanels passes in, not directly under the scene's canvas.
  AddPanels(s, "Panel", [&](GameObject* ui) {
    bagBoard = ExplanationBoard(e, "PanelWithBag", ui);
    bagBoardText = BoardText(e, "PanelWithBagText", bagBoard, {250, 0, 0}, {800, 700});
    GameObject* picture = e.CreateObject("PanelBag", bagBoard);
    // The picture is 300 wide around x -380, so it ends at -230; the text, 800 wide around 250,
    // starts at -150.
    picture->transform().SetLocalPosition({-380, -120, 0});
    auto* image = picture->AddComponent<Image>();
    image->SetSprite("Level6/Images/panel_bag");
    image->rectTransform()->SetSize({300, 300});
    // Decoration only: it must not catch taps meant for the panel.
    image->raycastTarget = false;
  });

  auto* m = manager->AddComponent<Level6Manager>();
  HandFrameTo(s, *m);
  // Kept in a local so that begin and end come from one and the same list.
  auto clips = Level6ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->panelWithBag = bagBoard;
  m->panelWithBagText = bagBoardText;
  m->dadizi = dadizi;
  m->worm = worm;
  m->sign = sign;
  m->signVisualCue = signCue;
  // The switch for phases 2 to 4; the members assigned below that live under it are inactive until
  // it is turned on.
  m->phase2Holder = phase2;
  m->dadiziHead = head;
  m->mailman = mailman;
  m->ufo = ufo;
  m->china = china;
  m->envelopeDadizi = envelope;
  m->envelopeRandom = second;
  m->envelopeOctopus = octopus;
  m->bag = bag;
}

// Hands over the function itself; nothing is built by this call.
void RegisterLevel6Scene() { SceneRegistry::RegisterScene("Level6", BuildLevel6Scene); }

}  // namespace pb
