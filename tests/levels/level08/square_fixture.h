/*
 * Builds a small scene for tests of the flying field: actors with a renderer, skeleton and
 * collider, a field with filled pools, and a recorder set as the field's delegate. A test calls
 * Field once, lets the engine step, brings objects into view and feeds touches through the base
 * class. The results are then read from the recorder's calls or from the field itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scene/settings_store.h"
#include "levels/level08/level8_flying_actors.h"
#include "levels/level08/level8_stones.h"
#include "narration/audio/audio_manager.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/narration/audio/scene_audio_support.h"
#include "tests/levels/track_zero.h"

namespace pb::test::level8 {

// Skeleton data knowing every animation the square's actors play.
inline SkeletonDataAsset SquareSkeleton() {
  // Parsed on the first call and kept, so later actors skip the parsing.
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "idle": {"duration": 1}, "pressed": {"duration": 0.5}, "talk_wrong": {"duration": 1},
    "bag_comes_out": {"duration": 0.5}, "idle_bag": {"duration": 1},
    "necklace_out": {"duration": 0.5}, "idle_necklace": {"duration": 1},
    "object_out": {"duration": 0.5}, "coming_out": {"duration": 0.5}
  }})",
                                                    "square-test");
  return data;
}

// Records what the flying field relays.
class StonesReports : public Component, public ILevel8StonesSubscriber {
  PB_COMPONENT(StonesReports, Component)
 public:
  // An entry is the kind of event, a space and the object's name, such as "pressed item0".
  void Level8StonesItemWasPressed(Level8Item& item) override {
    calls.push_back("pressed " + item.gameObject()->name);
  }
  void Level8StonesItemDragEnded(Level8Item& item) override {
    calls.push_back("dragged " + item.gameObject()->name);
  }
  void Level8StonesRockWasPressed(Level8Rock& rock) override {
    calls.push_back("rock " + rock.gameObject()->name);
  }
  // In order of arrival and not cleared here, so a comparison covers all that was relayed since
  // Field ran.
  std::vector<std::string> calls;
};

class SquareScene : public TouchScene {
 public:
  // Overwrites the stored settings before the test body runs, so that values saved by an earlier
  // test do not carry over.
  SquareScene() { SettingsStore::Save({}); }

  AudioManager* AddAudio(std::initializer_list<AudioClipID> ids, float seconds = 1) {
    return audio = AddSceneAudio(engine, ids, seconds);
  }

  // An actor with a 100 x 100 collider and the square's skeleton; call
  // inside a build scope.
  GameObject* Actor(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<SkeletonAnimation>()->SetSkeletonData(SquareSkeleton());
    // At full scale the box reaches 50 units each way from its centre, which bounds where a touch
    // can hit.
    o->AddComponent<BoxCollider2D>()->size = {100, 100};
    return o;
  }

  // A flying object of the field's kind with its touch component.
  template <class Touch>
  GameObject* Flying(const std::string& name, Level8FlyingObjectType type) {
    GameObject* o = Actor(name);
    o->AddComponent<Level8FlyingObject>()->type = type;
    // With void as Touch this branch is discarded at compile time and the object gets no touch
    // component. Stones are built this way.
    if constexpr (!std::is_same_v<Touch, void>) o->AddComponent<Touch>();
    return o;
  }

  // A field of `rocks`, `stones` and `items` objects; the first item is the
  // toaster.
  Level8Stones* Field(int rocks, int stones, int items) {
    // Open until the function returns, so the pools, the toaster and the delegate are all set
    // before it closes. Actor also relies on it.
    Engine::BuildScope scope(engine);
    GameObject* holder = engine.CreateObject("stonesHolder");
    field = holder->AddComponent<Level8Stones>();
    for (int i = 0; i < rocks; ++i)
      field->rocksPool.push_back(
          Flying<Level8Rock>("rock" + std::to_string(i), Level8FlyingObjectType::Rock));
    for (int i = 0; i < stones; ++i)
      field->stonesPool.push_back(
          Flying<void>("stone" + std::to_string(i), Level8FlyingObjectType::Stone));
    for (int i = 0; i < items; ++i)
      field->itemsPool.push_back(
          Flying<Level8Item>("item" + std::to_string(i), Level8FlyingObjectType::Item));
    // Guarded because front() on an empty pool is undefined; without items the toaster is left
    // unset.
    if (items > 0) field->toaster = field->itemsPool.front();
    reports = engine.CreateObject("Manager")->AddComponent<StonesReports>();
    field->eventsDelegate = reports;
    return field;
  }

  // Puts an object in view at full size, as if it had flown there.
  static void InView(GameObject& o, Vector3 at = {0, 0, 0}) {
    // Scale matters as much as position: cleanup leaves objects at (0, 0, 1), where the collider
    // would cover no area.
    o.transform().SetPosition(at);
    o.transform().SetLocalScale({1, 1, 1});
  }

  void Run(double seconds) {
    // Steps whole frames and rounds up, so a run may last slightly longer than asked. Zero or less
    // steps nothing.
    for (double t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
  }

  // Null until AddAudio sets this one and Field the other two. This class deletes none of them.
  AudioManager* audio = nullptr;
  Level8Stones* field = nullptr;
  StonesReports* reports = nullptr;
};

}  // namespace pb::test::level8
