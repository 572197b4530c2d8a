#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace pb {

class Collider2D;

// Reports trigger overlaps to TriggerListener components. It runs once a
// frame in the LateUpdate phase, after every Update, routine, tween,
// animation and LateUpdate of the frame has moved things, and compares the
// overlaps with those of the previous frame:
// - a pair counts when its colliders are on different objects, at least one
//   is a trigger, both are enabled and both objects are active and not being
//   destroyed;
// - enter and exit are reported once per pair of objects, to the listeners
//   of both objects (the earlier-created object first), exits before enters;
// - listeners on inactive or dying objects are not called.
// A collider brings the service up when it is enabled; scenes need no set-up.
class Physics2DService : public EngineService {
 public:
  explicit Physics2DService(Engine& engine) : engine_(engine) {}

  void Tick(FramePhase phase, double dt) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnSceneUnloaded() override;

  // Whether the two objects' colliders overlap as of the last check.
  bool AreTouching(const GameObject& a, const GameObject& b) const;

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // object sequences, lower first
  struct Contact {
    Ref<GameObject> a, b;
    Ref<Collider2D> colliderOfA, colliderOfB;  // of the first overlapping pair
  };
  struct Event {
    bool enter;
    Ref<GameObject> receiver;
    Ref<Collider2D> other;
  };

  void Step();
  static Key MakeKey(const GameObject& a, const GameObject& b);
  void Deliver(const Event& e);

  Engine& engine_;
  std::map<Key, Contact> contacts_;
  std::vector<Event> orphanExits_;  // partners destroyed between checks
};

}  // namespace pb
