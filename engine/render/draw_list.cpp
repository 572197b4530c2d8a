/*
 * Gathers the drawables to paint and sorts them by key. Collect builds a fresh list for its
 * caller, while items hands out a kept one that Tick rebuilds in each render phase after the first
 * request.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/sorting_layers.h"

namespace pb {

bool DrawList::Listed(const Drawable& d) {
  const GameObject* object = d.gameObject();
  return !object->destroyPending() && object->activeInHierarchy() && d.isActiveAndEnabled() &&
         d.drawsOnItsOwn();
}

DrawList::Key DrawList::KeyOf(const Drawable& d) {
  return {SortingLayers::IndexOf(d.sortingLayerName), d.sortingOrder, d.creation()};
}

std::vector<Drawable*> DrawList::Collect() const {
  struct Keyed {
    Key key;
    Drawable* drawable;
  };
  std::vector<Keyed> keyed;
  for (auto& object : engine_.objects()) {
    // Same test as Listed, with the object's half done once before its components are walked; a
    // change to either belongs in both.
    if (object->destroyPending() || !object->activeInHierarchy()) continue;
    for (auto& c : object->components()) {
      auto* d = ComponentCast<Drawable>(c.get());
      if (!d || !d->isActiveAndEnabled() || !d->drawsOnItsOwn()) continue;
      keyed.push_back({KeyOf(*d), d});
    }
  }
  // Each construction takes a new creation rank, so keys do not tie and the unstable sort still
  // gives a fixed order.
  std::sort(keyed.begin(), keyed.end(),
            [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  std::vector<Drawable*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.drawable);
  return out;
}

const std::vector<Ref<Drawable>>& DrawList::items() {
  if (!kept_) {
    kept_ = true;
    Rebuild();
  }
  return items_;
}

void DrawList::Rebuild() {
  items_.clear();
  for (Drawable* d : Collect()) items_.emplace_back(d);
}

void DrawList::Tick(FramePhase phase, double) {
  if (phase == FramePhase::Render && kept_) Rebuild();
}

}  // namespace pb
