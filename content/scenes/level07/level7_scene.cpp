/*
 * Builds scene "Level7" from two sources: the word-holding parts come from the shared builders,
 * and the remaining actors, items and panels are made here. The pictures come first, because each
 * symbol is aimed at a picture's box by its index, and the chest comes before the key, which is
 * aimed at the chest's box. Symbols and key use the same draggable component and differ in their
 * targets. The manager component is added last and receives the finished objects, with items and
 * targets as two lists in one order.
 */
#include "content/scenes/level07/level7_scene.h"

#include <string>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/level07/level7_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level06/level6_bag.h"
#include "levels/level07/level7_bee.h"
#include "levels/level07/level7_chest.h"
#include "levels/level07/level7_dadizi.h"
#include "levels/level07/level7_draggable_object.h"
#include "levels/level07/level7_key.h"
#include "levels/level07/level7_manager.h"
#include "levels/level07/level7_microscope.h"
#include "levels/level07/level7_panel_with_ogi.h"
#include "levels/level07/level7_target.h"
#include "levels/level07/level7_ufo.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// Drawing order: the pictures (20) and their bubbles, the machine (30), the
// chest, the microscope (55 while held), the bag's body and front parts (an
// item going in takes 51, between them), Dadizi, the UFO, the key and the
// symbols over everything but the bee.
constexpr int kChestOrder = 35;
// Over the chest (35), so the resting microscope shows in front of it. Its cue takes 41, still
// under Dadizi.
constexpr int kMicroscopeOrder = 40;
constexpr int kDadiziOrder = 42;
// Neighbours of an order are in use as well: the UFO's symbol bubble takes 44 and its cue 46,
// while Dadizi's cue has 43 and the bag's body 48. Keep such gaps when changing a number.
constexpr int kUfoOrder = 45;
constexpr int kBagBodyOrder = 48;
constexpr int kQuestionMarkOrder = 50;
// Has to stay above the 51 of an item going in and above the body's 48, or the item would seem to
// lie on the bag and not in it.
constexpr int kBagFrontOrder = 53;
// Its cue takes 61, which just fits below the symbols.
constexpr int kKeyOrder = 60;
constexpr int kSymbolOrder = 62;
constexpr int kBeeOrder = 70;

// A skeletal actor touched on a box of `size` around its place.
GameObject* Actor(Engine& e, const char* name, const char* skeleton, const char* animation,
                  Vector2 at, Vector2 size, int order) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  AddSkeleton(o, skeleton, animation, order);
  // The box is centred on the object's origin, not raised from its feet as in level 6. Dadizi at
  // (-700, -360) with 280 by 480 is touched from x -840 to -560 and y -600 to -120.
  o->AddComponent<BoxCollider2D>()->size = size;
  return o;
}

// An explanation board with its text on the right and a picture on the left.
GameObject* BoardWithPicture(Engine& e, GameObject* ui, const char* name, const char* picture,
                             Text*& text, Image** image = nullptr) {
  // The text goes back through a reference and must be given; the picture goes back through an
  // optional pointer, for a caller that changes it afterwards.
  GameObject* board = ExplanationBoard(e, name, ui);
  text = BoardText(e, "Text", board, {250, 0, 0}, {800, 700});
  auto* p = e.CreateObject("Picture", board)->AddComponent<Image>();
  p->SetSprite(picture);
  p->rectTransform()->SetSize({300, 300});
  p->gameObject()->transform().SetLocalPosition({-420, 0, 0});
  p->raycastTarget = false;
  // Null by default: only the Ogi board asks for its picture.
  if (image) *image = p;
  return board;
}

// One draggable symbol: object name, picture and starting place. In the table the places are 170
// apart, so symbols 130 wide leave 40 units between them.
struct SymbolSpec {
  const char* name;
  const char* sprite;
  Vector2 at;
};

// By the UFO's bubble, one for each picture in the pictures' order.
const SymbolSpec kSymbols[] = {
    {"SymbolMolecule", "Level7/Images/symbol_molecule", {-150, 300}},
    {"SymbolSheep", "Level7/Images/symbol_sheep", {20, 300}},
    {"SymbolSaucepan", "Level7/Images/symbol_saucepan", {190, 300}},
    {"SymbolLili", "Level7/Images/symbol_lili", {360, 300}},
    {"SymbolOgi", "Level7/Images/symbol_ogi", {530, 300}},
};

}  // namespace

