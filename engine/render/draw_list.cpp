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
    for (Drawable* d : object->GetComponents<Drawable>()) {
      if (!d->isActiveAndEnabled() || !d->drawsOnItsOwn()) continue;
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

void DrawList::Tick(FramePhase phase, double) {
  if (phase != FramePhase::Render) return;
  items_.clear();
  for (Drawable* d : Collect()) items_.emplace_back(d);
}

}  // namespace pb
