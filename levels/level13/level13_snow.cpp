/*
 * Simulates three independent layers of falling snow. Update advances every layer by the time
 * since the last frame; a layer launches a flake when its interval is up, moves its flakes down
 * and returns those below endY to its pool for reuse. PrePopulate runs the same steps on a made-up
 * clock so that snow is already falling at the start. Awake must come first, since it sets the
 * bounds that launching and recycling use.
 */
#include "levels/level13/level13_snow.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace pb {
namespace {

constexpr float kStepPadding = 0.00001f;
// With the intervals set in the constructor these steps simulate about 25, 24 and 30 seconds.
constexpr int kFrontSteps = 50, kMiddleSteps = 80, kBackSteps = 150;

void SetUp(Level13SnowLayer& l, const char* sortingLayer, int order, float interval, float scaleMin,
           float scaleMax, float minDistance, float fallSpeed) {
  l.sortingLayerName = sortingLayer;
  l.sortingOrder = order;
  l.launchTimeInterval = interval;
  l.scaleMin = scaleMin;
  l.scaleMax = scaleMax;
  l.minDistanceBetweenPoints = minDistance;
  l.speed = {0, -fallSpeed, 0};
}

void SetAlpha(const Level13Snowflake& flake, float alpha) {
  if (!flake.object) return;
  if (auto* s = flake.object->GetComponent<SpriteRenderer>()) s->SetOpacity(alpha);
}

}  // namespace

Level13Snow::Level13Snow() {
  // From front to back the flakes get smaller, slower, closer together and more frequent, which
  // gives the depth.
  SetUp(_frontLayer, "OverAll", 50, 0.5f, 0.7f, 1.0f, 150, 100);
  SetUp(_middleLayer, "Sky", 35, 0.3f, 0.4f, 0.6f, 100, 70);
  SetUp(_backLayer, "Sky", 10, 0.2f, 0.2f, 0.3f, 70, 40);
}

void Level13Snow::Awake() {
  _previousFrameTime = Time::time();
  const Camera* camera = Camera::main();
  const float h = camera ? camera->orthographicSize : Camera::kReferenceHalfHeight;
  const float halfWidth = camera ? camera->halfWidth() : h * 4 / 3;
  startY = h + 100;
  // The fall runs from 100 units above the view to 100 below it, so flakes appear and vanish out
  // of sight: a half height of 768 gives 868 and -868.
  endY = startY - 2 * h - 200;
  minX = -halfWidth;
  maxX = halfWidth;
}

void Level13Snow::Update() {
  const float dt = float(Time::time() - _previousFrameTime);
  UpdateLayer(_frontLayer, dt);
  UpdateLayer(_middleLayer, dt);
  UpdateLayer(_backLayer, dt);
  // Adding the rounded float dt, not copying the clock, leaves the rounding error to be made up in
  // the next frame.
  _previousFrameTime += dt;
}

float Level13Snow::PickStartX(Level13SnowLayer& layer) const {
  float x = Random::Range(minX, maxX);
  for (int pick = 1; pick < Level13SnowLayer::maxPicks; ++pick) {
    bool clear = true;
    for (float previous : layer.previousPointsX)
      if (std::fabs(x - previous) < layer.minDistanceBetweenPoints) clear = false;
    if (clear) break;
    x = Random::Range(minX, maxX);
  }
  // After 31 failed checks the 32nd pick is returned unchecked, so spacing can give way but the
  // loop ends.
  return x;
}

void Level13Snow::Launch(Level13SnowLayer& layer) {
  Level13Snowflake flake;
  if (layer.pool.empty()) {
    GameObject* o = engine().CreateObject("Snowflake", gameObject());
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite(kSprites[Random::Range(0, 3)]);
    s->sortingLayerName = layer.sortingLayerName;
    s->sortingOrder = layer.sortingOrder;
    s->SetColor(layer.color);
    s->SetOpacity(_snowflakesOpacity);
    const float scale = Random::Range(layer.scaleMin, layer.scaleMax);
    o->transform().SetLocalScale({scale, scale, scale});
    o->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 359.99f)});
    flake = {o, layer.speed};
  } else {
    // A reused flake keeps its sprite, scale, angle and speed; only its position is new.
    flake = layer.pool.back();
    layer.pool.pop_back();
    if (flake.object) flake.object->SetActive(true);
  }
  const float x = PickStartX(layer);
  if (flake.object) flake.object->transform().SetPosition({x, startY, 0});
  layer.previousPointsX[size_t(layer.nextPreviousPointsIndex)] = x;
  layer.nextPreviousPointsIndex = (layer.nextPreviousPointsIndex + 1) % Level13SnowLayer::previousPointsCount;
  layer.snowflakes.push_back(flake);
}

void Level13Snow::UpdateLayer(Level13SnowLayer& layer, float dt) {
  if (_previousFrameTime - layer.lastSnowflakeLaunchTime >= layer.launchTimeInterval) {
    // The timer restarts from now, so a long pause yields one flake, not a burst.
    layer.lastSnowflakeLaunchTime = _previousFrameTime;
    Launch(layer);
  }
  // Compacted in place, in order: no new list a frame.
  size_t kept = 0;
  for (Level13Snowflake& flake : layer.snowflakes) {
    if (!flake.object) continue;
    Transform& t = flake.object->transform();
    t.SetPosition(t.position() + flake.speed * dt);
    if (t.position().y <= endY) {
      flake.object->SetActive(false);
      layer.pool.push_back(flake);
    } else {
      // kept never runs ahead of the flake being read, so no unread entry is overwritten. The
      // address test avoids moving a flake onto itself.
      Level13Snowflake& slot = layer.snowflakes[kept++];
      if (&slot != &flake) slot = std::move(flake);
    }
  }
  layer.snowflakes.resize(kept);
}

void Level13Snow::Run(Level13SnowLayer& layer, int steps) {
  // The padding keeps rounding from leaving a step just short of the interval, which would skip
  // its launch.
  const float d = layer.launchTimeInterval + kStepPadding;
  for (int i = 0; i < steps; ++i) {
    _previousFrameTime += d;
    UpdateLayer(layer, d);
  }
  // Left at the simulated time, say 25 seconds, this would hold back launches until the real clock
  // had caught up.
  layer.lastSnowflakeLaunchTime = layer.launchTimeInterval;
}

void Level13Snow::PrePopulate() {
  _previousFrameTime = 0;
  Run(_frontLayer, kFrontSteps);
  Run(_middleLayer, kMiddleSteps);
  Run(_backLayer, kBackSteps);
  // Without this the next Update would measure its dt against the simulated clock.
  _previousFrameTime = Time::time();
}

void Level13Snow::UpdateSnowflakesOpacity(float newOpacity) {
  _snowflakesOpacity = newOpacity;
  for (Level13SnowLayer* layer : {&_frontLayer, &_middleLayer, &_backLayer}) {
    for (const auto& flake : layer->snowflakes) SetAlpha(flake, newOpacity);
    // Launch sets no opacity on a reused flake, so pooled ones must be updated here or they would
    // return with the old value.
    for (const auto& flake : layer->pool) SetAlpha(flake, newOpacity);
  }
}

}  // namespace pb
