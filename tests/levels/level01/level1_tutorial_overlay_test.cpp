/*
 * Drives the dark tutorial overlay through its manager and reads the opacity and hole values back
 * from the renderer's material. The fixture puts a sprite renderer with a HoleOverlay material and
 * the manager on one object, then hands that renderer to the manager. The last test adds a
 * pressable actor and shows that touch priority, not the shape of the hole, decides who gets a
 * tap.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level01/level1_tutorial_overlay_manager.h"
#include "tests/framework/input/gesture_recorder.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

class Level1TutorialOverlayTest : public test::TouchScene {
 public:
  Level1TutorialOverlayTest() {
    GameObject* object = engine.CreateObject("TutorialOverlay");
    renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetMaterial(HoleOverlay::Create());
    {
      Engine::BuildScope scope(engine);
      overlay = object->AddComponent<Level1TutorialOverlayManager>();
      overlay->renderer = renderer;
    }
  }
  const Material& mat() const { return renderer->material(); }

  SpriteRenderer* renderer = nullptr;
  Level1TutorialOverlayManager* overlay = nullptr;
};

TEST_F(Level1TutorialOverlayTest, StartsDarkAndFadesToTheAskedOpacity) {
  // 167 / 255 is about 0.655, so the 0.8 read below can only come from the fade and not from the
  // start value.
  EXPECT_NEAR(mat().color().a, 167.0f / 255.0f, 1e-5);
  overlay->FadeTutorialOverlay(0.8f, 0);
  Idle(2);
  EXPECT_NEAR(mat().color().a, 0.8f, 1e-5);
  EXPECT_EQ(mat().color().r, 0);
}

TEST_F(Level1TutorialOverlayTest, HoleIndicesPickTheirParameters) {
  // Index 3 is not refused for a centre: it falls to hole 1, so (4, 5, 6) lands in kCenter while
  // kCenter2 keeps (1, 2, 3).
  overlay->UpdateTutorialHoleCenter(2, {1, 2, 3});
  overlay->UpdateTutorialHoleCenter(3, {4, 5, 6});
  EXPECT_EQ(mat().GetVector(HoleOverlay::kCenter2), Vector4(1, 2, 3, 0));
  EXPECT_EQ(mat().GetVector(HoleOverlay::kCenter), Vector4(4, 5, 6, 0));

  overlay->UpdateTutorialHoleRadius(1, 180);
  overlay->UpdateTutorialHoleRadius(2, 150);
  overlay->UpdateTutorialHoleRadius(3, 999);  // no such hole
  EXPECT_EQ(mat().GetFloat(HoleOverlay::kRadius), 180);
  EXPECT_EQ(mat().GetFloat(HoleOverlay::kRadius2), 150);

  // X and Y share one vector with two other components, so each setter has to keep the rest of it:
  // 1.5 must survive the write of 2.6, and z and w stay as they were.
  Vector4 before = mat().GetVector(HoleOverlay::kScale2);
  overlay->UpdateTutorialHoleScaleX(2, 1.5f);
  overlay->UpdateTutorialHoleScaleY(2, 2.6f);
  Vector4 after = mat().GetVector(HoleOverlay::kScale2);
  EXPECT_EQ(after, Vector4(1.5f, 2.6f, before.z, before.w));
  overlay->UpdateTutorialHoleScaleX(3, 0.5f);  // hole 1
  EXPECT_EQ(mat().GetVector(HoleOverlay::kScale).x, 0.5f);
}

TEST_F(Level1TutorialOverlayTest, ReceiversByNameReachTheirHole) {
  overlay->gameObject()->SendMessage("UpdateTutorialHoleRadius2", 42.0f);
  overlay->gameObject()->SendMessage("UpdateTutorialHoleScaleY2", 2.0f);
  EXPECT_EQ(mat().GetFloat(HoleOverlay::kRadius2), 42);
  EXPECT_EQ(mat().GetVector(HoleOverlay::kScale2).y, 2);
}

// The holes are only visual: an actor behind the overlay in a hole gets
// nothing, one in front of it does; once the overlay is gone both do.
TEST_F(Level1TutorialOverlayTest, SwallowsTouchesUntilDestroyed) {
  auto* recorder = engine.CreateObject("Recorder")->AddComponent<test::GestureRecorder>();
  auto* actor = engine.CreateObject("Actor");
  actor->AddComponent<BoxCollider2D>()->size = {100, 100};
  auto* press = actor->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = recorder;
  // A lower number is served first: at 50 the actor is behind the overlay, at -10 in front of it.
  TouchDispatcher::Subscribe(press, 50);
  overlay->UpdateTutorialHoleCenter(1, {0, 0, 0});
  overlay->UpdateTutorialHoleRadius(1, 300);

  Begin({0, 0});
  End({0, 0});
  EXPECT_TRUE(recorder->calls.empty());

  TouchDispatcher::ChangeTouchPriority(press, -10);
  Begin({0, 0}, 2);
  End({0, 0}, 2);
  EXPECT_EQ(recorder->calls.size(), 1u);

  // Back behind the overlay's priority, so the second recorded call can only be due to the overlay
  // being gone.
  TouchDispatcher::ChangeTouchPriority(press, 50);
  engine.Destroy(overlay);
  Idle(1);
  Begin({0, 0}, 3);
  End({0, 0}, 3);
  EXPECT_EQ(recorder->calls.size(), 2u);
}

}  // namespace
}  // namespace pb
