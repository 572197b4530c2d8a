#pragma once
// The battle's flying field: stones, scared stones and items thrown from the
// square's launch line on the shared flying-field core, taps relayed to the
// level's manager, and the pooled explosions of hit objects. Scared stones
// come in place of ordinary ones with a chance that rises with Dadizi's
// score. Nothing stops the field: it flies on through the exit's fade.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "levels/level08/flying_field.h"
#include "levels/level11/level11_boom.h"
#include "levels/level11/level11_interfaces.h"

namespace pb {

class Level11Stones : public Component,
                      public ILevel11StoneSubscriber,
                      public ILevel11ItemSubscriber {
  PB_COMPONENT(Level11Stones, Component)
 public:
  static void Describe(ClassBuilder<Level11Stones>& c);
  static constexpr const char* kBoomClearTemplate = "Level11/Prefabs/boom_clear";
  static constexpr const char* kBoomStoneTemplate = "Level11/Prefabs/boom_stone";
  static constexpr float kScaredScoreDivisor = 39.999992f;
  static constexpr float kBoomDelay = 0.2f;

  // The square's throws without rocks; growth to 0.7 at a quarter.
  static FlyingFieldSettings Battle();
  // The chance that a stone throw takes a scared stone.
  static float ScaredChance(int dadiziScore);

  // Scene data: the objects waiting to be thrown, first to last.
  std::vector<Ref<GameObject>> stonesPool, itemsPool, scaredStonesPool;
  Ref<ILevel11StonesSubscriber> eventsDelegate;
  int _dadiziScore = 0;  // written by the manager after every hit
  // The engine's random value in [0, 1]; tests stub it.
  std::function<float()> randomValue;

  void RunStonesFull();
  void ExplodeStone(Level11Stone& stone);
  void ExplodeItem(Level11Item& item);

  void UpdateSimulation(float time, float lastFrameTime, float flyingObjectsLaunchIntervalModifier);
  Routine RunFullSimulation();
  Routine MakeBoom(GameObject* target, Level11BoomType boomType);
  Routine HandleExplosion(Level11Boom* boom);

  FlyingField& field() { return _field; }
  const FlyingQueue& stones() const { return _field.queue(_stones); }
  const FlyingQueue& items() const { return _field.queue(_items); }
  const FlyingQueue& scaredStones() const { return _field.queue(_scared); }
  const std::vector<Ref<Level11Boom>>& boomPool(Level11BoomType type) const;

  void Level11StoneWasPressed(Level11Stone& sender) override;
  void Level11ItemWasPressed(Level11Item& sender) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Fill(int queue, const std::vector<Ref<GameObject>>& objects, Level8FlyingObjectType type);
  int PickStoneQueue();
  void OnLaunch(Level8FlyingObject& fo);
  Level11Boom* TakeBoom(Level11BoomType type);

  FlyingField _field{Battle()};
  int _stones = 0, _items = 0, _scared = 0;
  std::vector<Ref<Level11Boom>> _boomClearPool, _boomStonePool;
  int _boomSfxCounter = 0;
};

}  // namespace pb
