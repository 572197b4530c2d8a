#pragma once
#include "levels/level06/level6_bag.h"

namespace pb {

// Dadizi's bag in the lens search: the witch's bag grown a little larger,
// with the toaster's and the microscope's places inside.
class Level10Bag : public Level6Bag {
  PB_COMPONENT(Level10Bag, Level6Bag)
 public:
  Level10Bag() { enlargedScale = {1.2f, 1.2f, 1.2f}; }
  Level10Bag(const Level10Bag&) = default;

  Vector3 toasterStartPosition() const { return LocalToWorld(_toasterStartPosition); }
  Vector3 microscopeStartPosition() const { return LocalToWorld(_microscopeStartPosition); }
  // A point of the bag's local space in the world now.
  Vector3 BagPointInWorld(Vector3 local) const { return LocalToWorld(local); }

 private:
  Vector3 _toasterStartPosition{-20, 177, 0};
  Vector3 _microscopeStartPosition{34, 177, 0};
};

}  // namespace pb
