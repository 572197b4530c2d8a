/*
 * Builds the pile of presents from tables: what each present is, where it can lie, which presents
 * belong to which batch, and where none may be dropped. A present is known throughout by its row
 * in kPresents, and that number also picks its sorting order, its slot and its batch.
 * AddLevel13Presents makes the holder with its manager and forbidden boxes, then the presents in
 * table order, and then turns the batches of numbers into objects. The caller gets the holder and
 * Dadizi's present back.
 */
#include "content/scenes/level13/level13_gifts.h"

#include <array>
#include <string>
#include <vector>

#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level13/level13_gift.h"
#include "levels/level13/level13_gift_special_action.h"
#include "levels/level13/level13_gifts_manager.h"

namespace pb {
namespace {

using A = AudioClipID;

// The extra performance a tapped present can carry; AddShow turns it into a component.
enum class Show { None, Dragon, Butterfly, Stars };

struct PresentSpec {
  const char* name;
  // A sprite's picture, or a skeleton's data when `skeletal`.
  const char* art;
  bool skeletal;
  A sfx;
  // Animation names for the pressed state. It is left empty for the presents that are plain
  // pictures; the purple bird has two.
  std::vector<std::string> pressed;
  Show show = Show::None;
};

// A row number in kPresents. Inserting a row above it means changing this number, and the slots
// and batches below, by hand.
constexpr int kDadizisGift = 5;
constexpr Vector2 kPresentSize{180, 160};
// Presents take the orders from here upwards, one each, so a later row is drawn over an earlier
// one where they overlap.
constexpr int kFirstOrder = Level13GiftsManager::kMinSortingOrder + 1;

const PresentSpec kPresents[] = {
    {"Ball", "Level13/Images/gift_ball", false, A::LEVEL13_SFX_GIFT_BALL, {}},
    {"Boot", "Level13/Images/gift_boot", false, A::LEVEL13_SFX_GIFT_BOOT, {}},
    {"Cylinder", "Level13/Images/gift_cylinder", false, A::LEVEL13_SFX_GIFT_CYLINDER, {}},
    {"Mushrooms", "Level13/Animations/gift_mushrooms", true, A::LEVEL13_SFX_GIFT_MUSHROOMS, {"pressed"}},
    {"OrangeFlower", "Level13/Images/gift_orange_flower", false, A::LEVEL13_SFX_GIFT_ORANGE_FLOWER, {}},
    {"DadizisGift", "Level13/Images/gift_dadizi", false, A::NONE, {}},
    {"Orange", "Level13/Animations/gift_orange", true, A::LEVEL13_SFX_GIFT_ORANGE_SIMPLE, {"pressed"},
     Show::Dragon},
    {"Pouch", "Level13/Animations/gift_pouch", true, A::LEVEL13_SFX_GIFT_POUCH, {"pressed"},
     Show::Butterfly},
    {"PurpleBird", "Level13/Animations/gift_purple_bird", true, A::LEVEL13_SFX_GIFT_PURPLE_BIRD,
     {"pressed", "pressed_2"}},
    {"Red", "Level13/Images/gift_red", false, A::LEVEL13_SFX_GIFT_RED, {}},
    {"StarsBottle", "Level13/Images/gift_stars_bottle", false, A::LEVEL13_SFX_GIFT_STARS_BOTTLE, {},
     Show::Stars},
    {"Green", "Level13/Images/gift_green", false, A::NONE, {}},
};
// Sizes the slot tables too. A new row without a new slot still compiles, but the missing entries
// are zero: a slot at the origin, or slot 0 in slotOf.
constexpr size_t kCount = std::size(kPresents);

// Places on the ground in front of the sleigh, in two rows that overlap a
// little (a pile), and one by the left edge; clear of the forbidden places.
constexpr std::array<Vector2, kCount> kSlots{{{-610, -330}, {-390, -330}, {-170, -330},
                                              {50, -330}, {270, -330}, {490, -330},
                                              {-500, -470}, {-280, -470}, {-60, -470},
                                              {160, -470}, {380, -470}, {-900, -200}}};

// Per arrangement: the slot of each present, and its five batches.
struct Arrangement {
  // Indexed by present and holding a slot. In the second arrangement the boot, present 1, has slot
  // 8 and so lies at (-60, -470).
  std::array<size_t, kCount> slotOf;
  // These are present numbers, not slots. Each of the 12 presents appears in exactly one batch of
  // each arrangement.
  std::vector<std::vector<size_t>> batches;
};
const Arrangement kArrangements[] = {
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {{0, 1, 2}, {3, 4, 5}, {6, 7}, {8, 9}, {10, 11}}},
    {{3, 8, 1, 6, 11, 4, 9, 2, 7, 0, 5, 10}, {{11, 4, 7}, {0, 9, 2}, {5, 10}, {1, 6}, {3, 8}}},
};

// A rectangle by its centre and full size: the right edge's box at 1224, 400 wide, runs from 1024
// to 1424.
struct Forbidden {
  Vector2 at, size;
  bool stretched;  // keeps its place relative to the screen's edges
};
const Forbidden kForbidden[] = {
    {{-93, 130}, {1350, 520}, false},   // the sleigh
    {{830, -430}, {420, 700}, true},    // Dadizi's corner and the next arrow
    {{-880, -640}, {320, 280}, true},   // the previous arrow
    {{-1224, 0}, {400, 2400}, true},    // just outside the left edge
    {{1224, 0}, {400, 2400}, true},     // and the right
    {{0, 968}, {3200, 400}, false},     // above the top
    {{0, -968}, {3200, 400}, false},    // below the bottom
};

// In front of Santa, who has 20, and behind the presents.
constexpr int kShowOrder = 24;

void AddShow(Engine& e, GameObject* present, Show show) {
  switch (show) {
    case Show::None:
      return;
    case Show::Dragon: {
      GameObject* dragon = e.CreateObject("Dragon", present);
      AddSkeleton(dragon, "Level13/Animations/dragon", "idle", kShowOrder);
      present->AddComponent<Level13GiftOrangeSpecialAction>()->dragon = dragon;
      return;
    }
    case Show::Butterfly: {
      GameObject* butterfly = e.CreateObject("Butterfly", present);
      AddSkeleton(butterfly, "Level13/Animations/butterfly", "idle", kShowOrder);
      present->AddComponent<Level13GiftPouchSpecialAction>()->butterfly = butterfly;
      return;
    }
    // Reads the present's position, so the present must already be in place. The order is one past
    // the last present's plus one, which keeps the stars above the whole pile.
    case Show::Stars:
      present->AddComponent<Level13GiftStarBottleSpecialAction>()->effect =
          Sparkles(e, "Stars", present->transform().position().xy(), kFirstOrder + int(kCount) + 1, present);
      return;
  }
}

Level13Gift* AddPresent(Engine& e, GameObject* holder, size_t index) {
  const PresentSpec& spec = kPresents[index];
  const int order = kFirstOrder + int(index);
  // The same place as in the first arrangement, whose slotOf maps each present to its own number.
  const Vector2 home = kSlots[index];
  GameObject* o = nullptr;
  if (spec.skeletal) {
    o = e.CreateObject(spec.name, holder);
    o->transform().SetPosition(home);
    AddSkeleton(o, spec.art, "idle", order);
  } else {
    o = PlaceSprite(e, spec.name, spec.art, home, kPresentSize, order, holder)->gameObject();
  }
  // Skeletons and pictures get the same box, so the touch area does not depend on the art.
  o->AddComponent<BoxCollider2D>()->size = kPresentSize;
  auto* gift = o->AddComponent<Level13Gift>();
  gift->isDadizisGift = index == size_t(kDadizisGift);
  gift->sfxClipID = spec.sfx;
  gift->pressedAnimationNames = spec.pressed;
  gift->visualCue = Sparkles(e, "VisualCue", home, order, o);
  // Pushed in the order of kArrangements, as is manager->giftsOrderings further down, so the same
  // index means the same arrangement in both.
  for (const Arrangement& a : kArrangements)
    gift->orderings.push_back({Vector3(kSlots[a.slotOf[index]]), order});
  AddShow(e, o, spec.show);
  return gift;
}

}  // namespace

