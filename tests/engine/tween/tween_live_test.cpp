#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_test_support.h"

namespace pb {
namespace {
using test::TestTint;

constexpr double kStep = 1.0 / 60.0;

// Runs what the test gives it when called by name from a tween.
class Changer : public Component {
  PB_COMPONENT(Changer, Component)
 public:
  static void Describe(ClassBuilder<Changer>& c) { c.method("Change", &Changer::Change); }
  void Change() {
    if (change && engine().time().frameCount == onFrame) change();
  }
  std::function<void()> change;
  int64_t onFrame = 0;
};

// Where its object stood at the end of each frame's tweens, even on the
// frame it is destroyed.
class Spot : public Component {
  PB_COMPONENT(Spot, Component)
 public:
  float* x = nullptr;

 protected:
  void LateUpdate() override { *x = transform().localPosition().x; }
};

// Tweens keep what they saw of their object while nothing changed in the
// engine. Whatever an earlier tween's callback changes in a frame, the
// tweens after it in that frame must see: a running move and a wait about
// to end stop at once, or go on when the change was undone.
TEST(TweenLiveTest, SeesWhatAnEarlierCallbackChangedInTheSameFrame) {
  struct Stage {
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* object = engine.CreateObject("Mover", parent);
    GameObject* hidden = engine.CreateObject("Hidden");
  };
  struct Case {
    const char* name;
    std::function<void(Stage&)> change;
    bool stops;
  };
  const Case cases[] = {
      {"parent deactivated", [](Stage& s) { s.parent->SetActive(false); }, true},
      {"object deactivated", [](Stage& s) { s.object->SetActive(false); }, true},
      {"moved under an inactive object",
       [](Stage& s) { s.object->transform().SetParent(&s.hidden->transform()); }, true},
      {"object destroyed", [](Stage& s) { s.engine.Destroy(s.object); }, true},
      // Only the object's own mark counts; its parent's takes it at the
      // frame's end.
      {"parent destroyed", [](Stage& s) { s.engine.Destroy(s.parent); }, false},
      {"deactivated and back",
       [](Stage& s) {
         s.parent->SetActive(false);
         s.parent->SetActive(true);
       },
       false},
      {"something else changed", [](Stage& s) { s.hidden->SetActive(true); }, false},
  };
  constexpr int kChangeFrame = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    s.hidden->SetActive(false);
    auto* changer = s.engine.CreateObject("Changer")->AddComponent<Changer>();
    changer->onFrame = kChangeFrame;
    changer->change = [&] { c.change(s); };
    auto* tint = s.object->AddComponent<TestTint>();
    float x = 0;
    s.object->AddComponent<Spot>()->x = &x;
    // Started first, so it steps before the others every frame.
    tween::valueTo(changer->gameObject(), 0.0f, 1.0f).time(5).onUpdate("Change").start();
    tween::moveTo(s.object, {600, 0, 0}).time(1).ease(Ease::Linear).start();
    // Its wait ends on the change's frame.
    tween::fadeTo(s.object, 0).time(0).delay(float(kChangeFrame * kStep) - 0.001f).start();

    s.engine.RunFrames(kChangeFrame - 1, kStep);
    const float before = s.object->transform().localPosition().x;
    EXPECT_GT(before, 0.0f);
    EXPECT_EQ(tint->alpha, 1.0f);
    const bool destroys = std::string(c.name).find("destroyed") != std::string::npos;
    s.engine.RunFrames(1, kStep);
    // A destroyed object is freed at the frame's end: its spot tells where
    // it stood before that.
    const float after = destroys ? x : s.object->transform().localPosition().x;
    if (c.stops) {
      EXPECT_EQ(after, before);
    } else {
      EXPECT_GT(after, before);
    }
    if (destroys) {
      EXPECT_EQ(s.engine.Find("Mover"), nullptr);
    } else {
      EXPECT_EQ(tint->alpha, c.stops ? 1.0f : 0.0f);
    }
    s.engine.RunFrames(30, kStep);
  }
}

}  // namespace
}  // namespace pb
