/*
 * Sets up Dadizi, her broom and the star stream between them, then wires all of it into
 * Level9Manager. The stream is an emitter object that carries three named guide paths and the
 * Level9Magic script, with a separate holder for the stars. Cues and fireworks are free-standing
 * sparkles that the manager receives next to the actor they belong to.
 */
#include "content/scenes/level09/level9_scene.h"

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_path.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level09/level9_broom.h"
#include "levels/level09/level9_dadizi.h"
#include "levels/level09/level9_magic.h"
#include "levels/level09/level9_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

constexpr int kActorOrder = 40;

// The band the stars fly in: from Dadizi's hands up over the broom and down
// onto it, each guide path with the same number of nodes.
void GuidePaths(GameObject* emitter) {
  // Each path is the one before it moved outwards: starts shift by (20, 60) and ends by (50, 60),
  // so the band is wider at the broom than at her hands.
  const std::vector<std::vector<Vector3>> paths = {
      {{-380, -60, 0}, {-100, 260, 0}, {250, 300, 0}, {420, -120, 0}},
      {{-360, 0, 0}, {-60, 380, 0}, {300, 420, 0}, {470, -60, 0}},
      {{-340, 60, 0}, {-20, 500, 0}, {350, 540, 0}, {520, 0, 0}},
  };
  int i = 0;
  for (const auto& nodes : paths) {
    auto* p = emitter->AddComponent<TweenPath>();
    // All three components share one object, so the name tells them apart. The increment comes
    // first, giving StarPath1 to StarPath3.
    p->pathName = "StarPath" + std::to_string(++i);
    p->nodes = nodes;
  }
}

}  // namespace

void BuildLevel9Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.12f, 0.1f, 0.3f, 1},
                                     .music = "Level9/Audio/Music/lv09_music"});
  PlaceSprite(e, "Room", "Level9/Images/background", {0, 0}, kWidestViewSize, -30);

  // ---- Dadizi and her broom ----
  GameObject* dadizi = e.CreateObject("Dadizi");
  dadizi->transform().SetPosition({-500, -260});
  AddSkeleton(dadizi, "Level9/Animations/dadizi", "idle", kActorOrder);
  dadizi->AddComponent<BoxCollider2D>()->size = {320, 520};
  dadizi->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, dadizi, s.ui, {260, 330, 0});
  dadizi->AddComponent<Level9Dadizi>();

  GameObject* broom = e.CreateObject("Broom");
  broom->transform().SetPosition({420, -380});
  AddSkeleton(broom, "Level9/Animations/broom", "idle", kActorOrder);
  broom->AddComponent<BoxCollider2D>()->size = {620, 240};
  broom->AddComponent<PressGestureRecognizer>();
  broom->AddComponent<Level9Broom>();

  // These sparkles have no parent and repeat the actors' coordinates as numbers: whoever moves
  // Dadizi or the broom above must change them here too.
  ParticleSystem* dadiziCue = Sparkles(e, "DadiziVisualCue", {-500, -260}, kActorOrder + 5);
  ParticleSystem* broomCue = Sparkles(e, "BroomVisualCue", {420, -380}, kActorOrder + 5);
  ParticleSystem* fireworks = Sparkles(e, "BroomFireworks", {420, -300}, kActorOrder + 6);
  fireworks->startColor = {1, 0.5f, 0.9f, 1};
  fireworks->startSpeed = 420;
  fireworks->emissionRate = 120;
  fireworks->gameObject()->SetActive(false);

  // ---- the star stream ----
  GameObject* magic = e.CreateObject("Level9Magic");
  // Run before the script is added, so the paths are already on the object when Level9Magic
  // arrives.
  GuidePaths(magic);
  GameObject* starsHolder = e.CreateObject("StarsHolder");
  auto* magicScript = magic->AddComponent<Level9Magic>();
  magicScript->starsHolder = starsHolder;

  GameObject* narrator = AddNarrator(e, s.ui, {-780, 560}, 0.6f, {-1000, 0, 0})->gameObject();

  GameObject* managerObject = e.CreateObject("Level9Manager");
  AddArrows(s, managerObject);
  AddPanels(s, "Panel");

  auto* m = managerObject->AddComponent<Level9Manager>();
  HandFrameTo(s, *m);
  auto clips = Level9ClipList();
  // The manager gets its own copy, so the local list may go away with the function.
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->dadizi = dadizi;
  m->dadiziVisualCue = dadiziCue;
  m->broom = broom;
  m->broomVisualCue = broomCue;
  m->broomFireworks = fireworks;
  m->_magicScript = magicScript;
}

void RegisterLevel9Scene() { SceneRegistry::RegisterScene("Level9", BuildLevel9Scene); }

}  // namespace pb
