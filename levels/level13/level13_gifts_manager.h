#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "levels/level13/level13_interfaces.h"

namespace pb {

class Collider2D;
class Level13Gift;

// The presents one sack tap releases.
struct Level13GiftsBatch {
  std::vector<Ref<GameObject>> gifts;
};

// One arrangement of the presents: at least five batches.
struct Level13GiftsOrdering {
  std::vector<Level13GiftsBatch> batches;
};

// Santa's sack and the pile: the presents wait in the sack, fly out batch by
// batch in one arrangement picked at random, become touchable 0.5 s after the
// last batch, and the present last touched goes on top of the pile. A touch
// on Dadizi's present that ends closes the hunt.
class Level13GiftsManager : public Component, public ILevel13GiftSubscriber {
  PB_COMPONENT(Level13GiftsManager, Component)
 public:
  static constexpr int kMinSortingOrder = 25;
  static constexpr float kTouchesAfterSeconds = 0.5f;

  static void Describe(ClassBuilder<Level13GiftsManager>& c);

  Level13GiftsManager() = default;
  Level13GiftsManager(const Level13GiftsManager&) = default;

  // ---- Scene data ----
  std::vector<Level13GiftsOrdering> giftsOrderings;
  // Offsets stretched for wide screens.
  std::vector<Ref<Collider2D>> collidersToAlign;

  Ref<ILevel13GiftsManagerSubscriber> eventsDelegate;

  int numberOfSantaBagPressesNeeded() const { return _numberOfSantaBagPressesNeeded; }
  void InitOrdering();
  void ReleaseBatchOfGifts(int batchIndex);
  Routine EnableGiftTouches();

  void TrackingTouchStartedForGift(Level13Gift& trackedGift) override;
  void TrackingTouchEndedForGift(Level13Gift& trackedGift) override;

  const std::vector<Ref<Level13Gift>>& gifts() const { return _gifts; }
  int orderingIndex() const { return _orderingIndex; }
  int maxSortingOrder() const { return _maxSortingOrder; }
  Vector3 giftsBagPosition() const { return _giftsBagPosition; }

 protected:
  void Start() override;

 private:
  void WarnOnce(const std::string& message);

  int _maxSortingOrder = kMinSortingOrder + 1;
  int _trackedGiftSortingOrder = 0;
  std::vector<Ref<Level13Gift>> _gifts;
  Vector3 _giftsBagPosition{500, 232, 0};
  int _numberOfSantaBagPressesNeeded = 5;
  int _orderingIndex = 0;
  std::set<std::string> _warned;
};

}  // namespace pb