Level13Presents AddLevel13Presents(Engine& e) {
  Level13Presents out;
  out.holder = e.CreateObject("GiftsHolder");
  auto* manager = out.holder->AddComponent<Level13GiftsManager>();
  for (const Forbidden& f : kForbidden) {
    auto* box = out.holder->AddComponent<BoxCollider2D>();
    box->offset = f.at;
    box->size = f.size;
    // Only the four boxes tied to the side edges are handed over for aligning; the sleigh, top and
    // bottom boxes stay as given.
    if (f.stretched) manager->collidersToAlign.emplace_back(box);
  }
  // Filled in table order, because the batches look presents up here by number.
  std::vector<GameObject*> objects;
  for (size_t i = 0; i < kCount; ++i) {
    Level13Gift* gift = AddPresent(e, out.holder, i);
    objects.push_back(gift->gameObject());
    if (gift->isDadizisGift) out.dadizisGift = gift;
  }
  for (const Arrangement& a : kArrangements) {
    Level13GiftsOrdering ordering;
    for (const auto& batch : a.batches) {
      Level13GiftsBatch b;
      for (size_t i : batch) b.gifts.emplace_back(objects[i]);
      ordering.batches.push_back(std::move(b));
    }
    manager->giftsOrderings.push_back(std::move(ordering));
  }
  return out;
}

}  // namespace pb
