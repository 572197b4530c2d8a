#pragma once
#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "framework/scene/game_manager.h"

namespace pb {

// Publishes itself and the scene's manager.
class GlobalManager : public Component, public Singleton<GlobalManager> {
  PB_COMPONENT(GlobalManager, Component)
 public:
  GlobalManager() = default;
  GlobalManager(const GlobalManager&) = default;

  // The first scene manager found in the scene when this was created.
  Ref<GameManager> gameManager;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pb
