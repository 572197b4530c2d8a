#pragma once
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level12/level12_interfaces.h"

namespace pb {

class GameObject;
class Level12Bird;
class Level12Dadizi;
class Level12Fireworks;

// Free play under the fireworks after Dadizi's victory: the narrator
// introduces the sky, suggests drawing, and later invites the child on; the
// level is left through its arrows.
class Level12Manager : public StoryLevelManager,
                       public ILevel12DadiziSubscriber,
                       public ILevel12BirdSubscriber,
                       public ILevel12FireworksSubscriber {
  PB_COMPONENT(Level12Manager, StoryLevelManager)
 public:
  static constexpr float kFireworksSfxVolume = 0.33f;
  static constexpr float kActorLineVolume = 0.5f;

  static void Describe(ClassBuilder<Level12Manager>& c);

  Level12Manager();

  // ---- Scene data ----
  Ref<GameObject> dadizi;
  Ref<GameObject> bird;
  Ref<Level12Fireworks> fireworksScript;

  // ---- State ----
  int _dadiziDialogCounter = 0;
  int _birdDialogCounter = 0;
  bool _isBirdLooping = false;
  bool _didUserDrawWithFireworks = false;

  void Level12DadiziWasPressed() override;
  void Level12DadiziWasSwiped() override;
  void Level12BirdWasPressed() override;
  void Level12BirdWasSwiped() override;
  void Level12FireworksUserDidDrawWithFireworks() override { _didUserDrawWithFireworks = true; }

  Routine GamePhase1();
  Routine PlayFireworksSfx();
  Routine BirdLooping();
  Routine GoToLevel11();
  Routine GoToLevel13();

 protected:
  void OnSceneStart() override;
  std::string NextArrowRoutine() const override { return "GoToLevel13"; }
  std::string PrevArrowRoutine() const override { return "GoToLevel11"; }

 private:
  Ref<Level12Dadizi> _dadiziScript;
  Ref<Level12Bird> _birdScript;
};

}  // namespace pb
