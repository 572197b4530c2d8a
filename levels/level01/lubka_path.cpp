/*
 * Resolves route nodes to world space, copies them without their links, formats them as text and
 * fills in the missing links of a two-node route.
 */
#include "levels/level01/lubka_path.h"

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace pb {
namespace {

// Fixed notation with one decimal, so (12.34, 5) prints as "(12.3, 5.0)".
std::string Text(Vector2 v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << '(' << v.x << ", " << v.y << ')';
  return out.str();
}

}  // namespace

Vector2 LubkaRoutePoint::worldPosition() const {
  Vector3 local(localPosition.x, localPosition.y, 0);
  if (GameObject* parent = parentObject.get())
    return parent->transform().TransformPoint(local).xy();
  return localPosition;
}

// Links are positions in one particular node list, so carried into another list they could point
// at the wrong node.
LubkaRoutePoint LubkaRoutePoint::CopiedFrom(const LubkaRoutePoint& other) {
  LubkaRoutePoint copy = other;
  copy.prevNodeIndex = -1;
  copy.nextNodeIndex = -1;
  return copy;
}

std::string LubkaRoutePoint::ToString() const {
  return "localPos: " + Text(localPosition) + "\npos: " + Text(position) +
         "\nb index: " + std::to_string(prevNodeIndex) +
         "\nf index: " + std::to_string(nextNodeIndex) + "\n";
}

void LubkaPath::Initialize() {
  if (nodes.size() != 2) return;
  // Only negative links are filled, so links already set survive and a second call changes
  // nothing. The outer ends, node 0's previous and node 1's next, are not touched.
  if (nodes[0].nextNodeIndex < 0) nodes[0].nextNodeIndex = 1;
  if (nodes[1].prevNodeIndex < 0) nodes[1].prevNodeIndex = 0;
}

}  // namespace pb
