#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

// A process-wide multicast event. Listeners add themselves and remove
// themselves with the id they were given. A listener bound to a component
// is skipped (and dropped) once that component is destroyed, so a listener
// that forgets to remove itself is never called on a dead object.
template <class... Args>
class ClassEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  ListenerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr, false); }
  ListenerId Add(Component* owner, Handler handler) {
    return AddEntry(std::move(handler), owner, true);
  }
  void Remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAll() { entries_.clear(); }

  int listenerCount() const {
    int n = 0;
    for (const Entry& e : entries_)
      if (Live(e)) ++n;
    return n;
  }

  // Walks a snapshot: listeners removed meanwhile are not called, listeners
  // added meanwhile wait for the next raise.
  void Raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    std::vector<ListenerId> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (ListenerId id : ids) {
      const Entry* entry = Find(id);
      if (!entry || !Live(*entry)) continue;
      Handler handler = entry->handler;  // the listener may remove itself
      handler(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
    Ref<Component> owner;
    bool owned;
  };

  static bool Live(const Entry& e) { return !e.owned || e.owner; }

  ListenerId AddEntry(Handler handler, Component* owner, bool owned) {
    ListenerId id = nextId_++;
    entries_.push_back({id, std::move(handler), owner, owned});
    return id;
  }
  const Entry* Find(ListenerId id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return &e;
    return nullptr;
  }

  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace pb
