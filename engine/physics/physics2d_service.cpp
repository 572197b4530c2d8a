#include "engine/physics/physics2d_service.h"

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

struct Entry {
  Collider2D* collider;
  Shape2D shape;
  Bounds bounds;
};
}  // namespace

void Physics2DService::Tick(FramePhase phase, double) {
  if (phase == FramePhase::LateUpdate) Step();
}

Physics2DService::Key Physics2DService::MakeKey(const GameObject& a, const GameObject& b) {
  return a.sequence() < b.sequence() ? Key{a.sequence(), b.sequence()}
                                     : Key{b.sequence(), a.sequence()};
}

void Physics2DService::Step() {
  std::vector<Entry> entries;
  bool anyTrigger = false;
  for (auto* c : engine_.FindObjectsOfType<Collider2D>()) {
    if (!c->isLive()) continue;
    anyTrigger |= c->isTrigger;
    Shape2D shape = c->worldShape();
    Bounds b = c->bounds();
    entries.push_back({c, std::move(shape), b});
  }

  std::map<Key, Contact> now;
  if (anyTrigger) {
    for (size_t i = 0; i < entries.size(); ++i) {
      for (size_t j = i + 1; j < entries.size(); ++j) {
        const Entry& x = entries[i];
        const Entry& y = entries[j];
        if (!x.collider->isTrigger && !y.collider->isTrigger) continue;
        GameObject* ox = x.collider->gameObject();
        GameObject* oy = y.collider->gameObject();
        if (ox == oy) continue;
        Key key = MakeKey(*ox, *oy);
        if (now.count(key)) continue;
        if (!x.bounds.Intersects(y.bounds) || !x.shape.Overlaps(y.shape)) continue;
        bool xFirst = ox->sequence() < oy->sequence();
        Contact c;
        c.a = xFirst ? ox : oy;
        c.b = xFirst ? oy : ox;
        c.colliderOfA = xFirst ? x.collider : y.collider;
        c.colliderOfB = xFirst ? y.collider : x.collider;
        now.emplace(key, std::move(c));
      }
    }
  }

  std::vector<Event> events = std::move(orphanExits_);
  orphanExits_.clear();
  for (auto& [key, old] : contacts_) {
    if (now.count(key)) continue;
    events.push_back({false, old.a, old.colliderOfB});
    events.push_back({false, old.b, old.colliderOfA});
  }
  for (auto& [key, fresh] : now) {
    if (contacts_.count(key)) continue;
    events.push_back({true, fresh.a, fresh.colliderOfB});
    events.push_back({true, fresh.b, fresh.colliderOfA});
  }
  contacts_ = std::move(now);
  // Listeners may move, deactivate or destroy things; that shows next frame.
  for (auto& e : events) Deliver(e);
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
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    const Contact& c = it->second;
    GameObject* a = c.a.get();
    GameObject* b = c.b.get();
    if (a == &object || b == &object) {
      // The survivor hears of it at the next check; the dying side never does.
      GameObject* survivor = a == &object ? b : a;
      if (survivor && survivor != &object) orphanExits_.push_back({false, survivor, nullptr});
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Physics2DService::OnSceneUnloaded() {
  contacts_.clear();
  orphanExits_.clear();
}

bool Physics2DService::AreTouching(const GameObject& a, const GameObject& b) const {
  return contacts_.count(MakeKey(a, b)) > 0;
}

}  // namespace pb
