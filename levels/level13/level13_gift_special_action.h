#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pb {

class ParticleSystem;

// A present's own show on a tap; the base shows nothing.
class Level13GiftSpecialAction : public Component {
  PB_COMPONENT(Level13GiftSpecialAction, Component)
 public:
  Level13GiftSpecialAction() = default;
  Level13GiftSpecialAction(const Level13GiftSpecialAction&) = default;
  virtual void PlayPressed() {}
};

// A flight of a creature out of its present, in the present's local space.
struct Level13GiftFlight {
  float seconds = 0;
  std::vector<Vector3> path;
};

// The dragon flies out of the orange, grows, and is gone again after 5 s.
class Level13GiftOrangeSpecialAction : public Level13GiftSpecialAction {
  PB_COMPONENT(Level13GiftOrangeSpecialAction, Level13GiftSpecialAction)
 public:
  static void Describe(ClassBuilder<Level13GiftOrangeSpecialAction>& c);
  Level13GiftOrangeSpecialAction() = default;
  Level13GiftOrangeSpecialAction(const Level13GiftOrangeSpecialAction&) = default;

  Ref<GameObject> dragon;

  static const Level13GiftFlight& DragonFlight();
  void PlayPressed() override;
  bool isBusy() const { return _isBusy; }

 protected:
  void Awake() override;

 private:
  Routine Fly();
  bool _isBusy = false;
};

// A butterfly flies out of the pouch along a path that depends on where
// the pouch lies, and stays where its flight ends.
class Level13GiftPouchSpecialAction : public Level13GiftSpecialAction {
  PB_COMPONENT(Level13GiftPouchSpecialAction, Level13GiftSpecialAction)
 public:
  static void Describe(ClassBuilder<Level13GiftPouchSpecialAction>& c);
  Level13GiftPouchSpecialAction() = default;
  Level13GiftPouchSpecialAction(const Level13GiftPouchSpecialAction&) = default;

  Ref<GameObject> butterfly;

  // By the quadrant of the pouch's world position.
  static const Level13GiftFlight& ButterflyFlightFrom(Vector3 pouchAt);
  void PlayPressed() override;
  bool isBusy() const { return _isBusy; }

 private:
  Routine Fly();
  bool _isBusy = false;
};

// Stars out of the bottle.
class Level13GiftStarBottleSpecialAction : public Level13GiftSpecialAction {
  PB_COMPONENT(Level13GiftStarBottleSpecialAction, Level13GiftSpecialAction)
 public:
  Level13GiftStarBottleSpecialAction() = default;
  Level13GiftStarBottleSpecialAction(const Level13GiftStarBottleSpecialAction&) = default;

  Ref<ParticleSystem> effect;

  void PlayPressed() override;
};

}  // namespace pb
