/*
 * Builds a scored game on the square: Dadizi in front, a flying field of pooled stones, scared
 * stones and items, a score board and a bird in the crowd. Flying objects start at zero scale
 * under one holder, where Level11Stones lists them by pool. Booms are not placed in the scene by
 * the builder; they are registered as templates under keys taken from Level11Stones.
 * Level11Manager comes last and takes the holder and the score script along with the main actors.
 */
#include "content/scenes/level11/level11_scene.h"

#include <string>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/level08/level8_flying_object.h"
#include "levels/level11/level11_boom.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level11/level11_flying_taps.h"
#include "levels/level11/level11_manager.h"
#include "levels/level11/level11_score_panel.h"
#include "levels/level11/level11_special_actions.h"
#include "levels/level11/level11_stones.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using Type = Level8FlyingObjectType;
// Drawing order: the square, the crowd, the flying field, the booms over it,
// then the bird and Dadizi in front.
constexpr int kFlyingOrder = 20;
constexpr int kBoomOrder = 30;
constexpr int kBirdOrder = 45;
// Her ball uses 49 and her cues 51, just behind and just in front of her.
constexpr int kDadiziOrder = 50;

// Hidden beyond the right edge until it is thrown.
GameObject* Flying(Engine& e, GameObject* holder, const std::string& name, const char* skeleton,
                   Type type, Vector2 size, float boomScale = 1) {
  GameObject* o = SkeletalActor(e, name, skeleton, {1300, 500}, size, kFlyingOrder, holder);
  o->transform().SetLocalScale({0, 0, 1});
  auto* fo = o->AddComponent<Level8FlyingObject>();
  fo->type = type;
  // Stones and scared stones keep the default of 1, while the items and the UFO pass 1.2.
  fo->boomScale = boomScale;
  return o;
}

GameObject* Boom(Engine& e, const char* name, const char* skeleton, Level11BoomType type) {
  GameObject* boom = e.CreateObject(name);
  // Both boom skeletons need an animation of the name in kAnimation, since the two kinds share it.
  AddSkeleton(boom, skeleton, Level11Boom::kAnimation, kBoomOrder);
  boom->AddComponent<Level11Boom>()->type = type;
  return boom;
}

// With this fixed box the four texts fit without overlap: columns 440 apart leave 80 between boxes
// 360 wide, and rows 70 apart just touch.
Text* ScoreText(Engine& e, const char* name, GameObject* board, Vector2 at, int fontSize) {
  return UIText(e, name, board, at, {360, 70}, fontSize);
}

}  // namespace

void RegisterLevel11Templates() {
  // The lambda captures nothing and gets its Engine when called, so registering creates no boom.
  // The key comes from Level11Stones, which keeps both sides on the same name.
  SceneRegistry::RegisterTemplate(Level11Stones::kBoomClearTemplate, [](Engine& e) {
    return Boom(e, "boom_clear", "Level11/Animations/boom_clear", Level11BoomType::Clear);
  });
  SceneRegistry::RegisterTemplate(Level11Stones::kBoomStoneTemplate, [](Engine& e) {
    return Boom(e, "boom_stone", "Level11/Animations/boom_stone", Level11BoomType::Stone);
  });
}

