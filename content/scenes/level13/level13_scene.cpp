/*
 * Builds the level of Santa's arrival: Dadizi with her hat, the sign, Santa with sack and
 * reindeer, the presents, the bag, the snow, the narrator and two explanation panels. Helpers each
 * assemble one actor and return the pointer that BuildLevel13Scene later gives to Level13Manager.
 * Several things begin hidden, either switched off or scaled to zero, and wait for the level's
 * scripts. What covers what is settled by the order constants at the top, which have to be kept in
 * step with those of the presents.
 */
#include "content/scenes/level13/level13_scene.h"

#include <string>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/level13/level13_gifts.h"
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
#include "framework/scene/fader_script.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level06/level6_bag.h"
#include "levels/level13/level13_dadizi.h"
#include "levels/level13/level13_gift.h"
#include "levels/level13/level13_manager.h"
#include "levels/level13/level13_santa.h"
#include "levels/level13/level13_santa_hint_arrow.h"
#include "levels/level13/level13_snow.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

// Also the base for smaller steps: the sign is at 42, the nose glow at 43 and the cues at 45.
constexpr int kActorOrder = 40;
// Behind the presents (26 and up): they fly out of his sack in front of him.
constexpr int kSantaOrder = 20;
// The witch's bag over every present; Dadizi's goes in between its body and
// its front, and flies in above them all.
constexpr int kBagBodyOrder = 76, kBagEnvelopeOrder = 78, kBagFrontOrder = 80;
// Both lie above the bag's front at 80, so the glow and the fireworks are not covered by the bag.
constexpr int kGiftGlowOrder = 83, kGiftFireworksOrder = 86;
constexpr Vector2 kNarratorAt{-722, 496};

// Dadizi's picture stands well above her object's origin: her two drops
// (700, then 500) hide first her body, then her hat, below the bottom
// edge, and where she stands at last her body is clear of the next arrow.
constexpr Vector2 kDadiziAt{-380, -840};
// At the start the body box spans -500 to -80 and the hat box -70 to 50. After a drop of 700 the
// body's top is at -780, below a bottom edge at -768, while the hat still reaches up to -650.
constexpr Vector2 kDadiziBody{300, 420}, kDadiziBodyOffset{0, 550};
constexpr Vector2 kDadiziHat{180, 120}, kDadiziHatAt{0, 830};

Level13Dadizi* AddDadizi(Engine& e, GameObject* ui) {
  GameObject* o = e.CreateObject("Dadizi");
  o->transform().SetPosition(kDadiziAt);
  AddSkeleton(o, "Level13/Animations/dadizi", "idle", kActorOrder);
  auto* body = o->AddComponent<BoxCollider2D>();
  body->size = kDadiziBody;
  body->offset = kDadiziBodyOffset;
  o->AddComponent<PressGestureRecognizer>();
  // Mirrored at first, as the narrator's.
  TextBubbleHandler* bubble = Bubble(e, o, ui, {350, 900, 0});
  // Flips the bubble left to right; skipped when the handler has no bubble.
  if (bubble->bubble) bubble->bubble->transform().SetLocalScale({-1, 1, 1});

  // The hat has a collider and recognizer of its own, so a press on it can be told from one on the
  // body. As a child it follows her drops.
  GameObject* hat = e.CreateObject("DadiziHat", o);
  hat->transform().SetLocalPosition(kDadiziHatAt);
  hat->AddComponent<BoxCollider2D>()->size = kDadiziHat;
  hat->AddComponent<PressGestureRecognizer>();

  auto* dadizi = o->AddComponent<Level13Dadizi>();
  dadizi->hat = hat;
  const Vector2 bodyAt = kDadiziAt + kDadiziBodyOffset;
  dadizi->visualCue = Sparkles(e, "DadiziVisualCue", bodyAt, kActorOrder + 5, o);
  // Sets the final place relative to Dadizi, so the cue moves with her.
  dadizi->visualCue->transform().SetLocalPosition(kDadiziBodyOffset);
  dadizi->hatVisualCue = Sparkles(e, "DadiziHatVisualCue", bodyAt, kActorOrder + 5, hat);
  // The cue was created at the body's position; this moves it to the centre of the hat.
  dadizi->hatVisualCue->transform().SetLocalPosition({0, 0, 0});
  return dadizi;
}

