/*
 * Builds the "Level2" room in one pass and wires it together. The actors come first, then the drop
 * targets, then the draggable items that refer to those targets by name, then the boards, and last
 * the manager, which receives handles to what was made before it. Some actor scripts and
 * behaviours need the manager too, so their back pointers stay unset until that last section.
 * Local variables carry the objects between the sections, which is why the sections cannot be
 * freely reordered.
 */
#include "content/scenes/level02/level2_scene.h"

#include <string>
#include <string_view>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "framework/dragdrop/tween_to_transform_on_drop_behaviour.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level02/level2_grandmother_script.h"
#include "levels/level02/level2_liubka_animations_scripts.h"
#include "levels/level02/level2_liubka_make_magic_behaviour.h"
#include "levels/level02/level2_liubka_on_bed_script.h"
#include "levels/level02/level2_liubka_sochi_script.h"
#include "levels/level02/level2_liubka_target_behaviour.h"
#include "levels/level02/level2_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/simple_audio_animation_callback.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;
using Draggable::DraggableItem;
using Draggable::DropTarget;

// Above the room, below the items carried onto it.
constexpr int kFurnitureOrder = 5;

// A place items are dropped on; with a picture, so a child sees where things
// go (Lubka, a target too, is her own picture).
DropTarget* Target(Engine& e, const char* name, Vector2 at, Vector2 size,
                   const char* picture = nullptr) {
  // With a picture the sprite helper creates the object, otherwise a bare object is made. The
  // position set below matters for the bare one; for a sprite it repeats the same value.
  GameObject* o = picture ? PlaceSprite(e, name, picture, at, size, kFurnitureOrder)->gameObject()
                          : e.CreateObject(name);
  o->transform().SetPosition(at);
  o->AddComponent<BoxCollider2D>()->size = size;
  auto* target = o->AddComponent<DropTarget>();
  // Items list the targets they accept by this same string, so renaming a target means changing
  // the lists passed to Item as well.
  target->targetName = name;
  return target;
}

// A room item that flies home unless it lands on one of `targets`; a right
// drop glides it onto `place` when one is given (an item Lubka may also take
// has none: it stays where it was dropped).
DraggableItem* Item(Engine& e, DragManager* drag, const char* name, const char* sprite, Vector2 at,
                    Vector2 size, std::vector<std::string> targets, GameObject* place) {
  // Order 20 draws an item over the furniture at 5 but under Lubka's skeletons at 22.
  GameObject* o = PlaceSprite(e, name, sprite, at, size, 20)->gameObject();
  o->tag = "Draggable";
  o->AddComponent<BoxCollider2D>()->size = size;
  auto* item = o->AddComponent<DraggableItem>();
  item->canBeDroppedOnTypes = std::move(targets);
  o->AddComponent<MoveAroundBehaviour>();
  // The wand and the cards pass null and so get no glide at all.
  if (place) o->AddComponent<TweenToTransformOnDropBehaviour>()->tweenTarget = place;
  // Lubka waves the wand while the room's items are carried.
  if (std::string_view(name) != "magicWand") o->AddComponent<LiubkaMakeMagicBehaviour>();
  // Registration with the drag manager happens here, so callers must not add the item a second
  // time.
  drag->items.emplace_back(item);
  return item;
}

}  // namespace