void BuildLevel11Scene(Engine& e) {
  // The square is 2732 wide: a 16:9 view.
  StoryScene s = BeginStoryScene(e, {.background = {0.78f, 0.72f, 0.62f, 1},
                                     .music = "Level11/Audio/Music/lv11_music",
                                     .widestView = 16.0f / 9});
  GameObject* ui = s.ui;

  // ---- the square and its crowd ----
  PlaceSprite(e, "Square", "Level11/Images/square", {0, 0}, {2732, 1536}, -30);
  PlaceSprite(e, "Crowd", "Level11/Images/stone_bandits", {560, 150}, {900, 420}, -10);
  GameObject* crowd = e.CreateObject("CrowdVoice");
  TextBubbleHandler* crowdBubble = Bubble(e, crowd, ui, {0, 0, 0});
  // The voice object stays without a position while the crowd is drawn at (560, 150), so the
  // bubble must not track it.
  crowdBubble->followObject = false;

  // ---- the score board, top middle ----
  GameObject* board = e.CreateObject("ScorePanel", ui);
  board->transform().SetLocalPosition({0, 640, 0});
  auto* score = board->AddComponent<Level11ScorePanel>();
  score->dadiziSectionTitle = ScoreText(e, "DadiziTitle", board, {-220, 30}, 40);
  score->stonesSectionTitle = ScoreText(e, "StonesTitle", board, {220, 30}, 40);
  score->dadiziSectionScore = ScoreText(e, "DadiziScore", board, {-220, -40}, 56);
  score->stonesSectionScore = ScoreText(e, "StonesScore", board, {220, -40}, 56);

  // ---- the flying field ----
  GameObject* holder = e.CreateObject("stonesHolder");
  auto* stones = holder->AddComponent<Level11Stones>();
  for (int i = 0; i < 6; ++i)
    stones->stonesPool.emplace_back(Flying(e, holder, "Stone" + std::to_string(i + 1),
                                           "Level8/Animations/stone", Type::Stone, {130, 130}));
  // These borrow the rock skeleton from Level8. Their ScaredStone type and separate pool set them
  // apart in code from ordinary stones, which have the same size.
  for (int i = 0; i < 4; ++i)
    stones->scaredStonesPool.emplace_back(Flying(e, holder, "ScaredStone" + std::to_string(i + 1),
                                                 "Level8/Animations/rock", Type::ScaredStone,
                                                 {130, 130}));
  const struct {
    const char* name;
    const char* skeleton;
    A sound;
  } items[] = {
      {"Kettle", "Level8/Animations/kettle", A::LEVEL8_SFX_ITEM_WRONG},
      {"Boot", "Level8/Animations/boot", A::LEVEL8_SFX_ITEM_WRONG},
      {"WateringCan", "Level8/Animations/watering_can", A::LEVEL8_SFX_ITEM_WATERING_CAN},
      {"Cog", "Level11/Animations/pressable_item", A::LEVEL8_SFX_COG},
  };
  for (const auto& spec : items) {
    GameObject* item = Flying(e, holder, spec.name, spec.skeleton, Type::Item, {170, 150}, 1.2f);
    item->AddComponent<Level11Item>()->clipIDWhenPressed = spec.sound;
    // The cog is recognised by its sound, so a change of clip in the table would also drop its
    // special action.
    if (spec.sound == A::LEVEL8_SFX_COG) item->AddComponent<Level11SimpleSpecialAction>();
    stones->itemsPool.emplace_back(item);
  }
  // Kept out of the table, whose rows have no field for a parachute. Added last, it is the fifth
  // entry of itemsPool after the four table rows.
  GameObject* ufo = Flying(e, holder, "Ufo", "Level11/Animations/pressable_item", Type::Item,
                           {200, 120}, 1.2f);
  ufo->AddComponent<Level11Item>()->clipIDWhenPressed = A::LEVEL8_SFX_ITEM_WRONG;
  // Outside the UFO: its fade would take the parachute with it.
  GameObject* parachute =
      PlaceSprite(e, "Parachute", "Level11/Images/parachute", {0, 0}, {160, 220}, kFlyingOrder)
          ->gameObject();
  ufo->AddComponent<Level11UfoSpecialAction>()->parachute = parachute;
  stones->itemsPool.emplace_back(ufo);

  // ---- the bird in the crowd ----
  GameObject* bird =
      SkeletalActor(e, "Bird", "Level11/Animations/bird", {820, -120}, {200, 160}, kBirdOrder);
  Bubble(e, bird, ui, {-220, 180, 0});
  bird->AddComponent<Level11Bird>();

  // ---- Dadizi in front of the square ----
  GameObject* dadizi = SkeletalActor(e, "Dadizi", "Level11/Animations/dadizi", {-560, -400},
                                     {300, 480}, kDadiziOrder);
  dadizi->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, dadizi, ui, {280, 420, 0});
  GameObject* ball =
      PlaceSprite(e, "Ball", "Level11/Images/ball", {0, 0}, {60, 60}, kDadiziOrder - 1)
          ->gameObject();
  // Given to the script as ballTemplate; switched off so that the pattern itself does not show.
  ball->SetActive(false);
  auto* dadiziScript = dadizi->AddComponent<Level11Dadizi>();
  dadiziScript->ballTemplate = ball;
  dadiziScript->visualCue = CueOn(e, "DadiziVisualCue", dadizi, kDadiziOrder + 1, {0, 200});
  dadiziScript->visualCueSoft =
      CueOn(e, "DadiziVisualCueSoft", dadizi, kDadiziOrder + 1, {0, 200});

  // ---- the narrator, arrows, panels, the manager ----
  GameObject* narrator = AddNarrator(e, ui, {-860, 120}, 0.6f, {-1000, 0, 0})->gameObject();
  GameObject* managerObject = e.CreateObject("Level11Manager");
  // Needs managerObject, which is why that object exists before its Level11Manager component is
  // added.
  AddArrows(s, managerObject);
  AddPanels(s, "Panel");

  auto* m = managerObject->AddComponent<Level11Manager>();
  HandFrameTo(s, *m);
  const auto clips = Level11ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->dadizi = dadizi;
  m->stonesHolder = holder;
  m->bird = bird;
  m->scorePanelScript = score;
  m->crowdTextBubbleHandler = crowdBubble;
}

// Registers scene and booms together, so the scene cannot be registered through here without the
// templates keyed by its stones script.
void RegisterLevel11Scene() {
  SceneRegistry::RegisterScene("Level11", BuildLevel11Scene);
  RegisterLevel11Templates();
}

}  // namespace pb
