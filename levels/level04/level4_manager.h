#pragma once
#include "engine/core/ref.h"
#include "framework/scene/game_manager.h"
#include "levels/level04/level4_dadizi_script.h"

namespace pb {

class GameObject;

// Level 4 plays inside the reading room's scene, run by its manager; this
// one holds its scene data and does nothing. No scene is built around it:
// alone it would be a dead end.
class Level4Manager : public GameManager {
  PB_COMPONENT(Level4Manager, GameManager)
 public:
  Ref<GameObject> dadizi;
  Ref<Level4DadiziScript> dadiziScript;

 protected:
  void Awake() override {}
};

}  // namespace pb
