/*
 * Assembles the square of Level8 object by object and hands the finished pieces to one manager.
 * The builder keeps the pointers it will need in locals and copies them into Level8Manager at the
 * very end. Thrown objects take a second path as well: rocks, stones and items are parented to one
 * holder, whose Level8Stones script keeps them in three pools, and the manager gets that holder.
 * The toaster is shared by the item pool, the stones script and the manager.
 */
#include "content/scenes/level08/level8_scene.h"

#include <string>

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
#include "levels/level08/level8_bird.h"
#include "levels/level08/level8_dadizi.h"
#include "levels/level08/level8_dadizi_bag_object.h"
#include "levels/level08/level8_flying_actors.h"
#include "levels/level08/level8_manager.h"
#include "levels/level08/level8_pressable_part.h"
#include "levels/level08/level8_stones.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;
using Type = Level8FlyingObjectType;
// Drawing order: the flying field, the found toaster's backdrop over it, then
// Dadizi, her things and the witch's bag (an item going in takes the bag's
// order 51, between its body and its front parts), the bird, and the found
// toaster at 110.
constexpr int kFlyingOrder = 20;
constexpr int kToasterBackgroundOrder = 35;
constexpr int kDadiziOrder = 42;
constexpr int kBagBodyOrder = 48;
constexpr int kBagFrontOrder = 53;

// One flying object, hidden beyond the right edge until it is thrown.
GameObject* Flying(Engine& e, GameObject* holder, const std::string& name, const char* skeleton,
                   Type type, Vector2 size) {
  // The start at x 1300 is still inside the square picture, whose half width is 1366, so it is the
  // zero scale on x and y that keeps the object out of sight. Whatever throws it has to restore
  // the scale.
  GameObject* o = SkeletalActor(e, name, skeleton, {1300, 500}, size, kFlyingOrder, holder);
  o->transform().SetLocalScale({0, 0, 1});
  o->AddComponent<Level8FlyingObject>()->type = type;
  return o;
}

struct ItemSpec {
  const char* name;
  const char* skeleton;
  A sound;
};

}  // namespace