GameObject* AddSign(Engine& e) {
  SpriteRenderer* sign = PlaceSprite(e, "Sign", "Level13/Images/sign", {-120, -330}, {200, 260},
                                     kActorOrder + 2);
  GameObject* o = sign->gameObject();
  o->AddComponent<BoxCollider2D>()->size = {200, 260};
  o->AddComponent<PressGestureRecognizer>();
  // The sign starts shrunk to nothing and appears only when something scales it up.
  o->transform().SetLocalScale({0, 0, 0});
  return o;
}

// The nose rides the reindeer's "deer_nose" bone; its glow pulses on a tap.
Level13DeerNose* AddDeerNose(Engine& e, GameObject* reindeer, SkeletonAnimation* skeleton) {
  GameObject* nose = e.CreateObject("DeerNose", reindeer);
  // A radius of 60 matches the glow picture, which is 120 across.
  nose->AddComponent<CircleCollider2D>()->radius = 60;
  SpriteRenderer* glow = PlaceSprite(e, "DeerNoseGlow", "Level13/Images/deer_nose_glow", {0, 0},
                                     {120, 120}, kActorOrder + 3, nose);
  auto* script = nose->AddComponent<Level13DeerNose>();
  script->deerSkeletonAnimation = skeleton;
  script->glow = glow->gameObject();
  script->visualCue = CueOn(e, "DeerNoseVisualCue", nose, kActorOrder + 5);
  return script;
}

// Santa with his sleigh and the reindeer, made big (he is 0.7 to 0.9 in
// play); the sack sits where the presents wait when he stands at
// (-93, -5) at 0.7.
Level13Santa* AddSanta(Engine& e, GameObject* ui) {
  GameObject* o = e.CreateObject("Santa");
  AddSkeleton(o, "Level13/Animations/santa", "idle", kSantaOrder);
  // Santa carries two boxes. The large one takes in the sleigh and is handed to the script by
  // pointer, which tells it apart from the 600 by 600 box added next.
  auto* full = o->AddComponent<BoxCollider2D>();
  full->size = {2000, 1100};
  full->offset = {150, 0};
  o->AddComponent<BoxCollider2D>()->size = {600, 600};
  Bubble(e, o, ui, {-250, 450, 0});

  GameObject* sack = e.CreateObject("SantaBag", o);
  // Worked out for the scale of 0.7: 847 and 339 become about 593 and 237, and with Santa at (-93,
  // -5) the sack is near (500, 232).
  sack->transform().SetLocalPosition({847, 339, 0});
  sack->AddComponent<BoxCollider2D>()->size = {300, 300};
  sack->AddComponent<PressGestureRecognizer>();

  GameObject* reindeer = e.CreateObject("Reindeer", o);
  reindeer->transform().SetLocalPosition({-750, 0, 0});
  SkeletonAnimation* deer = AddSkeleton(reindeer, "Level13/Animations/reindeer", "idle", kSantaOrder);

  auto* santa = o->AddComponent<Level13Santa>();
  santa->fullCollider = full;
  santa->bag = sack;
  santa->bagVisualCue = CueOn(e, "SantaBagVisualCue", sack, kActorOrder + 5);
  // The nose needs the reindeer's skeleton, so the reindeer has to be built before it.
  santa->deerNose = AddDeerNose(e, reindeer, deer);

  auto* hint = o->AddComponent<Level13SantaHintArrow>();
  hint->santa = o;
  hint->baseSortingLayerName = "Default";
  // That is 38: above the twelve presents when they start at 26, and below the actors at 40.
  hint->baseSortingOrder = kActorOrder - 2;
  return santa;
}

// Dadizi's bag, waiting off until her present is to go in. Enlarged, its
// collider stays clear of the present in the middle: a tap there is no drop.
GameObject* AddBag(Engine& e) {
  GameObject* o = e.CreateObject("Bag");
  o->transform().SetPosition({-800, -380, 0});
  // Waits at half size, which makes the 360 collider cover about 180 units of the scene.
  o->transform().SetLocalScale({0.5f, 0.5f, 1});
  AddSkeleton(o, "Level13/Animations/witch_bag", "idle", kBagBodyOrder);
  o->AddComponent<BoxCollider2D>()->size = {360, 360};
  auto* bag = o->AddComponent<Level6Bag>();
  // Has to stay between the body's 76 and the front's 80, or the present would not look as if it
  // were inside the bag.
  bag->envelopeSortingOrder = kBagEnvelopeOrder;
  bag->enlargedPosition = {-560, -300, 0};
  bag->bagFront = PlaceSprite(e, "BagFront", "Level13/Images/bag_front", {-800, -410}, {180, 100},
                              kBagFrontOrder, o)
                      ->gameObject();
  bag->bagHandleFront = PlaceSprite(e, "BagHandleFront", "Level13/Images/bag_handle_front",
                                    {-800, -300}, {150, 40}, kBagFrontOrder, o)
                            ->gameObject();
  // Switched off only after its parts are attached; the manager reaches it through m->bag.
  o->SetActive(false);
  return o;
}

