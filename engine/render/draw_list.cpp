#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/sorting_layers.h"

namespace pb {

std::vector<Drawable*> DrawList::Collect() const {
  struct Keyed {
    int layer;
    int order;
    uint64_t creation;
    Drawable* drawable;
  };
  std::vector<Keyed> keyed;
  for (auto& object : engine_.objects()) {
    if (object->destroyPending() || !object->activeInHierarchy()) continue;
    for (auto& c : object->components()) {
      auto* d = ComponentCast<Drawable>(c.get());
      if (!d || !d->isActiveAndEnabled() || !d->drawsOnItsOwn()) continue;
      keyed.push_back(
          {SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder, d->creation(), d});
    }
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.layer, a.order, a.creation) < std::tie(b.layer, b.order, b.creation);
  });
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
