/*
 * Builds the fireworks level: a night sky, rocket templates with a spark trail, two actors that
 * can be touched, a narrator and the frame of arrows and panels. BeginStoryScene has to run first,
 * because the actors' bubbles and the narrator hang on the ui it returns. The objects are then
 * made one after another, and Level12Manager comes last, when the pointers it is handed exist.
 */
#include "content/scenes/level12/level12_scene.h"

#include <string>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level12/level12_bird.h"
#include "levels/level12/level12_dadizi.h"
#include "levels/level12/level12_fireworks.h"
#include "levels/level12/level12_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

constexpr int kActorOrder = 40;

// A rocket template: its picture leans by the angle the fireworks expect of
// it, so the copies point along their flight.
GameObject* Rocket(Engine& e, int index) {
  // Names and picture files count from one, the angle table from zero: index 0 gives "Rocket1",
  // "rocket_1" and kInherentAngles[0].
  const std::string name = "Rocket" + std::to_string(index + 1);
  GameObject* rocket = e.CreateObject(name);
  GameObject* picture = PlaceSprite(e, name + "Picture",
                                    ("Level12/Images/rocket_" + std::to_string(index + 1)).c_str(),
                                    {0, 0}, {40, 140}, 20, rocket)
                            ->gameObject();
  // Only the child picture is turned. The rocket object keeps its own rotation at zero, so the
  // lean is not mixed into its movement.
  picture->transform().SetLocalEulerAngles({0, 0, Level12Fireworks::kInherentAngles[size_t(index)]});
  // The template is switched off so that it does not show in the middle of the sky.
  rocket->SetActive(false);
  return rocket;
}

// Works for an Actor that has a visualCue member which can take the result of CueOn. The cue's
// order of 45 puts it above the actor's 40.
template <class Actor>
Actor* TouchActor(Engine& e, GameObject* ui, const char* name, const char* skeleton, Vector2 at,
                  Vector2 box, Vector3 bubbleOffset) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  AddSkeleton(o, skeleton, "idle", kActorOrder);
  o->AddComponent<BoxCollider2D>()->size = box;
  Bubble(e, o, ui, bubbleOffset);
  auto* actor = o->AddComponent<Actor>();
  // The bird keeps to the screen's edge: its cue goes with it.
  actor->visualCue = CueOn(e, (std::string(name) + "VisualCue").c_str(), o, kActorOrder + 5);
  return actor;
}

}  // namespace

void BuildLevel12Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.05f, 0.07f, 0.2f, 1},
                                     .music = "Level12/Audio/Music/lv12_music"});
  PlaceSprite(e, "Sky", "Level12/Images/night_square", {0, 0}, kWidestViewSize, -30);

  // ---- the fireworks: rockets and drawing on the whole sky ----
  GameObject* fireworks = e.CreateObject("Fireworks");
  // Reaches 2000 units to each side of the centre, so touches still land on the sky in very wide
  // views.
  fireworks->AddComponent<BoxCollider2D>()->size = {4000, 1536};
  auto* sparks = e.CreateObject("TouchFireworks")->AddComponent<ParticleSystem>();
  sparks->startColor = {1, 0.85f, 0.4f, 1};
  sparks->startSpeed = 160;
  sparks->startSize = 16;
  sparks->emissionRate = 60;
  // The trail stays silent until a script plays it.
  sparks->playOnAwake = false;
  sparks->renderer()->sortingOrder = 60;
  auto* fireworksScript = fireworks->AddComponent<Level12Fireworks>();
  // One template for each section, added in index order, so a position in the list matches the
  // same position in kInherentAngles.
  for (int i = 0; i < Level12Fireworks::kSections; ++i)
    fireworksScript->fireworksTemplates.emplace_back(Rocket(e, i));
  fireworksScript->touchFireworks = sparks;

  // ---- Dadizi and the bird ----
  auto* dadizi = TouchActor<Level12Dadizi>(e, s.ui, "Dadizi", "Level12/Animations/dadizi",
                                           {-450, -380}, {300, 420}, {250, 300, 0});
  dadizi->touchesEnabled = true;
  auto* bird = TouchActor<Level12Bird>(e, s.ui, "Bird", "Level12/Animations/bird", {650, 250},
                                       {200, 160}, {-250, 180, 0});

  GameObject* narrator = AddNarrator(e, s.ui, {-780, 560}, 0.6f, {-1000, 0, 0})->gameObject();

  GameObject* managerObject = e.CreateObject("Level12Manager");
  AddArrows(s, managerObject);
  AddPanels(s, nullptr);

  auto* m = managerObject->AddComponent<Level12Manager>();
  HandFrameTo(s, *m);
  auto clips = Level12ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->dadizi = dadizi->gameObject();
  m->bird = bird->gameObject();
  m->fireworksScript = fireworksScript;
}

void RegisterLevel12Scene() { SceneRegistry::RegisterScene("Level12", BuildLevel12Scene); }

}  // namespace pb