// A panel's picture beside its text.
void BoardPicture(Engine& e, GameObject* board, const char* sprite) {
  auto* picture = e.CreateObject("Picture", board)->AddComponent<Image>();
  picture->SetSprite(sprite);
  picture->rectTransform()->SetSize({300, 300});
  // The picture spans -570 to -270, and the text beside it, 900 wide around 200, begins at -250.
  // Making either wider uses up the gap of 20.
  picture->gameObject()->transform().SetLocalPosition({-420, 0, 0});
  // Keeps the picture from catching taps meant for the panel.
  picture->raycastTarget = false;
}

}  // namespace

void BuildLevel13Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.55f, 0.7f, 0.85f, 1},
                                     .music = "Level13/Audio/Music/lv13_music"});
  PlaceSprite(e, "Meadow", "Level13/Images/background", {0, 0}, kWidestViewSize, -30);

  Level13Dadizi* dadizi = AddDadizi(e, s.ui);
  GameObject* sign = AddSign(e);
  Level13Santa* santa = AddSanta(e, s.ui);
  Level13Presents presents = AddLevel13Presents(e);
  GameObject* glow = PlaceSprite(e, "DadiziGiftBackground", "Level13/Images/gift_glow", {0, 0},
                                 {600, 600}, kGiftGlowOrder)
                         ->gameObject();
  glow->SetActive(false);
  ParticleSystem* fireworks = Sparkles(e, "DadiziGiftFireworks", {0, 0}, kGiftFireworksOrder);
  // The whole object is off, not just the particles, so it has to be activated before the
  // fireworks can play.
  fireworks->gameObject()->SetActive(false);
  GameObject* bag = AddBag(e);
  auto* snow = e.CreateObject("Snow")->AddComponent<Level13Snow>();

  Level3LadybirdScript* narrator = AddNarrator(e, s.ui, kNarratorAt, 0.6f, {-1000, 0, 0});
  narrator->gameObject()->AddComponent<FaderScript>();
  ParticleSystem* narratorCue =
      CueOn(e, "LadybirdVisualCue", narrator->gameObject(), kActorOrder + 5, {0, 150});

  GameObject* managerObject = e.CreateObject("Level13Manager");
  AddArrows(s, managerObject);
  // Filled in by the callback below through its reference captures, and read again when the
  // manager is wired, so AddPanels has to come before that.
  GameObject *withGift = nullptr, *withBag = nullptr;
  Text *withGiftText = nullptr, *withBagText = nullptr;
  AddPanels(s, "Panel", [&](GameObject* ui) {
    withGift = ExplanationBoard(e, "PanelWithGift", ui);
    withGiftText = BoardText(e, "PanelWithGiftText", withGift, {200, 0, 0}, {900, 700});
    BoardPicture(e, withGift, "Level13/Images/panel_gift");
    withBag = ExplanationBoard(e, "PanelWithBag", ui);
    withBagText = BoardText(e, "PanelWithBagText", withBag, {200, 0, 0}, {900, 700});
    BoardPicture(e, withBag, "Level13/Images/panel_bag");
  });

  // Added once everything it points to exists.
  auto* m = managerObject->AddComponent<Level13Manager>();
  HandFrameTo(s, *m);
  auto clips = Level13ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator->gameObject();
  m->ladybirdVisualCue = narratorCue;
  m->dadizi = dadizi->gameObject();
  m->sign = sign;
  // Not a child of the sign, so the sign's zero scale does not shrink it. Its position repeats the
  // one in AddSign, and the two have to change together.
  m->signVisualCue = Sparkles(e, "SignVisualCue", {-120, -330}, kActorOrder + 5);
  m->santa = santa->gameObject();
  m->giftsHolder = presents.holder;
  m->dadizisGift = presents.dadizisGift;
  m->dadiziGiftBackground = glow;
  m->dadiziGiftFireworks = fireworks;
  m->bag = bag;
  m->panelWithGift = withGift;
  m->panelWithGiftText = withGiftText;
  m->panelWithBag = withBag;
  m->panelWithBagText = withBagText;
  m->_snow = snow;
}

void RegisterLevel13Scene() { SceneRegistry::RegisterScene("Level13", BuildLevel13Scene); }

}  // namespace pb
