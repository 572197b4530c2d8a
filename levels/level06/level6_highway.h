#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

// The cosmic highway's two lanes of markers, running without end from the
// bottom of the screen into the distance and shrinking as they go. Each lane
// spaces its own markers evenly over one cycle.
class Level6Highway : public Component {
  PB_COMPONENT(Level6Highway, Component)
 public:
  static void Describe(ClassBuilder<Level6Highway>& c);

  Level6Highway() = default;
  Level6Highway(const Level6Highway&) = default;

  std::vector<Ref<GameObject>> leftBalls;
  std::vector<Ref<GameObject>> rightBalls;

  // Completion callbacks by name; the parameter is the marker.
  void LeftBallReachedEnd(Ref<GameObject> ball);
  void RightBallReachedEnd(Ref<GameObject> ball);

  static constexpr float kCycleDuration = 2.7f;
  // When marker `index` of a lane of `count` first sets off.
  static float StartDelay(int index, int count) {
    return count > 0 ? float(index) * kCycleDuration / float(count) : 0;
  }

 protected:
  void Awake() override;

 private:
  struct Lane {
    Vector3 start;
    Vector3 direction;
    const char* callback;
  };
  void StartLane(const std::vector<Ref<GameObject>>& balls, const Lane& lane);
  void Run(GameObject& ball, const Lane& lane, float delay, float scaleDelay);
  void Restart(GameObject* ball, const Lane& lane);

  Lane _left{{-908, -825, 0}, {840, 782, 0}, "LeftBallReachedEnd"};
  Lane _right{{282, -837, 0}, {395, 825, 0}, "RightBallReachedEnd"};
};

}  // namespace pb