// Steps depend on earlier ones through plain pointers: ui before any bubble, the holder before its
// pools, the narrator before its cue, the manager object before the arrows. Moving a block up can
// leave it without its parent.
void BuildLevel8Scene(Engine& e) {
  // The square and the toaster's backdrop are 2732 wide: a 16:9 view.
  StoryScene s =
      BeginStoryScene(e, {.background = {0.78f, 0.72f, 0.62f, 1}, .widestView = 16.0f / 9});
  GameObject* ui = s.ui;

  // ---- the square and its crowd ----
  PlaceSprite(e, "Square", "Level8/Images/square", {0, 0}, {2732, 1536}, -30);
  PlaceSprite(e, "Crowd", "Level8/Images/stone_bandits", {650, -380}, {900, 500}, -10);
  GameObject* crowd = e.CreateObject("CrowdVoice");
  TextBubbleHandler* crowdBubble = Bubble(e, crowd, ui, {0, 0, 0});
  // The voice object is given no position, while the crowd's picture stands at (650, -380), so a
  // bubble that tracked this object would not sit by the crowd.
  crowdBubble->followObject = false;

  // ---- the bandits' sign, small and aside until it comes in ----
  GameObject* sign =
      PlaceSprite(e, "Sign", "Level8/Images/sign", {1250, 300}, {520, 360}, 40)->gameObject();
  sign->transform().SetLocalScale({0.1f, 0.1f, 1});
  sign->AddComponent<BoxCollider2D>()->size = {520, 360};
  sign->AddComponent<PressGestureRecognizer>();
  ParticleSystem* signCue = CueOn(e, "SignVisualCue", sign, 45);

  // ---- the flying field ----
  GameObject* holder = e.CreateObject("stonesHolder");
  auto* stones = holder->AddComponent<Level8Stones>();
  // Rocks differ from the stones below in carrying a script of their own, Level8Rock, on top of
  // the shared Level8FlyingObject. Names count from one: Rock1 to Rock5.
  for (int i = 0; i < 5; ++i) {
    GameObject* rock = Flying(e, holder, "Rock" + std::to_string(i + 1), "Level8/Animations/rock",
                              Type::Rock, {150, 150});
    Bubble(e, rock, ui, {180, 160, 0});
    rock->AddComponent<Level8Rock>();
    stones->rocksPool.emplace_back(rock);
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* stone = Flying(e, holder, "Stone" + std::to_string(i + 1),
                               "Level8/Animations/stone", Type::Stone, {110, 110});
    Bubble(e, stone, ui, {160, 140, 0});
    stones->stonesPool.emplace_back(stone);
  }
  // Row order matters: the first row is the one that becomes the toaster, so new items belong
  // after it.
  const ItemSpec items[] = {
      {"Toaster", "Level8/Animations/toaster", A::LEVEL8_SFX_TOASTER_1},
      {"Cog", "Level8/Animations/cog", A::LEVEL8_SFX_COG},
      {"WateringCan", "Level8/Animations/watering_can", A::LEVEL8_SFX_ITEM_WATERING_CAN},
      {"Mouse", "Level8/Animations/mouse", A::LEVEL8_SFX_MOUSE},
      {"Kettle", "Level8/Animations/kettle", A::LEVEL8_SFX_ITEM_WRONG},
      {"Boot", "Level8/Animations/boot", A::LEVEL8_SFX_ITEM_WRONG},
  };
  GameObject* toaster = nullptr;
  for (const ItemSpec& spec : items) {
    GameObject* item = Flying(e, holder, spec.name, spec.skeleton, Type::Item, {170, 150});
    auto* touch = item->AddComponent<Level8Item>();
    touch->clipIDWhenPressed = spec.sound;
    // Chosen by sound, not by name, so giving the cog another clip would also take away its
    // sparkles, and a second row with this clip would gain them.
    if (spec.sound == A::LEVEL8_SFX_COG)
      touch->visualCue = Sparkles(e, "CogCue", {0, 0}, kFlyingOrder + 1, item);
    // Null holds for the first pass alone. Pass one takes the Toaster row and adds Level8Toaster;
    // from Cog on the pointer is set and the block is skipped.
    if (!toaster) {
      toaster = item;
      item->AddComponent<Level8Toaster>();
    }
    stones->itemsPool.emplace_back(item);
  }
  stones->toaster = toaster;
  GameObject* toasterBackground =
      PlaceSprite(e, "ToasterBackground", "Level8/Images/toaster_background", {0, 0}, {2732, 1536},
                  kToasterBackgroundOrder)
          ->gameObject();
  toasterBackground->SetActive(false);
  ParticleSystem* toasterFireworks = Sparkles(e, "ToasterFireworks", {0, 0}, 120);
  toasterFireworks->emissionRate = 80;

  // ---- Dadizi, her bag and her necklace ----
  GameObject* dadizi = SkeletalActor(e, "Dadizi", "Level8/Animations/dadizi", {-420, -120},
                                     {300, 520}, kDadiziOrder);
  // SkeletalActor has already added the collider, hence the lookup. Raised by 200, a box 520 high
  // spans from 60 below her origin to 460 above it.
  dadizi->GetComponent<BoxCollider2D>()->offset = {0, 200};
  dadizi->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, dadizi, ui, {300, 560, 0});
  GameObject* dadiziBag = e.CreateObject("DadiziBag", dadizi);
  dadiziBag->transform().SetLocalPosition({110, 120, 0});
  dadiziBag->AddComponent<BoxCollider2D>()->size = {180, 180};
  auto* bagPart = dadiziBag->AddComponent<Level8DadiziBag>();
  bagPart->visualCue = CueOn(e, "DadiziBagCue", dadiziBag, kDadiziOrder + 1);
  GameObject* necklace = e.CreateObject("DadiziNecklace", dadizi);
  necklace->transform().SetLocalPosition({0, 330, 0});
  // This box lies wholly inside hers: x -70 to 70 and y 280 to 380 against her -150 to 150 and -60
  // to 460. A press on the necklace is therefore within both colliders, as can happen on the bag.
  necklace->AddComponent<BoxCollider2D>()->size = {140, 100};
  auto* necklacePart = necklace->AddComponent<Level8DadiziNecklace>();
  necklacePart->visualCue = CueOn(e, "DadiziNecklaceCue", necklace, kDadiziOrder + 1);
  auto* dadiziScript = dadizi->AddComponent<Level8Dadizi>();
  dadiziScript->bag = bagPart;
  dadiziScript->necklace = necklacePart;
  dadiziScript->visualCue = CueOn(e, "DadiziVisualCue", dadizi, kDadiziOrder + 1, {0, 250});
  dadiziScript->visualCueSoft =
      CueOn(e, "DadiziVisualCueSoft", dadizi, kDadiziOrder + 1, {0, 250});

  // ---- the things from her bag; slot 0 is the necklace ----
  std::array<Ref<Level8DadiziBagObject>, Level8Manager::kBagSlots> bagThings;
  const struct {
    const char* name;
    const char* skeleton;
    Vector2 at;
  } things[] = {{"Glasses", "Level8/Animations/glasses", {-120, 430}},
                {"BowlingBall", "Level8/Animations/bowling_ball", {40, 330}},
                {"Helmet", "Level8/Animations/helmet", {-330, 470}}};
  // Row i goes to slot i + 1: Glasses to 1, BowlingBall to 2, Helmet to 3, and slot 0 gets nothing
  // here. The bound is a literal, so a new row needs it raised, and kBagSlots must stay above the
  // highest slot because array indexing does not check.
  for (size_t i = 0; i < 3; ++i) {
    GameObject* thing =
        SkeletalActor(e, things[i].name, things[i].skeleton, things[i].at, {160, 130}, 45);
    auto* object = thing->AddComponent<Level8DadiziBagObject>();
    object->visualCue = CueOn(e, "Cue", thing, 46);
    bagThings[i + 1] = object;
  }

  // ---- the bird ----
  GameObject* bird =
      SkeletalActor(e, "Bird", "Level8/Animations/bird", {1450, 500}, {200, 160}, 60);
  Bubble(e, bird, ui, {163, 192, 0});
  bird->AddComponent<Level8Bird>();

  // ---- the witch's bag, waiting for the toaster ----
  GameObject* witchBag = SkeletalActor(e, "Bag", "Level8/Animations/witch_bag", {-700, -450},
                                       {360, 360}, kBagBodyOrder);
  witchBag->transform().SetLocalScale({0.6f, 0.6f, 1});
  auto* bagScript = witchBag->AddComponent<Level6Bag>();
  // Both front sprites are children of the bag, so its 0.6 scale applies to their offsets too: the
  // front at -60 ends up 36 units below the bag's origin.
  bagScript->bagFront = PlaceSprite(e, "BagFront", "Level8/Images/bag_front", {0, -60}, {360, 200},
                                    kBagFrontOrder, witchBag)
                            ->gameObject();
  bagScript->bagHandleFront = PlaceSprite(e, "BagHandleFront", "Level8/Images/bag_handle_front",
                                          {0, 160}, {300, 80}, kBagFrontOrder, witchBag)
                                  ->gameObject();
  witchBag->SetActive(false);

  // ---- the narrator ----
  Level3LadybirdScript* narrator = AddNarrator(e, ui, {-860, 120}, 0.6f, {-1000, 0, 0});
  narrator->gameObject()->AddComponent<FaderScript>();
  ParticleSystem* ladybirdCue =
      CueOn(e, "LadybirdVisualCue", narrator->gameObject(), 45, {0, 120});

  // ---- arrows, panels, the manager ----
  GameObject* manager = e.CreateObject("Level8Manager");
  AddArrows(s, manager);
  GameObject* panelWithBag = nullptr;
  Text* panelWithBagText = nullptr;
  // The callback fills two outer locals by reference, and the manager reads them further down, so
  // it has to have run by the time AddPanels returns. Its ui parameter hides the outer ui: the
  // board goes under the object AddPanels passes in.
  AddPanels(s, "Panel", [&](GameObject* ui) {
    panelWithBag = ExplanationBoard(e, "PanelWithBag", ui);
    panelWithBagText = BoardText(e, "Text", panelWithBag, {250, 0, 0}, {800, 700});
    auto* bagPicture = e.CreateObject("BagPicture", panelWithBag)->AddComponent<Image>();
    bagPicture->SetSprite("Level8/Images/panel_bag");
    bagPicture->rectTransform()->SetSize({300, 300});
    bagPicture->gameObject()->transform().SetLocalPosition({-420, 0, 0});
    bagPicture->raycastTarget = false;
  });

  auto* m = manager->AddComponent<Level8Manager>();
  // Placed after AddArrows and AddPanels, which work on the same StoryScene that is handed over
  // here.
  HandFrameTo(s, *m);
  const auto clips = Level8ClipList();
  // Copies the entries into the manager's own list, so nothing there refers to the local clips
  // after the builder returns.
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator->gameObject();
  m->ladybirdVisualCue = ladybirdCue;
  m->panelWithBag = panelWithBag;
  m->panelWithBagText = panelWithBagText;
  m->dadizi = dadizi;
  m->sign = sign;
  m->signVisualCue = signCue;
  m->toaster = toaster;
  m->toasterBackground = toasterBackground;
  m->toasterFireworks = toasterFireworks;
  m->stonesHolder = holder;
  m->bird = bird;
  m->bag = witchBag;
  m->dadiziBagObjects = bagThings;
  m->crowdTextBubbleHandler = crowdBubble;
}

// Hands over the function without calling it, so registering needs no Engine.
void RegisterLevel8Scene() { SceneRegistry::RegisterScene("Level8", BuildLevel8Scene); }

}  // namespace pb
