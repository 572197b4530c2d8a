#include "engine/physics/physics2d_service.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/guarded.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/trigger_listener.h"

namespace pb {
namespace {
bool Doomed(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject()->destroyPending()) return true;
  return false;
}

// How much wider than its bounds a collider's swept span is: enough that
// rounding never drops a pair the exact bounds test would keep.
float SweepMargin(const Bounds& b) {
  return 1e-4f * (std::fabs(b.center.x) + std::fabs(b.extents.x)) + 1e-4f;
}
}  // namespace

Physics2DService::Physics2DService(Engine& engine) {
  for (auto& o : engine.objects())
    for (auto* c : o->GetComponents<Collider2D>()) colliders_.push_back(c);
}

void Physics2DService::Tick(FramePhase phase, double) {
  if (phase == FramePhase::LateUpdate) Step();
}

Physics2DService::Key Physics2DService::MakeKey(const GameObject& a, const GameObject& b) {
  return a.sequence() < b.sequence() ? Key{a.sequence(), b.sequence()}
                                     : Key{b.sequence(), a.sequence()};
}

void Physics2DService::OnComponentAdded(Component& component) {
  // Before anything is read: a new collider may sit where a freed one was.
  Compact();
  auto* c = ComponentCast<Collider2D>(&component);
  if (!c) return;
  if (!colliders_.empty() &&
      colliders_.back()->gameObject()->sequence() > c->gameObject()->sequence())
    unsorted_ = true;
  colliders_.push_back(c);
  orderStale_ = true;
}

void Physics2DService::OnComponentDestroyed(Component& component) {
  if (ComponentCast<Collider2D>(&component)) leaving_.push_back(&component);
}

void Physics2DService::Compact() {
  if (leaving_.empty()) return;
  std::sort(leaving_.begin(), leaving_.end(), std::less<>());
  std::erase_if(colliders_, [&](Collider2D* c) {
    return std::binary_search(leaving_.begin(), leaving_.end(), static_cast<const Component*>(c),
                              std::less<>());
  });
  leaving_.clear();
  orderStale_ = true;
}

const std::vector<Collider2D*>& Physics2DService::colliders() {
  Compact();
  if (unsorted_) {
    // Appended in component order; an older object's new collider moves up.
    std::stable_sort(colliders_.begin(), colliders_.end(), [](Collider2D* a, Collider2D* b) {
      return a->gameObject()->sequence() < b->gameObject()->sequence();
    });
    unsorted_ = false;
    orderStale_ = true;
  }
  return colliders_;
}

void Physics2DService::Step() {
  bool anyTrigger = false;
  for (Collider2D* c : colliders()) {
    if (c->isTrigger && c->isLive()) {
      anyTrigger = true;
      break;
    }
  }
  // Without a live trigger nothing can start touching; only old contacts end.
  if (!anyTrigger && contacts_.empty() && orphanExits_.empty()) return;
  found_.clear();
  if (anyTrigger) FindPairs();
  if (orphanExits_.empty() && SameAsContacts()) return;  // nothing began or ended

  // Both lists are sorted by key: exits are the old keys not found, enters
  // the found keys not old; contacts that go on keep their handles.
  std::vector<Event>& events = events_;
  std::vector<Event>& enters = enters_;
  Contacts& now = nextContacts_;
  events.clear();
  enters.clear();
  now.clear();
  events.swap(orphanExits_);
  size_t o = 0;
  auto exit = [&](const Contact& old) {
    events.push_back({false, old.a, old.colliderOfB});
    events.push_back({false, old.b, old.colliderOfA});
  };
  for (const Found& f : found_) {
    while (o < contacts_.size() && contacts_[o].first < f.key) exit(contacts_[o++].second);
    if (o < contacts_.size() && contacts_[o].first == f.key) {
      Contact kept = std::move(contacts_[o++].second);
      if (kept.colliderOfA.get() != f.colliderOfA) kept.colliderOfA = f.colliderOfA;
      if (kept.colliderOfB.get() != f.colliderOfB) kept.colliderOfB = f.colliderOfB;
      now.emplace_back(f.key, std::move(kept));
      continue;
    }
    Contact fresh{f.a, f.b, f.colliderOfA, f.colliderOfB};
    enters.push_back({true, fresh.a, fresh.colliderOfB});
    enters.push_back({true, fresh.b, fresh.colliderOfA});
    now.emplace_back(f.key, std::move(fresh));
  }
  while (o < contacts_.size()) exit(contacts_[o++].second);
  events.insert(events.end(), enters.begin(), enters.end());
  contacts_.swap(now);
  now.clear();
  // Listeners may move, deactivate or destroy things, or end a scene (which
  // clears the lists): deliver from a list of their own.
  std::vector<Event> delivering;
  delivering.swap(events);
  for (auto& e : delivering) Deliver(e);
  delivering.clear();
  if (events.empty()) events.swap(delivering);  // keep the storage
}

