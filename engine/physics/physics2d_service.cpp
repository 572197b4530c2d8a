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

Physics2DService::Physics2DService(Engine& engine) : engine_(engine) {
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
  DropContactsOfGone();
  bool anyTrigger = false;
  for (Collider2D* c : colliders()) {
    if (c->isTrigger && c->isLive()) {
      anyTrigger = true;
      break;
    }
  }
  // Without a live trigger nothing can start touching; only old contacts end.
  if (!anyTrigger && contacts_.empty() && orphanExits_.empty()) return;
  if (anyTrigger) {
    FindPairs();
  } else {
    found_.clear();
    foundFromEntries_ = false;
  }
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

bool Physics2DService::UpdateEntries() {
  // Every collider has an entry, in list order. The same colliders in the
  // same order, each as live as before with the same trigger flag and, if
  // live, the same kept shape: nothing can have begun or ended.
  bool changed = orderStale_ || entries_.size() != colliders_.size();
  // Whether a collider is live walks up its parents: kept while nothing
  // was enabled, activated, moved under another parent or marked to go.
  bool liveKept = !changed && liveSeen_ == engine_.liveVersion();
  liveSeen_ = engine_.liveVersion();
  entries_.resize(colliders_.size());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    Entry& e = entries_[i];
    bool live = liveKept ? e.live : c->isLive();
    bool trigger = c->isTrigger;
    if (live) {
      Collider2D::Placed now = c->placed();
      changed = changed || !e.live || e.trigger != trigger || e.version != now.version;
      e.shape = now.shape;
      e.bounds = *now.bounds;
      e.version = now.version;
    } else {
      changed = changed || e.live;
    }
    e.collider = c;
    e.live = live;
    e.trigger = trigger;
  }
  return changed;
}

