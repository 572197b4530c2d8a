#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level12/level12_interfaces.h"

namespace pb {

class GameObject;
class ParticleSystem;

// Rockets rising without end in a fan over the square, visiting its five
// sections in turn so the sky fills evenly, and sparkles under a finger that
// draws on the sky.
class Level12Fireworks : public Component, public IDragSubscriber {
  PB_COMPONENT(Level12Fireworks, Component)
 public:
  static constexpr int kTouchPriority = 170;
  static constexpr int kSections = 5;
  // How far each template's picture leans from straight up, in the
  // templates' order.
  static constexpr std::array<float, kSections> kInherentAngles{38, -33, 0, -28, -125};
  static constexpr std::array<int, kSections> kOrderOfLaunchSections{2, 4, 1, 3, 0};

  static void Describe(ClassBuilder<Level12Fireworks>& c);

  Level12Fireworks() = default;
  Level12Fireworks(const Level12Fireworks&) = default;

  std::vector<Ref<GameObject>> fireworksTemplates;
  Ref<ParticleSystem> touchFireworks;
  Ref<ILevel12FireworksSubscriber> eventsDelegate;

  float _fireworksLaunchInterval = 0.1f;
  float _minAngleDeviation = -85;
  float _maxAngleDeviation = 85;
  float _sectionDeviationRange = 0;
  int _stepNumber = 0;
  Vector3 _startPosition{0, -100, 0};
  float _distanceToTravel = 2500;
  float _speed = 1000;

  // The angle range of the section a step launches into, in degrees from
  // straight up, counter-clockwise.
  std::pair<float, float> SectionRange(int step) const;
  // Where a rocket launched at `angle` ends its flight.
  Vector3 TargetFor(float angleDegrees) const;

  Routine RunFireworks();
  Routine PlayDrawingSfx();
  void FireworkEndedTravelling(GameObject* firework);

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Launch();
  void PlaceSparkles(const DragGestureRecognizer& recognizer);

  ActorTouch<DragGestureRecognizer> _dragGR;
  RandomGenerator _rng;
  bool _loggedNoTemplates = false;
};

}  // namespace pb
