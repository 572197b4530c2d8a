#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SpriteRenderer;

struct Level13Snowflake {
  Ref<GameObject> object;
  Vector3 speed;
};

// One depth of the snow: falling flakes, the pool they return to, and how
// new ones are made and spaced.
struct Level13SnowLayer {
  static constexpr int previousPointsCount = 3;
  // A camera too narrow for the spacing would pick forever.
  static constexpr int maxPicks = 32;

  std::vector<Level13Snowflake> snowflakes;
  std::vector<Level13Snowflake> pool;
  Vector3 speed{0, 0, 0};
  std::string sortingLayerName;
  int sortingOrder = 0;
  float launchTimeInterval = 0;
  double lastSnowflakeLaunchTime = 0;
  Color color{1, 1, 1, 0.67f};
  float scaleMin = 1, scaleMax = 1;
  std::array<float, previousPointsCount> previousPointsX{100000, 100000, 100000};
  int nextPreviousPointsIndex = 0;
  float minDistanceBetweenPoints = 0;
};

// Snow in three depths over the scene, invisible until the manager raises
// its opacity; flakes cycle through each layer's pool.
class Level13Snow : public Component {
  PB_COMPONENT(Level13Snow, Component)
 public:
  static constexpr const char* kSprites[] = {"Level13/Images/snowflake", "Level13/Images/snowflake2",
                                             "Level13/Images/snowflake3"};

  Level13Snow();
  Level13Snow(const Level13Snow&) = default;

  float startY = 0, endY = 0, minX = 0, maxX = 0;

  void PrePopulate();
  void UpdateSnowflakesOpacity(float newOpacity);
  void UpdateLayer(Level13SnowLayer& layer, float dt);

  float opacity() const { return _snowflakesOpacity; }
  Level13SnowLayer& frontLayer() { return _frontLayer; }
  Level13SnowLayer& middleLayer() { return _middleLayer; }
  Level13SnowLayer& backLayer() { return _backLayer; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Launch(Level13SnowLayer& layer);
  float PickStartX(Level13SnowLayer& layer) const;
  void Run(Level13SnowLayer& layer, int steps);

  Level13SnowLayer _frontLayer, _middleLayer, _backLayer;
  double _previousFrameTime = 0;
  float _snowflakesOpacity = 0;
};

}  // namespace pb
