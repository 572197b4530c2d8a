/*
 * Shared base for the level 7 actor tests: a recorder that takes the actors' reports, skeleton
 * data with known durations, and a scene that builds actors and moves a finger over them. A test
 * builds its actor inside a build scope, points the actor's delegate at the recorder, then touches
 * the actor and reads the recorded calls. Skeletons and subtitles have to be in place before the
 * actor that uses them wakes.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/actor_scene.h"
#include "tests/levels/track_zero.h"

namespace pb::test::level7 {

// Stands in for the level manager: records what the actors report.
class Level7Reports : public Component,
                      public ILevel7DraggableObjectSubscriber,
                      public ILevel7MicroscopeSubscriber,
                      public ILevel7DadiziSubscriber,
                      public ILevel7UfoSubscriber,
                      public IPressSubscriber {
  PB_COMPONENT(Level7Reports, Component)
 public:
  void DraggableObjectWasDroppedOnCorrectTarget(GameObject& o) override { Add("OnTarget", o); }
  void DraggableObjectWasDropped(GameObject& o) override { Add("Dropped", o); }
  void Level7MicroscopeDraggingDidStart(GameObject& o) override { Add("DragStart", o); }
  void Level7MicroscopeDraggingDidFinish(GameObject& o) override {
    // Recorded before the hook runs, so code in the hook already finds this report in calls.
    Add("DragFinish", o);
    if (onMicroscopeDropped) onMicroscopeDropped();
  }
  void Level7DadiziWasPressed(GameObject& o) override { Add("DadiziPressed", o); }
  void Level7UfoWasPressed(GameObject& o) override { Add("UfoPressed", o); }
  void PressWasRecognized(PressGestureRecognizer&, GameObject& o) override { Add("Pressed", o); }

  // An empty string means nothing has been reported, so a test can compare the result without
  // checking the list first.
  std::string last() const { return calls.empty() ? "" : calls.back(); }
  std::vector<std::string> calls;
  // Optional: lets a test act from inside the report, at the moment the microscope is let go. Left
  // empty, it is skipped.
  std::function<void()> onMicroscopeDropped;

 private:
  // Entries read as the event, a space and the object's name, such as "UfoPressed Ufo"; tests
  // compare the whole string, so changing this format breaks them.
  void Add(const char* what, GameObject& o) { calls.push_back(std::string(what) + " " + o.name); }
};

// Every animation the level's skeletons play; "pressed" runs 1 s.
inline const SkeletonDataAsset& Level7Skeleton() {
  // Parsed on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Tests time their waits by these durations: "throwing" lasts 0.8 s, and a test looks for
  // the animation after it at about 0.9 s.
  static SkeletonDataAsset data = ParseSkeletonData(R"({"animations": {
    "idle": {"duration": 2}, "pressed": {"duration": 1}, "correct_answer": {"duration": 1.5},
    "look_ufo": {"duration": 1}, "throwing": {"duration": 0.8}, "throwing_speaks": {"duration": 1},
    "throwing_idle": {"duration": 1}, "talk": {"duration": 0.8}, "flying": {"duration": 0.4},
    "idle_locked": {"duration": 1}, "unlock": {"duration": 1}, "idle_unlocked": {"duration": 1}
  }})",
                                                    "level7-test");
  return data;
}

// The same without "correct_answer", as for the molecule.
inline const SkeletonDataAsset& Level7PlainSkeleton() {
  // With no answer animation here, an actor that wants one has only "idle" and "pressed" to work
  // with.
  static SkeletonDataAsset data = ParseSkeletonData(
      R"({"animations": {"idle": {"duration": 2}, "pressed": {"duration": 1}}})", "level7-plain");
  return data;
}

class Level7ActorScene : public ActorScene<Level7Reports> {
 public:
  // An object with a renderer, a box collider and, when asked, a skeleton
  // that has its data before the object wakes.
  GameObject* Actor(const std::string& name, Vector3 at, Vector2 size = {100, 100},
                    const SkeletonDataAsset* skeleton = nullptr) {
    // Keeps the object asleep while its parts are added. The scene constructors open their own
    // scope around this call, so they can add the actor component and its delegate before anything
    // wakes.
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<MeshRenderer>();
    o->AddComponent<BoxCollider2D>()->size = size;
    if (skeleton) o->AddComponent<SkeletonAnimation>()->SetSkeletonData(*skeleton);
    return o;
  }
  // A speaking actor's subtitle bubble with its text.
  TextBubbleHandler* AddSubtitles(GameObject& actor) {
    // Call this before adding the actor component, as the scenes here do. The text is made a child
    // of the holder.
    auto* bubble = actor.AddComponent<TextBubbleHandler>();
    bubble->holderBubble = engine.CreateObject(actor.name + "Bubble");
    bubble->bubbleText = engine.CreateObject(actor.name + "Text", bubble->holderBubble.get())
                             ->AddComponent<Text>();
    return bubble;
  }
  // A finger down at `from`, through `to` in steps, and up there.
  void DragTo(Vector2 from, Vector2 to, int steps = 6) {
    Begin(from);
    // The cast keeps the fraction from being an integer division, which would give 0 until the
    // last step. With 6 steps, step 3 is halfway, and step 6 lands on `to`, so the release adds no
    // movement.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / steps));
    End(to);
  }
  void Tap(Vector2 at) {
    Begin(at);
    End(at);
  }
};

}  // namespace pb::test::level7
