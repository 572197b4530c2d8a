#pragma once
#include "engine/core/core.h"
#include "engine/render/camera.h"

namespace pb::test {

// The scene's main camera, centred on the world origin in front of depth 0.
inline Camera* AddMainCamera(Engine& engine) {
  GameObject* object = engine.CreateObject("Main Camera");
  object->tag = "MainCamera";
  object->transform().SetPosition({0, 0, -10});
  return object->AddComponent<Camera>();
}

}  // namespace pb::test
