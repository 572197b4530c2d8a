#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/physics/shape2d.h"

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
// It holds every collider attached in its engine, so a frame without a live
// trigger checks no pair, and pairs are found by a sweep along x.
class Physics2DService : public EngineService {
 public:
  // Adopts the colliders already attached.
  explicit Physics2DService(Engine& engine);

  void Tick(FramePhase phase, double dt) override;
  void OnComponentAdded(Component& component) override;
  void OnComponentDestroyed(Component& component) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnSceneUnloaded() override;

  // Whether the two objects' colliders overlap as of the last check.
  bool AreTouching(const GameObject& a, const GameObject& b) const;

  // Every attached collider, live or not, in the order their objects were
  // created, then in component order on each object.
  const std::vector<Collider2D*>& colliders();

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

  struct Entry {
    Collider2D* collider = nullptr;
    bool live = false;
    bool trigger = false;
    const Shape2D* shape = nullptr;
    Bounds bounds;
    uint64_t version = 0;  // of the collider's kept shape, when live
  };
  // An entry's span, a little wider than its bounds, for the sweep: small,
  // since the sweep's inner loop reads little else.
  struct Span {
    float lo, hi, bottom, top;
    uint32_t tag;  // the entry, with kTriggerBit for a trigger
  };
  static constexpr uint32_t kTriggerBit = 0x80000000u;
  // A pair found this check, before handles are made for it.
  struct Found {
    Key key;
    uint32_t rank;  // in the order found
    GameObject *a, *b;
    Collider2D *colliderOfA, *colliderOfB;
  };
  using Contacts = std::vector<std::pair<Key, Contact>>;  // sorted by key

  void Step();
  // The overlapping pairs, sorted by key, the first pair of two objects kept.
  // They are last check's when no entry changed since.
  void FindPairs();
  // Brings the entries up to date; whether any changed since the last look.
  bool UpdateEntries();
  // The pairs of entries whose spans meet, at least one a trigger, in
  // candidates_ by first then second entry.
  void Sweep();
  // Whether this check found exactly the contacts of the last one.
  bool SameAsContacts() const;
  static Key MakeKey(const GameObject& a, const GameObject& b);
  void Deliver(const Event& e);
  // Drops the colliders that left since the last look.
  void Compact();
  // Ends the contacts of the objects destroyed since the last check, as if
  // each had been ended when its object went.
  void DropContactsOfGone();

  Engine& engine_;
  // The engine's live version when the entries' live flags were last taken.
  uint64_t liveSeen_ = 0;
  std::vector<Collider2D*> colliders_;
  std::vector<const Component*> leaving_;
  bool unsorted_ = false;
  // Kept between frames for their storage; spans_ also keeps its order, so
  // the next sort has little to do, until a collider comes or goes.
  std::vector<Entry> entries_;
  std::vector<Span> spans_;
  bool orderStale_ = true;
  std::vector<std::pair<uint32_t, uint32_t>> candidates_, swept_;
  std::vector<uint32_t> bucketEnds_;
  std::vector<Found> found_;
  // found_ was made by FindPairs from the present entries.
  bool foundFromEntries_ = false;
  Contacts contacts_;
  Contacts nextContacts_;
  std::vector<Event> events_, enters_;
  std::vector<Event> orphanExits_;  // partners destroyed between checks
  // Sequences of the objects destroyed since the last check while there
  // were contacts, in the order they went: their contacts are dropped in one
  // pass, not one pass an object.
  std::vector<uint64_t> gone_;
  std::vector<std::pair<uint64_t, uint32_t>> goneBySequence_;
  std::vector<std::pair<uint32_t, uint32_t>> ended_;
};

}  // namespace pb