// Objects are made in the order in which others need them; the locals are read again in the
// manager block at the end.
void BuildLevel7Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.05f, 0.05f, 0.15f, 1}});
  GameObject* ui = s.ui;
  PlaceSprite(e, "Space", "Level7/Images/space", {0, 0}, kWidestViewSize, -40);

  // ---- the words' holder: the pictures and the machine ----
  GameObject* holder = e.CreateObject("editableObjectsHolder");
  // Kept to the end of the function: the symbols take their targets from it and the manager its
  // named pictures.
  const Level7Pictures pictures = BuildLevel7Pictures(e, holder, ui);
  GameObject* machine = BuildLevel7Machine(e, holder);

  // ---- Dadizi and the UFO ----
  GameObject* dadizi = Actor(e, "Dadizi", "Level7/Animations/dadizi", "idle", {-700, -360},
                             {280, 480}, kDadiziOrder);
  dadizi->AddComponent<DragAndPressGestureRecognizer>();
  Bubble(e, dadizi, ui, {250, 320, 0});
  auto* dadiziScript = dadizi->AddComponent<Level7Dadizi>();
  dadiziScript->visualCue = CueOn(e, "DadiziVisualCue", dadizi, kDadiziOrder + 1);

  GameObject* ufo =
      Actor(e, "Ufo", "Level7/Animations/ufo", "idle", {-400, 480}, {400, 240}, kUfoOrder);
  ufo->AddComponent<DragAndPressGestureRecognizer>();
  GameObject* symbolsBubble = PlaceSprite(e, "TextBubble", "Level7/Images/ufo_symbols_bubble",
                                          {120, 500}, {560, 200}, kUfoOrder - 1, ufo)
                                  ->gameObject();
  // The UFO has no subtitle bubble; the sprite above, a child of the UFO, is what its script
  // receives as its text bubble.
  auto* ufoScript = ufo->AddComponent<Level7Ufo>();
  ufoScript->textBubble = symbolsBubble;
  // The same height as its starting place and 850 units further right (-400 to 450).
  ufoScript->positionWithMicroscope = {450, 480, 0};
  ufoScript->visualCue = CueOn(e, "UfoVisualCue", ufo, kUfoOrder + 1);

  // ---- the bee, off screen until it flies across ----
  GameObject* bee = Actor(e, "Bee", "Level7/Animations/bee", "flying", {528, 860}, {160, 120},
                          kBeeOrder);
  Bubble(e, bee, ui, {0, 220, 0});
  bee->AddComponent<Level7Bee>();

  // ---- the symbols, each aimed at its picture ----
  std::vector<Ref<Level7DraggableObject>> symbols;
  // The table and `pictures.all` are read with one index, so both need the same order and at least
  // as many pictures as symbols; both have five now. For i = 2 the saucepan symbol meets the
  // saucepan picture. Adding a symbol without a picture would read past the end of the list.
  for (size_t i = 0; i < std::size(kSymbols); ++i) {
    const SymbolSpec& spec = kSymbols[i];
    GameObject* o = PlaceSprite(e, spec.name, spec.sprite, spec.at, {130, 130}, kSymbolOrder)
                        ->gameObject();
    o->AddComponent<BoxCollider2D>()->size = {130, 130};
    o->AddComponent<DragGestureRecognizer>();
    auto* symbol = o->AddComponent<Level7DraggableObject>();
    // The target is the picture's box itself, so the drop area moves when the picture does.
    symbol->targetCollider = pictures.all[i]->GetComponent<BoxCollider2D>();
    symbols.emplace_back(symbol);
  }

  // ---- the chest, the microscope inside it, the key and the bag ----
  // The chest's lock and the microscope's place in it lie to the left of
  // its origin, where its box is.
  GameObject* chest = Actor(e, "Chest", "Level7/Animations/chest", "idle_locked", {466, -760},
                            {360, 240}, kChestOrder);
  // Moves the box's centre from (466, -760) to (66, -600), which makes it cover x -114 to 246 and
  // y -720 to -480. This box is also the key's target, so shifting it changes where the key has to
  // be dropped.
  chest->GetComponent<BoxCollider2D>()->offset = {-400, 160};
  chest->AddComponent<Level7Chest>();

  // An empty object that carries the picture as a child. Box, recognizer and script are on the
  // parent, so picture and cue travel with it when it is dragged.
  GameObject* microscope = e.CreateObject("Microscope");
  microscope->transform().SetPosition({196, -480});
  PlaceSprite(e, "MicroscopeBody", "Level7/Images/microscope", {196, -480}, {160, 200},
              kMicroscopeOrder, microscope);
  microscope->AddComponent<BoxCollider2D>()->size = {160, 200};
  microscope->AddComponent<DragGestureRecognizer>();
  auto* microscopeScript = microscope->AddComponent<Level7Microscope>();
  microscopeScript->visualCue = CueOn(e, "MicroscopeVisualCue", microscope, kMicroscopeOrder + 1);

  SpriteRenderer* keySprite =
      PlaceSprite(e, "Key", "Level7/Images/key", {700, -600}, {160, 90}, kKeyOrder);
  // Its first fade never runs (it is inactive then): it starts clear.
  keySprite->SetColor({1, 1, 1, 0});
  GameObject* key = keySprite->gameObject();
  key->AddComponent<BoxCollider2D>()->size = {160, 90};
  key->AddComponent<DragGestureRecognizer>();
  // The same component as on the symbols, aimed at the chest, which must therefore exist with its
  // box by now. The box's centre counts here, not the chest's origin: it lies at the key's own
  // height, y -600.
  key->AddComponent<Level7DraggableObject>()->targetCollider = chest->GetComponent<BoxCollider2D>();
  key->AddComponent<Level7Key>()->visualCue = CueOn(e, "KeyVisualCue", key, kKeyOrder + 1);

  // The bag of level 6 with its skeleton, script and front pictures; a change to Level6Bag affects
  // both scenes.
  GameObject* bag = Actor(e, "Bag", "Level6/Animations/bag", "idle", {-450, -560}, {300, 300},
                          kBagBodyOrder);
  bag->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* bagScript = bag->AddComponent<Level6Bag>();
  // Clear of the resting microscope, so a plain tap on it is no drop.
  bagScript->enlargedPosition = {-500, -150, 0};
  bagScript->bagFront = PlaceSprite(e, "BagFront", "Level6/Images/bag_front", {-450, -600},
                                    {300, 180}, kBagFrontOrder, bag)
                            ->gameObject();
  // Both front parts share one order here, whereas level 6 gives the handle one step more.
  bagScript->bagHandleFront = PlaceSprite(e, "BagHandleFront", "Level6/Images/bag_handle_front",
                                          {-450, -490}, {260, 90}, kBagFrontOrder, bag)
                                  ->gameObject();

  GameObject* questionMark = Actor(e, "QuestionMark", "Level7/Animations/question_mark", "idle",
                                   {120, -400}, {120, 150}, kQuestionMarkOrder);
  // Tapped only, never dragged. It gets no script here; the manager receives the object.
  questionMark->AddComponent<PressGestureRecognizer>();

  // ---- the narrator, in the corner above the molecule's sentence ----
  GameObject* narrator = AddNarrator(e, ui, {-900, 560}, 0.6f, {-1000, 0, 0})->gameObject();

  // ---- arrows, panels, the manager ----
  GameObject* manager = e.CreateObject("Level7Manager");
  AddArrows(s, manager);
  // Assigned inside the callback below through references, and read when the manager is filled.
  // This relies on AddPanels calling it before it returns.
  GameObject *ogiBoard = nullptr, *beeBoard = nullptr, *bagBoard = nullptr,
             *microscopeBoard = nullptr;
  Text *ogiText = nullptr, *beeText = nullptr, *bagText = nullptr, *microscopeText = nullptr;
  // The parameter hides the outer `ui`: the boards belong under the parent that AddPanels
  // supplies.
  AddPanels(s, "Panel", [&](GameObject* ui) {
    Image* ogiSymbol = nullptr;
    ogiBoard = BoardWithPicture(e, ui, "PanelWithOgi", "Level7/Images/panel_ogi", ogiText,
                                &ogiSymbol);
    auto* ogi = ogiBoard->AddComponent<Level7PanelWithOgi>();
    ogi->ogiSymbol = ogiSymbol;
    // The two places share the x of the board's picture (-420) and lie 200 above and 200 below its
    // middle, a path of 400 units straight down.
    ogi->ogiSymbolInitialPosition = {-420, 200, 0};
    ogi->ogiSymbolTargetPosition = {-420, -200, 0};
    // Replaces the sprite and the 300 by 300 size that BoardWithPicture has just set, so these two
    // lines have to follow that call.
    ogiSymbol->SetSprite("Level7/Images/symbol_ogi");
    ogiSymbol->rectTransform()->SetSize({130, 130});
    beeBoard = BoardWithPicture(e, ui, "PanelWithBee", "Level7/Images/panel_bee", beeText);
    bagBoard = BoardWithPicture(e, ui, "PanelWithBag", "Level6/Images/panel_bag", bagText);
    microscopeBoard = BoardWithPicture(e, ui, "PanelWithMicroscope",
                                       "Level7/Images/panel_microscope", microscopeText);
  });

  // Added once all its objects exist; from here on the function only fills its fields.
  auto* m = manager->AddComponent<Level7Manager>();
  HandFrameTo(s, *m);
  // A local, because begin and end must belong to the same list.
  const auto clips = Level7ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->panelWithOgi = ogiBoard;
  m->panelWithOgiText = ogiText;
  m->panelWithBee = beeBoard;
  m->panelWithBeeText = beeText;
  m->panelWithBag = bagBoard;
  m->panelWithBagText = bagText;
  m->panelWithMicroscope = microscopeBoard;
  m->panelWithMicroscopeText = microscopeText;
  m->dadizi = dadizi;
  m->ufo = ufo;
  m->bag = bag;
  // Items and targets are parallel: entry i of one belongs to entry i of the other. Reorder both
  // or neither.
  m->items = symbols;
  m->targets = pictures.all;
  // Four pictures are also handed over by name. Ogi's is not; it is reached as the fifth target.
  m->molecule = pictures.molecule;
  m->sheep = pictures.sheep;
  m->saucepan = pictures.saucepan;
  m->lili = pictures.lili;
  m->machine = machine;
  m->key = key;
  m->chest = chest;
  m->microscope = microscope;
  m->questionMark = questionMark;
  m->bee = bee;
  // Moving this holder takes along the pictures, their word bubbles and the machine. Dadizi, the
  // UFO, the symbols, the chest and the bag are outside it and stay where they are.
  m->editableObjectsHolder = holder;
}

// Stores the builder under the scene's name without running it.
void RegisterLevel7Scene() { SceneRegistry::RegisterScene("Level7", BuildLevel7Scene); }

}  // namespace pb