// Pairs with a trigger whose shapes overlap. The sweep keeps the pairs whose
// bounds meet; they are checked in the order of the list, so the first
// overlapping pair of two objects is the one kept.
void Physics2DService::FindPairs() {
  if (!UpdateEntries() && foundFromEntries_) return;
  found_.clear();
  foundFromEntries_ = true;
  Sweep();
  for (auto [i, j] : candidates_) {
    const Entry& x = entries_[i];
    const Entry& y = entries_[j];
    if (!x.bounds.Intersects(y.bounds)) continue;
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

void Physics2DService::Sweep() {
  // Entries that are not live, or whose bounds are not numbers, touch
  // nothing and sort last.
  constexpr float kNowhere = std::numeric_limits<float>::infinity();
  if (orderStale_ || spans_.size() != entries_.size()) {
    spans_.resize(entries_.size());
    for (size_t i = 0; i < spans_.size(); ++i) spans_[i].tag = uint32_t(i);
  }
  for (Span& span : spans_) {
    uint32_t entry = span.tag & ~kTriggerBit;
    const Entry& e = entries_[entry];
    const Bounds& b = e.bounds;
    float m = SweepMargin(b);
    span.lo = b.center.x - b.extents.x - m;
    span.hi = b.center.x + b.extents.x + m;
    span.bottom = b.center.y - b.extents.y - m;
    span.top = b.center.y + b.extents.y + m;
    span.tag = entry | (e.trigger ? kTriggerBit : 0);
    if (!e.live || !(span.lo <= span.hi)) span.lo = span.hi = kNowhere;
  }
  auto before = [](const Span& a, const Span& b) {
    return a.lo != b.lo ? a.lo < b.lo : (a.tag & ~kTriggerBit) < (b.tag & ~kTriggerBit);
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

  // Most pairs met along x fail on y or have no trigger: the tests are
  // combined without branches and every pair is written, the count moving
  // on only for those kept. The entries are put in order later, for the
  // few kept.
  const Span* spans = spans_.data();
  size_t live = size_t(std::lower_bound(spans_.begin(), spans_.end(), kNowhere,
                                        [](const Span& s, float v) { return s.lo < v; }) -
                       spans_.begin());
  size_t count = 0;
  for (size_t p = 0; p < live; ++p) {
    const Span x = spans[p];
    size_t end = p + 1;
    while (end < live && !(spans[end].lo > x.hi)) ++end;
    if (swept_.size() < count + (end - p)) swept_.resize(2 * (count + (end - p)));
    std::pair<uint32_t, uint32_t>* out = swept_.data();
    const uint32_t xTrigger = x.tag & kTriggerBit;
    const uint32_t xEntry = x.tag & ~kTriggerBit;
    for (size_t q = p + 1; q < end; ++q) {
      const Span& y = spans[q];
      uint32_t keep = ((xTrigger | y.tag) >> 31) & uint32_t(!(y.bottom > x.top)) &
                      uint32_t(!(y.top < x.bottom));
      out[count] = {xEntry, y.tag & ~kTriggerBit};
      count += keep;
    }
  }
  for (size_t k = 0; k < count; ++k) {
    auto& [i, j] = swept_[k];
    if (j < i) std::swap(i, j);
  }

  // Into the order of the list by first entry (counting), then by second
  // within each (a few each, as a rule).
  bucketEnds_.assign(entries_.size() + 1, 0);
  for (size_t k = 0; k < count; ++k) ++bucketEnds_[swept_[k].first + 1];
  for (size_t i = 1; i < bucketEnds_.size(); ++i) bucketEnds_[i] += bucketEnds_[i - 1];
  candidates_.resize(count);
  for (size_t k = 0; k < count; ++k) candidates_[bucketEnds_[swept_[k].first]++] = swept_[k];
  // bucketEnds_[i] is now where bucket i ends.
  size_t from = 0;
  for (size_t i = 0; i < entries_.size() && from < count; ++i) {
    size_t to = bucketEnds_[i];
    if (to - from > 1) std::sort(candidates_.begin() + from, candidates_.begin() + to);
    from = to;
  }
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
  if (!contacts_.empty()) gone_.push_back(object.sequence());
}

void Physics2DService::DropContactsOfGone() {
  if (gone_.empty()) return;
  goneBySequence_.clear();
  for (size_t i = 0; i < gone_.size(); ++i) goneBySequence_.emplace_back(gone_[i], uint32_t(i));
  std::sort(goneBySequence_.begin(), goneBySequence_.end());
  constexpr uint32_t kStayed = std::numeric_limits<uint32_t>::max();
  auto wentAt = [&](uint64_t sequence) {
    auto it = std::lower_bound(goneBySequence_.begin(), goneBySequence_.end(),
                               std::pair<uint64_t, uint32_t>{sequence, 0});
    return it != goneBySequence_.end() && it->first == sequence ? it->second : kStayed;
  };
  // Each contact ended with the first of its objects to go; the other hears
  // of it at this check, in the order the objects went, then by key.
  ended_.clear();
  for (size_t k = 0; k < contacts_.size(); ++k) {
    const Key& key = contacts_[k].first;
    uint32_t at = std::min(wentAt(key.first), wentAt(key.second));
    if (at != kStayed) ended_.emplace_back(at, uint32_t(k));
  }
  std::sort(ended_.begin(), ended_.end());
  for (auto [at, k] : ended_) {
    const auto& [key, contact] = contacts_[k];
    bool firstWent = key.first == gone_[at];
    orphanExits_.push_back({false, firstWent ? contact.b : contact.a, nullptr});
  }
  // Out of the list, keeping the order of the rest.
  std::sort(ended_.begin(), ended_.end(), [](auto x, auto y) { return x.second < y.second; });
  size_t kept = 0, next = 0;
  for (size_t k = 0; k < contacts_.size(); ++k) {
    if (next < ended_.size() && ended_[next].second == k) {
      ++next;
      continue;
    }
    if (kept != k) contacts_[kept] = std::move(contacts_[k]);
    ++kept;
  }
  contacts_.resize(kept);
  gone_.clear();
}

void Physics2DService::OnSceneUnloaded() {
  contacts_.clear();
  orphanExits_.clear();
  gone_.clear();
  colliders_.clear();
  leaving_.clear();
  unsorted_ = false;
  orderStale_ = true;
  foundFromEntries_ = false;
}

bool Physics2DService::AreTouching(const GameObject& a, const GameObject& b) const {
  Key key = MakeKey(a, b);
  auto it =
      std::lower_bound(contacts_.begin(), contacts_.end(), key,
                       [](const std::pair<Key, Contact>& e, const Key& k) { return e.first < k; });
  return it != contacts_.end() && it->first == key;
}

}  // namespace pb
