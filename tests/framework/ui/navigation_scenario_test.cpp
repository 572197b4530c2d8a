/*
 * Plays a scripted session through the runner on a small scene built in code, and judges it by the
 * exit code and the emitted events. A scripted tap reaches a button, whose click entry calls the
 * navigation handler by method name; after a yes the handler calls the level manager by name, and
 * that emits an event the script waits for. A toy outside the canvas takes the other route,
 * through the touch dispatcher and the click manager. Play ties this together: it registers the
 * scene, writes the script to a temporary file and collects the output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/runner/runner.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/input/simple_on_click_behaviour.h"
#include "framework/input/simple_on_click_manager.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "narration/audio/audio_manager.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

// The level manager's side of the arrows, reported to the runner.
class FixtureLevelManager : public Component {
  PB_COMPONENT(FixtureLevelManager, Component)
 public:
  static void Describe(ClassBuilder<FixtureLevelManager>& c) {
    // The handler finds these methods by name, so the strings must match those the scene builder
    // gives it below. A mismatch would still compile.
    c.method("NextLevelButtonWasTapped", &FixtureLevelManager::Next)
        .method("PrevLevelButtonWasTapped", &FixtureLevelManager::Prev);
  }
  // The script waits for this as fixture:prev or fixture:next, the event's name followed by its
  // kind.
  void Next() { Events::Emit("fixture", {{"kind", "next"}}); }
  void Prev() { Events::Emit("fixture", {{"kind", "prev"}}); }
};

class FixtureClick : public SimpleOnClickBehaviour {
  PB_COMPONENT(FixtureClick, SimpleOnClickBehaviour)
 public:
  bool OnClicked() override {
    Events::Emit("fixture", {{"kind", "clicked"}, {"name", gameObject()->name}});
    return true;
  }
};

// Makes a button that calls a method of the target by name, with no arguments. Its own name and
// parent matter too, since the script addresses it by path, as in Canvas/Dialog/No.
GameObject* UIButton(Engine& e, const char* name, GameObject* parent, Vector2 at,
                     GameObject* target, const char* method) {
  auto* o = e.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  o->AddComponent<RectTransform>()->SetSize({120, 120});
  o->AddComponent<Image>();
  o->AddComponent<Button>()->onClick.push_back({target, method, {}});
  return o;
}

void RegisterNavigationFixture() {
  SceneRegistry::RegisterScene("NavigationFixture", [](Engine& e) {
    test::AddMainCamera(e);
    e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
    e.CreateObject("AudioManager")->AddComponent<AudioManager>();
    e.CreateObject("Clicks")->AddComponent<SimpleOnClickManager>();
    auto* manager = e.CreateObject("LevelManager");
    manager->AddComponent<FixtureLevelManager>();

    // A click-path toy in the meadow.
    auto* toy = e.CreateObject("Toy");
    toy->tag = SimpleOnClickManager::kInteractableTag;
    toy->transform().SetPosition({-300, -200, 0});
    toy->AddComponent<BoxCollider2D>()->size = {150, 150};
    toy->AddComponent<SpriteRenderer>();
    toy->AddComponent<FixtureClick>();

    auto* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* navigation = e.CreateObject("Navigation");
    auto* handler = navigation->AddComponent<InterActivitiesNavigationHandler>();
    auto* next = UIButton(e, "NextArrow", canvas, {900, -650}, navigation, "NextArrowWasTapped");
    auto* prev = UIButton(e, "PrevArrow", canvas, {-900, -650}, navigation, "PrevArrowWasTapped");
    auto* glow = e.CreateObject("NextArrowGlow", canvas);
    // The glow ignores UI raycasts so that it cannot take taps meant for the arrow.
    glow->AddComponent<Image>()->raycastTarget = false;
    glow->SetActive(false);
    auto* dim = e.CreateObject("DimPanel", canvas);
    dim->AddComponent<RectTransform>()->SetSize({4096, 1536});
    auto* dimImage = dim->AddComponent<Image>();
    // The panel covers the whole canvas, so as a raycast target it could swallow taps on the
    // buttons. Its collider is what covers the world for the handler's touch blocker.
    dimImage->raycastTarget = false;
    dim->AddComponent<BoxCollider2D>()->size = {4096, 1536};
    // Left active here; hiding it until a question is asked is the handler's job.
    auto* dialog = e.CreateObject("Dialog", canvas);
    auto* text = e.CreateObject("Text", dialog)->AddComponent<Image>();
    text->raycastTarget = false;
    UIButton(e, "Yes", dialog, {-200, -200}, navigation, "DialogButtonYesWasPressed");
    UIButton(e, "No", dialog, {200, -200}, navigation, "DialogButtonNoWasPressed");

    // Filled in last, because the fields point to objects made after the handler.
    handler->nextArrow = next;
    handler->prevArrow = prev;
    handler->nextArrowGlow = glow;
    handler->arrowsLogicHandler = manager;
    handler->nextArrowTappedFunctionName = "NextLevelButtonWasTapped";
    handler->prevArrowTappedFunctionName = "PrevLevelButtonWasTapped";
    handler->dimPanel = dimImage;
    handler->dialogHolder = dialog;
    handler->dialogTextImage = text;
  });
}

struct Played {
  int code;
  std::string events;
  std::string errors;
};

Played Play(const std::string& script) {
  RegisterNavigationFixture();
  static int calls = 0;
  // The process id keeps parallel test runs apart, and the counter keeps calls within one process
  // apart.
  std::string path = ::testing::TempDir() + "navigation_scenario_" + std::to_string(::getpid()) +
                     "_" + std::to_string(calls++) + ".script";
  // The stream is a temporary that closes at the end of this statement, so the script is fully on
  // disk before the runner opens it.
  std::ofstream(path) << script;
  std::ostringstream events, errors;
  int code;
  {
    // The inner block destroys the runner before its script file is removed and before the streams
    // it writes to are read.
    runner::Runner r(&events, errors);
    runner::Options o;
    o.scene = "NavigationFixture";
    o.scriptFile = path;
    code = r.Run(o);
  }
  std::remove(path.c_str());
  return {code, events.str(), errors.str()};
}

TEST(NavigationScenarioTest, AsksAndAnswersTheQuestionAndClicksThroughThePath) {
  // Each question is awaited by its dialog_start event before the answer is tapped, and the waits
  // of 0.5 s after an answer let the dialog close and release its blocker. Otherwise the next
  // arrow tap, or the tap on the toy, would be held back.
  auto r = Play(
      "wait 0.2\n"
      // Forward, answered no: nothing happens.
      "tap Canvas/NextArrow\n"
      "until dialog_start:COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION timeout 2\n"
      "tap Canvas/Dialog/No\n"
      "wait 0.5\n"
      // Backward, answered yes: the manager is told.
      "tap Canvas/PrevArrow\n"
      "until dialog_start:COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION timeout 2\n"
      "tap Canvas/Dialog/Yes\n"
      "until fixture:prev timeout 1\n"
      "wait 0.5\n"
      "tap Toy\n"
      "until fixture:clicked timeout 1\n");
  EXPECT_EQ(r.code, runner::kOk) << r.errors << "\n" << r.events;
  // The forward question was answered no, so no next event may appear anywhere in the session.
  EXPECT_EQ(r.events.find(R"("kind":"next")"), std::string::npos) << r.events;
  // Matches raw text, so it depends on the fields being written in this order.
  EXPECT_NE(r.events.find(R"("event":"fixture","kind":"clicked","name":"Toy")"), std::string::npos);
}

}  // namespace
}  // namespace pb
