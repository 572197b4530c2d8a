#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace pb {

class Camera;

// Every camera attached in its engine, in the order a walk of the objects
// and their components meets them, so that finding the main camera (asked
// several times a frame) walks a handful, not every component. The first
// camera to come alive brings it up.
class CameraList : public EngineService {
 public:
  // Adopts the cameras already attached.
  explicit CameraList(Engine& engine);

  const std::vector<Camera*>& cameras() const { return cameras_; }

  void OnComponentAdded(Component& component) override;
  void OnComponentDestroyed(Component& component) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnSceneUnloaded() override { cameras_.clear(); }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace pb