// A new actor or item has to be created above the manager section and handed over there; nothing
// in this function looks objects up by name afterwards.
void BuildLevel2Scene(Engine& e) {
  // The room ends 2050 to the right, where the camera stops.
  StoryScene s = BeginStoryScene(e, {.maxX = 1000, .dragManager = true, .widestView = 2.0f});
  GameObject* ui = s.ui;
  // Item uses this pointer without a check, so the dragManager option above has to stay on.
  DragManager* drag = s.dragManager;

  // ---- the room ----
  PlaceSprite(e, "Room", "Level2/Images/room", {500, 0}, {3100, 1536}, -30);

  // ---- the actors ----
  GameObject* grandmother = e.CreateObject("Grandmother");
  grandmother->transform().SetPosition({450, -350});
  AddSkeleton(grandmother, "Level2/Animations/grandmother", "idle", 20);
  auto* grandmaBox = grandmother->AddComponent<BoxCollider2D>();
  // The object's position lies near her feet: 620 high and centred 300 above it, the box reaches
  // from 10 below to 610 above.
  grandmaBox->size = {320, 620};
  grandmaBox->offset = {0, 300};
  Bubble(e, grandmother, ui, {-250, 650, 0});
  // Ties a voice clip to its subtitle and to the animation calls on her object. The two calls are
  // given as strings, so the compiler will not notice when a renamed method no longer fits.
  grandmother->AddComponent<SimpleAudioAnimationCallback>()->audioAnimationDataList = {
      {A::LEVEL2_DIALOG_GRANDMA_LINE, {T::LEVEL2_BABA_1, grandmother, "PlayTalk", "PlayIdle"}}};
  grandmother->AddComponent<GrandmotherScript>();

  GameObject* liubkaSochi = e.CreateObject("LiubkaSochi");
  liubkaSochi->transform().SetPosition({-250, -400});
  AddSkeleton(liubkaSochi, "Level2/Animations/lubka_standing", "idle", 22);
  auto* sochiBox = liubkaSochi->AddComponent<BoxCollider2D>();
  sochiBox->size = {260, 520};
  sochiBox->offset = {0, 250};
  Bubble(e, liubkaSochi, ui, {200, 560, 0});
  // The calls here have other names than the grandmother's, so the two entries cannot be copied
  // from one actor to the other.
  liubkaSochi->AddComponent<SimpleAudioAnimationCallback>()->audioAnimationDataList = {
      {A::LEVEL2_DIALOG_LUBKA_MOON_QUESTION,
       {T::LEVEL2_LIUBKA_1, liubkaSochi, "SetTalkAnimation", "SetIdleAnimation"}}};
  liubkaSochi->AddComponent<LiubkaSochiScript>();

  GameObject* liubkaOnBed = e.CreateObject("LiubkaOnBed");
  liubkaOnBed->transform().SetPosition({-300, -250});
  AddSkeleton(liubkaOnBed, "Level2/Animations/lubka_on_bed", "idle", 22);
  auto* bedBox = liubkaOnBed->AddComponent<BoxCollider2D>();
  // Centred at -250 + 150 = -100 and 300 by 380 in size, this box covers the same rectangle as the
  // "Liubka" drop target below. Move or resize both together, or drops and presses will answer in
  // different places.
  bedBox->size = {300, 380};
  bedBox->offset = {0, 150};
  // Her second skeleton: laughing, music, cards.
  GameObject* lubkaPlays = e.CreateObject("LiubkaAnimations");
  // Same position and drawing order as LiubkaOnBed, so swapping one object for the other leaves
  // her in the same spot.
  lubkaPlays->transform().SetPosition({-300, -250});
  AddSkeleton(lubkaPlays, "Level2/Animations/lubka_plays", "laugh", 22);
  auto* lubkaAnimations = lubkaPlays->AddComponent<LiubkaAnimationsScripts>();
  lubkaPlays->SetActive(false);
  liubkaOnBed->AddComponent<DragAndPressGestureRecognizer>();
  auto* onBed = liubkaOnBed->AddComponent<LiubkaOnBedScript>();
  onBed->lubkaAnimations = lubkaAnimations;
  onBed->particlesWand = {Sparkles(e, "WandSparkles", {-250, 0}, 30)};
  // Both bed objects now start hidden, which leaves the standing LiubkaSochi as the one visible
  // Lubka when the scene opens.
  liubkaOnBed->SetActive(false);

  // ---- drop targets ----
  DropTarget* liubkaTarget = Target(e, "Liubka", {-300, -100}, {300, 380});
  // A drop on Lubka has to reach both bed objects, so they are created before this point. The
  // manager handle follows at the end.
  auto* takes = liubkaTarget->gameObject()->AddComponent<LiubkaTargetBehaviour>();
  takes->liubkaOnBed = liubkaOnBed;
  takes->liubkaAnimations = lubkaAnimations;
  DropTarget* shelf = Target(e, "Shelf", {900, 250}, {360, 200}, "Level2/Images/shelf");
  DropTarget* box = Target(e, "ToyBox", {750, -450}, {360, 260}, "Level2/Images/toy_box");
  DropTarget* drawer = Target(e, "Drawer", {100, -420}, {300, 200}, "Level2/Images/drawer");

  // ---- the wand and the room's items ----
  auto* wand = Item(e, drag, "magicWand", "Level2/Images/magic_wand", {650, 300}, {80, 240},
                    {"Liubka"}, nullptr);
  // For the book and the bear the target name and the object to glide onto describe the same
  // place; keep the two arguments in step.
  auto* book = Item(e, drag, "Book", "Level2/Images/book", {200, -650}, {180, 120}, {"Shelf"},
                    shelf->gameObject());
  auto* bear = Item(e, drag, "Bear", "Level2/Images/bear", {-150, -650}, {200, 240}, {"ToyBox"},
                    box->gameObject());
  auto* cards = Item(e, drag, "Karti", "Level2/Images/cards", {-650, -650}, {160, 110},
                     {"Drawer", "Liubka"}, nullptr);

  // ---- narrator ----
  GameObject* narrator = AddNarrator(e, ui, {-700, 350}, 0.6f, {-1000, 0, 0})->gameObject();

  auto* lubkaCue = Sparkles(e, "LubkaVisualCue", {-250, 200}, 60);
  auto* grandmaCue = Sparkles(e, "GrandmaVisualCue", {450, 350}, 60);
  auto* itemMagic = Sparkles(e, "ItemMagic", {0, 0}, 100);
  itemMagic->renderer()->sortingLayerName = "OverAll";

  // ---- navigation arrows ----
  GameObject* manager = e.CreateObject("Level2Manager");
  // The arrows need the manager's object, so it exists from here on, while its Level2Manager
  // component is added only after the panels.
  AddArrows(s, manager);

  // ---- panels: dim, the two boards, fade ----
  GameObject *tabloMagic = nullptr, *panelWand = nullptr, *tabloNormal = nullptr;
  // These stay null until the callback below fills them, and the manager section copies them
  // afterwards, so AddPanels has to run the callback before it returns.
  Text *magicUp = nullptr, *magicDown = nullptr, *normalText = nullptr;
  // The parameter hides the outer `ui`: the boards hang under whatever parent AddPanels passes in.
  AddPanels(s, nullptr, [&](GameObject* ui) {
    tabloMagic = ExplanationBoard(e, "TabloMagic", ui);
    magicUp = BoardText(e, "TextUp", tabloMagic, {200, 250, 0}, {900, 250});
    magicDown = BoardText(e, "TextDown", tabloMagic, {200, -250, 0}, {900, 250});
    panelWand = e.CreateObject("PanelMagicWand", tabloMagic);
    // The wand's picture sits at height 0, between the upper text at 250 and the lower one at
    // -250.
    panelWand->transform().SetLocalPosition({200, 0, 0});
    auto* panelWandImage = panelWand->AddComponent<Image>();
    panelWandImage->SetSprite("Level2/Images/magic_wand");
    panelWandImage->rectTransform()->SetSize({120, 300});
    // The picture takes no touches itself, so it does not block what lies behind it.
    panelWandImage->raycastTarget = false;
    tabloNormal = ExplanationBoard(e, "TabloNormal", ui);
    normalText = BoardText(e, "Text", tabloNormal, {200, 0, 0}, {900, 700});
  });

  // ---- the manager ----
  auto* m = manager->AddComponent<Level2Manager>();
  HandFrameTo(s, *m);
  // begin() and end() come from two separate calls, so Level2ClipList must refer to the same
  // storage both times.
  m->clipList.assign(Level2ClipList().begin(), Level2ClipList().end());
  // The actors report to the manager by these handles.
  grandmother->GetComponent<GrandmotherScript>()->level2Manager = m;
  liubkaSochi->GetComponent<LiubkaSochiScript>()->level2Manager = m;
  onBed->level2Manager = m;
  takes->level2Manager = m;
  // The wand is left out because Item gives it no LiubkaMakeMagicBehaviour.
  for (DraggableItem* item : {book, bear, cards})
    if (auto* magic = item->GetComponent<LiubkaMakeMagicBehaviour>()) magic->level2Manager = m;
  m->liubkaSochi = liubkaSochi;
  m->liubkaOnBed = liubkaOnBed;
  m->grandmother = grandmother;
  m->ladybird = narrator;
  m->itemsMagicParticles = {itemMagic};
  m->lubkaVisualCue = lubkaCue;
  m->grandmaVisualCue = grandmaCue;
  m->tabloMagic = tabloMagic;
  m->textTabloMagic1 = magicUp;
  m->textTabloMagic2 = magicDown;
  m->panelMagicWand = panelWand;
  m->tabloNormal = tabloNormal;
  m->textTabloNormal = normalText;
  // The wand is kept apart in itemMagicWand, although the drag manager's list holds it together
  // with these three. Code that walks this list therefore never meets the wand.
  m->items = {book, bear, cards};
  m->dropTargets = {liubkaTarget, shelf, box, drawer};
  m->itemMagicWand = wand;
  m->navigationHandler = s.navigation;
}

void RegisterLevel2Scene() { SceneRegistry::RegisterScene("Level2", BuildLevel2Scene); }

}  // namespace pb
