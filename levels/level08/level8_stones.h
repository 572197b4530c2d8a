#pragma once
// The bandits' flying field: three pools of rocks, stones and items thrown
// from the launch line, its three ways of running (full, a 3 s burst, an
// instant pre-run that leaves a still field), the toaster's handling and the
// relay of the flying objects' touches to the scene manager.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "levels/level08/flying_field.h"
#include "levels/level08/level8_interfaces.h"

namespace pb {

class Level8FlyingTouch;

class Level8Stones : public Component,
                     public ILevel8ItemSubscriber,
                     public ILevel8RockSubscriber,
                     public ILevel8StoneSubscriber {
  PB_COMPONENT(Level8Stones, Component)
 public:
  static void Describe(ClassBuilder<Level8Stones>& c);
  static constexpr float kPartialModifier = 0.3f;
  static constexpr float kPartialSeconds = 3;
  static constexpr float kFastStep = 0.1f;
  static constexpr float kFastUntil = 2.5f;

  // Scene data: the objects waiting to be thrown, first to last.
  std::vector<Ref<GameObject>> stonesPool, rocksPool, itemsPool;
  Ref<GameObject> toaster;  // one of the items
  Ref<ILevel8StonesSubscriber> eventsDelegate;

  void RunStonesFull();
  void RunStonesPartial();
  void RunStonesPartialFast();
  void StopStonesFull(bool cleanupToaster);
  void CleanupFlyingObjects(bool cleanupToaster);
  void StopHandlingToaster();
  void DisableFOTouches();

  void UpdateSimulation(float time, float lastFrameTime, float flyingObjectsLaunchIntervalModifier);
  Vector3 SetNewFlyingObjectParameters(Level8FlyingObject& fo, float thisFrameTime);
  bool IsPositionValidRelatedToPreviousPositions(Vector3 point) const;

  Routine RunFullSimulation();
  Routine RunPartialSimulation();
  Routine RunPartialSimulationFast();

  FlyingField& field() { return _field; }
  const FlyingQueue& rocks() const { return _field.queue(_rocks); }
  const FlyingQueue& stones() const { return _field.queue(_stones); }
  const FlyingQueue& items() const { return _field.queue(_items); }

  void Level8ItemDragStarted(Level8Item& sender) override;
  void Level8ItemDragEnded(Level8Item& sender) override;
  void Level8ItemWasPressed(Level8Item& sender) override;
  void Level8RockDragStarted(Level8Rock& sender) override;
  void Level8RockDragEnded(Level8Rock& sender) override;
  void Level8RockWasPressed(Level8Rock& sender) override;
  void Level8StoneDragStarted(Level8Stone& sender) override;
  void Level8StoneDragEnded(Level8Stone& sender) override;
  void Level8StoneWasPressed(Level8Stone& sender) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Fill(int queue, const std::vector<Ref<GameObject>>& objects, Level8FlyingObjectType type);
  void HideItemsWithTouches(bool enabled);
  void Hold(Component& sender, bool held);
  Level8FlyingObject* ToasterRecord() const;

  FlyingField _field;
  int _rocks = 0, _stones = 0, _items = 0;
};

}  // namespace pb
