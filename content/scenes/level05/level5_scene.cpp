/*
 * Assembles the "Level5" scene from separate builders for the sky, the clock, the first phase and
 * the visitors. Each builder after the sky receives the manager and stores its own objects there,
 * so the manager component is created before they run. The holder of the second phase is also
 * created early, since the numbers become its children, and it is switched off once it is filled.
 * Bee, UFO, fairy, fireworks and exploding numbers start inactive too and wait for the manager's
 * handles to be used.
 */
#include "content/scenes/level05/level5_scene.h"

#include "content/data/scene_clip_lists.h"
#include "content/scenes/level05/level5_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/fader_script.h"
#include "levels/level05/level5_bee.h"
#include "levels/level05/level5_dadizi_script.h"
#include "levels/level05/level5_fairy.h"
#include "levels/level05/level5_manager.h"
#include "levels/level05/level5_sky.h"
#include "levels/level05/level5_ufo.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace level5 {

// Puts the bubble's holder at the owner's position plus the offset, once, at build time. The owner
// must therefore already stand at its home: number 8 at (700, 80) with offset (0, 200) gets its
// bubble at (700, 280).
TextBubbleHandler* OwnBubble(Engine& e, GameObject* owner, GameObject* ui, Vector3 offset) {
  TextBubbleHandler* bubble = Bubble(e, owner, ui, offset);
  bubble->holderBubble->transform().SetPosition(owner->transform().position() + offset);
  return bubble;
}

namespace {

// The speaking actors' tap boxes cover their bodies, up from their feet.
constexpr ActorStance kStanding{.boxOnFeet = true};

void BuildSky(Engine& e) {
  // Order -50 keeps the sky behind everything else here; the clouds at 3 pass in front of it but
  // behind the clock at 8.
  PlaceSprite(e, "NightSky", "Level5/Images/night_sky", {0, 0}, kWidestViewSize, -50);
  e.CreateObject("Sky")->AddComponent<Level5StarsScript>();
  GameObject* clouds =
      PlaceSprite(e, "Clouds", "Level5/Images/clouds", {0, -620}, {kWidestViewSize.x, 420}, 3)
          ->gameObject();
  clouds->AddComponent<Level5CloudsScript>();
}

void BuildPhase1(Engine& e, GameObject* ui, Level5Manager& m) {
  GameObject* dadizi = SkeletalActor(e, "Dadizi", "Level5/Animations/dadizi", {-640, -460},
                                     {300, 560}, 25, nullptr, kStanding);
  dadizi->AddComponent<PressGestureRecognizer>();
  OwnBubble(e, dadizi, ui, {260, 700, 0});
  auto* script = dadizi->AddComponent<Level5DadiziScript>();
  script->visualCue = CueOn(e, "DadiziVisualCue", dadizi, 60, {0, 310});
  m.dadizi = dadizi;

  GameObject* fireworks = e.CreateObject("DadiziFireworks");
  // 380 above the centre is the top edge of the face picture, which is 760 high. Change this
  // together with the face size.
  fireworks->transform().SetPosition(kClockCentre + Vector2{0, 380});
  auto* sparks = fireworks->AddComponent<ParticleSystem>();
  sparks->startColor = {1, 0.7f, 0.3f, 1};
  sparks->startSpeed = 250;
  sparks->startSize = 14;
  sparks->emissionRate = 60;
  sparks->renderer()->sortingOrder = 40;
  // The whole object is off, so the particles cannot show before it is activated.
  fireworks->SetActive(false);
  m.dadiziFireworks = sparks;

  GameObject* numbers = e.CreateObject("ExplodingNumbers");
  numbers->transform().SetPosition(kClockCentre);
  // Shares the clock's centre; order 26 lies above the hands and below the draggable numbers at
  // 30.
  AddSkeleton(numbers, "Level5/Animations/numbers", "idle", 26);
  numbers->AddComponent<Level5NumbersScript>();
  numbers->SetActive(false);
  m.numbers = numbers;
}

// Each visitor is placed at its home, and its script gets a separate startPosition. All three are
// switched off only after their components are attached.
void BuildVisitors(Engine& e, GameObject* ui, Level5Manager& m) {
  // Bee and UFO wait beyond the right edge; their homes lie above the
  // numbers' columns.
  GameObject* bee = SkeletalActor(e, "Bee", "Level5/Animations/bee", {430, 470}, {170, 150}, 4,
                                  nullptr, kStanding);
  OwnBubble(e, bee, ui, {-260, 260, 0});
  auto* beeScript = bee->AddComponent<Level5Bee>();
  // The bee's home has its feet at y = 470, clear of the top row of numbers, which ends at 330 +
  // 60 = 390. Order 4 draws bee and UFO behind the clock.
  beeScript->startPosition = {1350, 600, 0};
  beeScript->visualCue = CueOn(e, "BeeVisualCue", bee, 60, {0, 70});
  bee->SetActive(false);
  m.bee = bee;

  GameObject* ufo = SkeletalActor(e, "Ufo", "Level5/Animations/ufo", {-430, 480}, {240, 150}, 4,
                                  nullptr, kStanding);
  OwnBubble(e, ufo, ui, {280, 250, 0});
  auto* ufoScript = ufo->AddComponent<Level5Ufo>();
  ufoScript->startPosition = {1350, 250, 0};
  ufoScript->visualCue = CueOn(e, "UfoVisualCue", ufo, 60, {0, 70});
  ufo->SetActive(false);
  m.ufo = ufo;

  // The fairy's points do not stretch: her start lies beyond any screen.
  GameObject* fairy = SkeletalActor(e, "Fairy", "Level5/Animations/fairy", {-560, -500}, {220, 320},
                                    45, nullptr, kStanding);
  // Bubble is called directly here, so the holder is not moved to the fairy's home as OwnBubble
  // does for the others.
  Bubble(e, fairy, ui, {600, 900, 0});
  auto* fairyScript = fairy->AddComponent<Level5Fairy>();
  fairyScript->startPosition = {-1900, 700, 0};
  fairy->SetActive(false);
  m.fairy = fairy;
}

}  // namespace
}  // namespace level5

void BuildLevel5Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.05f, 0.07f, 0.2f, 1}});
  level5::BuildSky(e);

  GameObject* managerObject = e.CreateObject("Level5Manager");
  // The builders below take the manager by reference, so it has to exist before the first of those
  // calls.
  auto* m = managerObject->AddComponent<Level5Manager>();
  m->clipList.assign(Level5ClipList().begin(), Level5ClipList().end());
  GameObject* phase2 = e.CreateObject("Phase2Holder");
  PlaceSprite(e, "Table", "Level5/Images/table", {0, -560}, {1500, 260}, 5, phase2);
  m->phase2Holder = phase2;
  level5::BuildClockAndNumbers(e, s.ui, phase2, *m);
  level5::BuildPhase1(e, s.ui, *m);
  level5::BuildVisitors(e, s.ui, *m);

  Level3LadybirdScript* narrator = AddNarrator(e, s.ui, {-820, 520}, 0.6f, {-760, -40, 0});
  // The fader works on the narrator component itself, which is why it is passed in explicitly.
  narrator->gameObject()->AddComponent<FaderScript>()->fader = narrator;

  // Hides the table and the twelve numbers. The clock and the number places are not children of
  // this holder and stay active.
  phase2->SetActive(false);
  AddArrows(s, managerObject);
  AddPanels(s, "Panel");
  HandFrameTo(s, *m);
  m->ladybird = narrator->gameObject();
}

void RegisterLevel5Scene() { SceneRegistry::RegisterScene("Level5", BuildLevel5Scene); }

}  // namespace pb
