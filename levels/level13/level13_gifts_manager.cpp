/*
 * Hides the presents in the sack, releases them batch by batch, and keeps the pile's ranks in
 * order as presents are touched. InitOrdering picks one arrangement, and the same index then
 * selects both the batches here and the resting place inside each present, so the two lists must
 * line up. Start must have collected the presents before touches can be enabled or ranks moved,
 * since both work on that list.
 */
#include "levels/level13/level13_gifts_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "levels/common/screen_stretch.h"
#include "levels/level13/level13_gift.h"

namespace pb {

void Level13GiftsManager::Describe(ClassBuilder<Level13GiftsManager>& c) {
  c.routine("EnableGiftTouches", &Level13GiftsManager::EnableGiftTouches);
}

void Level13GiftsManager::Start() {
  // The top rank of the pile, which the present last touched receives. All children count, even
  // those that are not presents: 30 children give 55.
  _maxSortingOrder = transform().childCount() + kMinSortingOrder;
  for (Transform* child : transform().children()) {
    auto* gift = child->gameObject()->GetComponent<Level13Gift>();
    if (!gift) {
      WarnOnce("[Level13GiftsManager] \"" + child->gameObject()->name + "\" is not a present.");
      // A child that is not a present keeps its place and scale and stays out of the list.
      continue;
    }
    _gifts.emplace_back(gift);
    gift->eventsDelegate = this;
    // Position and scale are what hide the present; GoOutOfBag later tweens both to their resting
    // values.
    child->SetPosition(_giftsBagPosition);
    child->SetLocalScale({0, 0, 0});
  }
  const ScreenStretch stretch = ScreenStretch::Current();
  for (const Ref<Collider2D>& collider : collidersToAlign)
    if (collider) collider->offset.x = stretch.OnScreen(collider->offset.x);
}

void Level13GiftsManager::WarnOnce(const std::string& message) {
  // The insert succeeds only for a text not seen before, so repeated taps do not fill the log with
  // the same warning.
  if (_warned.insert(message).second) Log::Warning(message);
}

void Level13GiftsManager::InitOrdering() {
  RandomGenerator generator = Random::NewGenerator();
  _orderingIndex = generator.Next(0, int(giftsOrderings.size()));
}

void Level13GiftsManager::ReleaseBatchOfGifts(int batchIndex) {
  // The cast turns a negative index into a huge number, so this one test rejects both ends, and an
  // empty list as well.
  const bool hasOrdering = size_t(_orderingIndex) < giftsOrderings.size();
  const auto* batches = hasOrdering ? &giftsOrderings[size_t(_orderingIndex)].batches : nullptr;
  if (!batches || batchIndex < 0 || size_t(batchIndex) >= batches->size()) {
    WarnOnce("[Level13GiftsManager] no batch " + std::to_string(batchIndex) + " in arrangement " +
             std::to_string(_orderingIndex) + "; the tap releases nothing.");
  } else {
    for (const Ref<GameObject>& object : (*batches)[size_t(batchIndex)].gifts) {
      auto* gift = object ? object->GetComponent<Level13Gift>() : nullptr;
      if (gift) gift->GoOutOfBag(_orderingIndex);
      else WarnOnce("[Level13GiftsManager] a present of batch " + std::to_string(batchIndex) + " is missing.");
    }
  }
  // Stands outside the branch above, so a missing last batch still makes the pile touchable.
  // Batches count from zero: with 5 presses needed, batch 4 starts the routine.
  if (batchIndex + 1 == _numberOfSantaBagPressesNeeded) StartRoutine("EnableGiftTouches");
}

Routine Level13GiftsManager::EnableGiftTouches() {
  // The wait is as long as a present's flight out of the sack, so touches do not open while the
  // last batch is still on its way.
  co_await wait(kTouchesAfterSeconds);
  // The raw pointers are gathered after the wait and used up before the routine ends, with no
  // further wait between.
  std::vector<Level13Gift*> pile;
  for (const Ref<Level13Gift>& gift : _gifts) {
    if (!gift) continue;
    if (auto* gr = gift->dragAndPressGR()) gr->touchesEnabled = true;
    gift->PlayVisualCue();
    pile.push_back(gift.get());
  }
  // Subscribed bottom first: among equals the newest is asked first, so
  // the top of the pile answers a touch.
  std::stable_sort(pile.begin(), pile.end(),
                   [](const Level13Gift* a, const Level13Gift* b) { return a->sortingOrder < b->sortingOrder; });
  for (Level13Gift* gift : pile) gift->ReRegisterForTouches();
}

void Level13GiftsManager::TrackingTouchStartedForGift(Level13Gift& trackedGift) {
  // Kept from the start of the touch, because the end of it closes the gap this rank leaves.
  _trackedGiftSortingOrder = trackedGift.sortingOrder;
}

void Level13GiftsManager::TrackingTouchEndedForGift(Level13Gift& trackedGift) {
  // Ranks above the touched one drop by one and the touched present takes the top. With ranks 26
  // to 29 and 27 touched, 28 becomes 27, 29 becomes 28, 26 stays, and the touched present gets 29.
  for (const Ref<Level13Gift>& gift : _gifts) {
    if (!gift || gift->sortingOrder <= _trackedGiftSortingOrder) continue;
    gift->sortingOrder -= 1;
    gift->ReorderTo(gift->rendererOrder() - 1);
  }
  // Only the rank is set here; a drag that ends on an allowed place reads it right after this call
  // to redraw the present.
  trackedGift.sortingOrder = _maxSortingOrder;
  if (!trackedGift.isDadizisGift) return;
  for (const Ref<Level13Gift>& gift : _gifts) {
    if (!gift) continue;
    // The whole pile stops answering, the found present included, before the delegate hears of it.
    if (auto* gr = gift->dragAndPressGR()) gr->touchesEnabled = false;
    gift->StopVisualCue();
  }
  if (eventsDelegate) eventsDelegate->Level13GiftsManagerDadizisGiftWasFound();
  else Log::Error("[Level13GiftsManager] no manager to tell the present is found.");
}

}  // namespace pb
