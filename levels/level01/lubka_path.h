#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;

// One node of Lubka's route. Links are indices into the route's node list;
// -1 is none. Walking forward follows `nextNodeIndex`, backward
// `prevNodeIndex`; the two need not agree.
struct LubkaRoutePoint {
  // Kept for the scene tools; the walk never reads it.
  Vector2 position;
  // In the local space of `parentObject`.
  Vector2 localPosition;
  int prevNodeIndex = -1;
  int nextNodeIndex = -1;
  // Lubka is its child while she walks a segment that starts here.
  Ref<GameObject> parentObject;
  int sortingOrder = 0;
  std::string forwardAnimationName;
  bool isForwardAnimationFlipped = false;
  std::string backwardAnimationName;
  bool isBackwardAnimationFlipped = false;

  // `localPosition` through the parent's local-to-world matrix (the local
  // point itself without a parent).
  Vector2 worldPosition() const;
  // Every field but the links, which start unlinked.
  static LubkaRoutePoint CopiedFrom(const LubkaRoutePoint& other);
  // Diagnostics only.
  std::string ToString() const;
};

// The route Lubka walks on, as scene data.
class LubkaPath : public Component {
  PB_COMPONENT(LubkaPath, Component)
 public:
  // Scene-tool fields; not read at run time.
  bool initialized = false;
  std::string pathName;
  std::string initialName;
  std::vector<LubkaRoutePoint> nodes{LubkaRoutePoint{}, LubkaRoutePoint{}};
  int nodeCount = 2;
  Color pathColor{0, 1, 1, 1};

  // Links a fresh two-node route both ways; any other count is left alone.
  void Initialize();
};

}  // namespace pb