// Pairs with a trigger whose shapes overlap. The sweep keeps the pairs whose
// bounds meet; they are checked in the order of the list, so the first
// overlapping pair of two objects is the one kept.
void Physics2DService::FindPairs() {
  // Every collider has an entry, in list order; those that are not live, or
  // whose bounds are not numbers, touch nothing and sort last.
  constexpr float kNowhere = std::numeric_limits<float>::infinity();
  entries_.resize(colliders_.size());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    Entry& e = entries_[i];
    e.collider = c;
    e.live = c->isLive();
    if (!e.live) continue;
    e.shape = &c->cachedWorldShape();
    e.bounds = c->bounds();
  }
  if (orderStale_ || spans_.size() != entries_.size()) {
    spans_.resize(entries_.size());
    for (size_t i = 0; i < spans_.size(); ++i) spans_[i].entry = uint32_t(i);
  }
  for (Span& span : spans_) {
    const Entry& e = entries_[span.entry];
    const Bounds& b = e.bounds;
    float m = SweepMargin(b);
    span.lo = b.center.x - b.extents.x - m;
    span.hi = b.center.x + b.extents.x + m;
    span.bottom = b.center.y - b.extents.y - m;
    span.top = b.center.y + b.extents.y + m;
    span.trigger = e.collider->isTrigger;
    if (!e.live || !(span.lo <= span.hi)) span.lo = span.hi = kNowhere;
  }
  auto before = [](const Span& a, const Span& b) {
    return a.lo != b.lo ? a.lo < b.lo : a.entry < b.entry;
  };
  // Last frame's order is nearly right: things move little between frames.
  // When much has moved, a full sort is cheaper than shifting on.
  size_t budget = orderStale_ ? 0 : 8 * spans_.size() + 64;
  for (size_t i = 1; i < spans_.size() && budget > 0; ++i) {
    if (!before(spans_[i], spans_[i - 1])) continue;
    Span moving = spans_[i];
    size_t j = i;
    for (; j > 0 && budget > 0 && before(moving, spans_[j - 1]); --j, --budget)
      spans_[j] = spans_[j - 1];
    spans_[j] = moving;
  }
  if (budget == 0) std::sort(spans_.begin(), spans_.end(), before);
  orderStale_ = false;
  candidates_.clear();
  for (size_t p = 0; p < spans_.size(); ++p) {
    const Span& x = spans_[p];
    if (x.lo == kNowhere) break;  // the rest touch nothing
    for (size_t q = p + 1; q < spans_.size(); ++q) {
      const Span& y = spans_[q];
      if (y.lo > x.hi) break;
      if (!x.trigger && !y.trigger) continue;
      if (y.bottom > x.top || y.top < x.bottom) continue;
      if (!entries_[x.entry].bounds.Intersects(entries_[y.entry].bounds)) continue;
      candidates_.push_back(std::minmax(x.entry, y.entry));
    }
  }
  std::sort(candidates_.begin(), candidates_.end());
  for (auto [i, j] : candidates_) {
    const Entry& x = entries_[i];
    const Entry& y = entries_[j];
    GameObject* ox = x.collider->gameObject();
    GameObject* oy = y.collider->gameObject();
    if (ox == oy || !x.shape->Overlaps(*y.shape)) continue;
    bool xFirst = ox->sequence() < oy->sequence();
    found_.push_back({MakeKey(*ox, *oy), uint32_t(found_.size()), xFirst ? ox : oy,
                      xFirst ? oy : ox, xFirst ? x.collider : y.collider,
                      xFirst ? y.collider : x.collider});
  }
  // Of two pairs of the same objects, the first found stays. Found in list
  // order, the keys are mostly in order already.
  auto byKey = [](const Found& a, const Found& b) {
    return a.key != b.key ? a.key < b.key : a.rank < b.rank;
  };
  if (!std::is_sorted(found_.begin(), found_.end(), byKey))
    std::sort(found_.begin(), found_.end(), byKey);
  found_.erase(std::unique(found_.begin(), found_.end(),
                           [](const Found& a, const Found& b) { return a.key == b.key; }),
               found_.end());
}

bool Physics2DService::SameAsContacts() const {
  if (found_.size() != contacts_.size()) return false;
  for (size_t i = 0; i < found_.size(); ++i) {
    const auto& [key, contact] = contacts_[i];
    const Found& f = found_[i];
    if (key != f.key || contact.colliderOfA.get() != f.colliderOfA ||
        contact.colliderOfB.get() != f.colliderOfB)
      return false;
  }
  return true;
}

void Physics2DService::Deliver(const Event& e) {
  GameObject* receiver = e.receiver.get();
  if (!receiver || Doomed(*receiver) || !receiver->activeInHierarchy()) return;
  for (auto* listener : receiver->GetComponents<TriggerListener>()) {
    // A listener earlier in the list may have deactivated the object.
    if (!receiver->activeInHierarchy()) return;
    const char* hook = e.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    Guarded([&] { return std::string(hook) + " on '" + receiver->name + "'"; },
            [&] {
              if (e.enter) {
                listener->OnTriggerEnter2D(e.other.get());
              } else {
                listener->OnTriggerExit2D(e.other.get());
              }
            });
  }
}

void Physics2DService::OnObjectDestroyed(GameObject& object) {
  for (auto& c : object.components())
    if (ComponentCast<Collider2D>(c.get())) leaving_.push_back(c.get());
  std::erase_if(contacts_, [&](const std::pair<Key, Contact>& entry) {
    const Contact& c = entry.second;
    GameObject* a = c.a.get();
    GameObject* b = c.b.get();
    if (a != &object && b != &object) return false;
    // The survivor hears of it at the next check; the dying side never does.
    GameObject* survivor = a == &object ? b : a;
    if (survivor && survivor != &object) orphanExits_.push_back({false, survivor, nullptr});
    return true;
  });
}

void Physics2DService::OnSceneUnloaded() {
  contacts_.clear();
  orphanExits_.clear();
  colliders_.clear();
  leaving_.clear();
  unsorted_ = false;
  orderStale_ = true;
}

bool Physics2DService::AreTouching(const GameObject& a, const GameObject& b) const {
  Key key = MakeKey(a, b);
  auto it =
      std::lower_bound(contacts_.begin(), contacts_.end(), key,
                       [](const std::pair<Key, Contact>& e, const Key& k) { return e.first < k; });
  return it != contacts_.end() && it->first == key;
}

}  // namespace pb
