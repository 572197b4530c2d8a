/*
 * Sets up the meadow for its tests: Lubka on a route, a recorder in place of the scene manager,
 * and a log of audio events. MeadowScene redirects the global event sink for its lifetime, and
 * BuildLubka turns plain NodeSpec values into route points, wires her components and runs one
 * frame. Actors report into MeadowReports as short strings, which tests compare whole or count.
 * The scene's pointers stay null until BuildLubka or AddAudio has been called, and helpers such as
 * LubkaAt, Drag and WalkUntilStanding rely on them without checking.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_service.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scene/settings_store.h"
#include "levels/level01/level1_interfaces.h"
#include "levels/level01/level1_lubka_script.h"
#include "levels/level01/level1_lubka_walking_behaviour.h"
#include "levels/level01/lubka_path.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"
#include "tests/engine/core/test_support.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/narration/audio/scene_audio_support.h"

namespace pb::test {

// Stands in for the scene manager: counts what the actors report.
class MeadowReports : public Component,
                      public ILevel1LubkaSubscriber,
                      public ILevel1MagGlassSubscriber,
                      public ILevel1LadybirdSubscriber {
  PB_COMPONENT(MeadowReports, Component)
 public:
  void LubkaWasPressed() override { calls.push_back("LubkaWasPressed"); }
  void LubkaIsBeingDragged() override { calls.push_back("LubkaIsBeingDragged"); }
  // Entries are a verb and the object's name, as in "start MagGlass", so the names given to
  // objects in a test are part of what it expects.
  void OnStartDragging(GameObject& t) override { calls.push_back("start " + t.name); }
  void OnDraggingItem(GameObject& t, Vector2 p) override {
    calls.push_back("drag " + t.name);
    // Only the latest point is kept; the entry in calls does not carry it.
    lastDragPoint = p;
  }
  void OnStopDragging(GameObject& t) override { calls.push_back("stop " + t.name); }
  void MagGlassStartedOverlappingTarget(GameObject& t) override {
    calls.push_back("enter " + t.name);
  }
  void MagGlassEndedOverlappingTarget(GameObject& t) override { calls.push_back("exit " + t.name); }
  void LadybirdWasPressed() override { calls.push_back("LadybirdWasPressed"); }

  // Matches the whole entry, so "start" alone finds nothing. Each comparison adds 1 or 0.
  int Count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
  // In order of arrival and not cleared between steps of a test, so later checks must allow for
  // earlier entries.
  std::vector<std::string> calls;
  Vector2 lastDragPoint;
};

// Skeleton data that knows every animation name the meadow's actors play.
inline SkeletonDataAsset MeadowSkeleton() {
  // Static, so the text is parsed on the first call only and later calls return a copy of the same
  // asset.
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "front_idle": {"duration": 1}, "front_hand_up": {"duration": 0.3},
    "front_wave": {"duration": 1}, "front_hand_down": {"duration": 0.3},
    "walk_f": {"duration": 1}, "walk_b": {"duration": 1}, "walk_up": {"duration": 1},
    "side_take_magnifying": {"duration": 0.5}, "side_startlooking_magnifying": {"duration": 0.5},
    "side_idlelooking_magnifying": {"duration": 1}, "side_talklooking_magnifying": {"duration": 1},
    "side_stoplooking_magnifying": {"duration": 0.5}, "side_leave_magnifying": {"duration": 0.5},
    "idle": {"duration": 1}, "pressed": {"duration": 0.4}, "play_hat": {"duration": 0.6}
  }})",
                                                    "meadow-test");
  return data;
}

// Reads track 0. An object without a skeleton, without a state or with nothing playing gives an
// empty string instead of failing.
inline std::string CurrentAnimation(GameObject& object) {
  auto* s = object.GetComponent<SkeletonAnimation>();
  TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
  return e ? e->animationName() : "";
}

struct NodeSpec {
  Vector2 at;
  // Positions in the same node list; -1 means there is no neighbour on that side.
  int prev = -1;
  int next = -1;
  int sortingOrder = 0;
  bool forwardFlipped = false;
  bool backwardFlipped = false;
  GameObject* parent = nullptr;  // the meadow when null
};

// A chain of nodes linked both ways, from `from` in steps of `step`.
inline std::vector<NodeSpec> Chain(int count, Vector2 from, Vector2 step) {
  std::vector<NodeSpec> nodes;
  // Chain(3, {0, 0}, {200, 0}) puts nodes at x = 0, 200 and 400 with (prev, next) of (-1, 1), (0,
  // 2) and (1, -1). The first node gets its -1 from i - 1, while the last needs the explicit test.
  for (int i = 0; i < count; ++i)
    nodes.push_back({from + step * float(i), i - 1, i + 1 < count ? i + 1 : -1});
  return nodes;
}

// The meadow with Lubka on her route; pixels are world units and the
// meadow's origin is the screen centre.
class MeadowScene : public TouchScene {
 public:
  MeadowScene() {
    // Default settings are stored first, so a test does not start from what an earlier one saved.
    SettingsStore::Save({});
    // The sink is global and the lambda holds this, so the previous sink is kept and put back in
    // the destructor; otherwise later events would write into a destroyed scene.
    previousSink_ =
        Events::SetSink([this](std::string_view event, const std::vector<EventField>& f) {
          for (auto& field : f)
            if (field.key == "clip")
              events.push_back(std::string(event) + " " + std::get<std::string>(field.value));
        });
  }
  ~MeadowScene() override { Events::SetSink(std::move(previousSink_)); }

  // The scene's audio manager, with every clip of `ids` `seconds` long.
  AudioManager* AddAudio(std::initializer_list<AudioClipID> ids, float seconds = 1) {
    return audio = AddSceneAudio(engine, ids, seconds);
  }
  int CountEvents(const std::string& e) const {
    int n = 0;
    for (auto& x : events) n += x == e;
    return n;
  }

  AudioManager* audio = nullptr;
  std::vector<std::string> events;
  GameObject* meadow = nullptr;
  GameObject* lubka = nullptr;
  LubkaPath* path = nullptr;
  Level1LubkaScript* script = nullptr;
  Level1LubkaWalkingBehaviour* walk = nullptr;
  MeadowReports* reports = nullptr;

  // Builds everything in one scope and lets it close before the first frame, so components meet
  // that frame fully wired. It replaces any recorder that reports pointed to before.
  void BuildLubka(const std::vector<NodeSpec>& nodes) {
    {
      Engine::BuildScope scope(engine);
      meadow = engine.CreateObject("Meadow");
      reports = engine.CreateObject("Manager")->AddComponent<MeadowReports>();
      auto* pathObject = engine.CreateObject("LubkaPath");
      path = pathObject->AddComponent<LubkaPath>();
      // Leaves exactly the nodes given by the test on the route.
      path->nodes.clear();
      for (const NodeSpec& n : nodes) {
        LubkaRoutePoint p;
        p.localPosition = n.at;
        p.prevNodeIndex = n.prev;
        p.nextNodeIndex = n.next;
        p.parentObject = n.parent ? n.parent : meadow;
        p.sortingOrder = n.sortingOrder;
        // Every node uses the same two walk names, so the current animation tells the direction
        // and not the node.
        p.forwardAnimationName = "walk_f";
        p.backwardAnimationName = "walk_b";
        p.isForwardAnimationFlipped = n.forwardFlipped;
        p.isBackwardAnimationFlipped = n.backwardFlipped;
        path->nodes.push_back(p);
      }
      lubka = engine.CreateObject("Lubka");
      lubka->transform().SetParent(&meadow->transform(), false);
      lubka->AddComponent<MeshRenderer>();
      auto* skeleton = lubka->AddComponent<SkeletonAnimation>();
      skeleton->SetSkeletonData(MeadowSkeleton());
      lubka->AddComponent<BoxCollider2D>()->size = {100, 300};
      script = lubka->AddComponent<Level1LubkaScript>();
      walk = lubka->AddComponent<Level1LubkaWalkingBehaviour>();
      walk->lubkaPathObject = pathObject;
      // Only the walking behaviour gets the recorder; a test that wants presses reported sets the
      // script's manager itself.
      walk->level1Manager = reports;
    }
    engine.Step(kFrame);
  }

  Events::Sink previousSink_;

  Vector2 LubkaAt() const { return lubka->transform().position().xy(); }

  // One drag: where the finger went down, then each point it moves to.
  void Drag(Vector2 from, std::initializer_list<Vector2> points) {
    walk->OnDragStart(Vector3(from));
    for (Vector2 p : points) walk->OnDrag(p, from);
  }

  // Runs until she stands again (or the limit passes).
  void WalkUntilStanding(double maxSeconds = 10) {
    for (double t = 0; t < maxSeconds && walk->currentDirectionIndex >= 0; t += kFrame)
      engine.Step(kFrame);
  }
};

}  // namespace pb::test
