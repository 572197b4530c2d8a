#include "engine/render/camera_list.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace pb {

CameraList::CameraList(Engine& engine) {
  for (auto& o : engine.objects())
    for (auto* c : o->GetComponents<Camera>()) cameras_.push_back(c);
}

void CameraList::OnComponentAdded(Component& component) {
  auto* camera = ComponentCast<Camera>(&component);
  // Already adopted when its own coming alive brought this list up.
  if (!camera || std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
  // Objects are walked in creation order, and a new component is its
  // object's last: it goes after every camera of an object as old or older.
  const uint64_t sequence = camera->gameObject()->sequence();
  auto at = std::find_if(cameras_.begin(), cameras_.end(), [&](Camera* c) {
    return c->gameObject()->sequence() > sequence;
  });
  cameras_.insert(at, camera);
}

void CameraList::OnComponentDestroyed(Component& component) {
  if (auto* camera = ComponentCast<Camera>(&component)) std::erase(cameras_, camera);
}

void CameraList::OnObjectDestroyed(GameObject& object) {
  std::erase_if(cameras_, [&](Camera* c) { return c->gameObject() == &object; });
}

}  // namespace pb
