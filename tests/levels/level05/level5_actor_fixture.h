/*
 * Records what the level's actors report, so that tests can check which event came, for which
 * object and in what order. One component implements both subscriber interfaces and turns each
 * call into a text entry. The scene class below is built on it, and tests hand its `reports` to an
 * actor's eventsDelegate before they send touches.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "levels/level05/level5_interfaces.h"
#include "tests/levels/actor_scene.h"
#include "tests/levels/track_zero.h"

namespace pb::test::level5 {

// Stands in for the scene manager: records what the actors report.
class Level5Reports : public Component,
                      public ILevel5DadiziSubscriber,
                      public ILevel5DraggableNumberSubscriber {
  PB_COMPONENT(Level5Reports, Component)
 public:
  void Level5DadiziWasPressed(GameObject& o) override { Add("DadiziWasPressed", o); }
  void DraggableNumberWasPicked(GameObject& o) override { Add("Picked", o); }
  void DraggableNumberWasDroppedOnCorrectTarget(GameObject& o) override { Add("Correct", o); }
  void DraggableNumberWasDroppedOnWrongTarget(GameObject& o) override { Add("Wrong", o); }
  void DraggableNumberWasDropped(GameObject& o) override { Add("Dropped", o); }
  // An empty list gives an empty string, because back() on an empty vector is undefined; a
  // comparison then fails in the ordinary way.
  std::string last() const { return calls.empty() ? "" : calls.back(); }
  std::vector<std::string> calls;

 private:
  // Event and object name are joined by one space, so a pick of the object "One" reads "Picked
  // One".
  void Add(const char* what, GameObject& o) { calls.push_back(std::string(what) + " " + o.name); }
};

// Skeleton data with every animation the clock level's skeletons play.
inline SkeletonDataAsset Level5Skeleton() {
  // The text is parsed once, on the first call; each caller gets its own copy by value.
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "idle": {"duration": 1}, "pressed": {"duration": 1}, "looking numbers": {"duration": 1},
    "explode": {"duration": 0.6}, "ring": {"duration": 0.5}, "flying": {"duration": 1},
    "talk": {"duration": 1}, "magic": {"duration": 0.4}, "talks": {"duration": 0.3}
  }})",
                                                    "level5-test");
  return data;
}

class Level5ActorScene : public ActorScene<Level5Reports> {
 public:
  // An object whose skeleton has its data before it wakes.
  GameObject* SkeletonObject(const std::string& name, Vector3 at = {}) {
    // The scope lasts until the function returns, so position, renderer and skeleton data are all
    // set before the object wakes.
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<SkeletonAnimation>()->SetSkeletonData(Level5Skeleton());
    return o;
  }
};

}  // namespace pb::test::level5
