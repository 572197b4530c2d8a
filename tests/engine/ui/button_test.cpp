/*
 * Drives a Button with simulated touches and checks which bound methods run and with what
 * arguments. The fixture places the button around (300, 0) and binds nothing; each test pushes its
 * own entries to onClick, taps, and compares what the menu has noted. Touches that must not click
 * are tested by expecting that list to stay empty.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace pb {
namespace {

// Each method leaves a string with its argument in one shared list, so a single comparison covers
// method, value and order.
class LevelMenu : public Component {
  PB_COMPONENT(LevelMenu, Component)
 public:
  static void Describe(ClassBuilder<LevelMenu>& c) {
    c.method("ToggleLanguage", &LevelMenu::ToggleLanguage)
        .method("LevelButtonWasPressed", &LevelMenu::LevelButtonWasPressed)
        .method("HideSettings", &LevelMenu::HideSettings);
  }
  void ToggleLanguage(int index) { calls.push_back("lang " + std::to_string(index)); }
  void LevelButtonWasPressed(GameObject* sender) { calls.push_back("level " + sender->name); }
  void HideSettings() { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

class ButtonTest : public test::UiFixture {
 protected:
  ButtonTest() {
    // The menu sits on an object of its own, so switching the button's object off does not switch
    // off the receiver too.
    menu = engine.CreateObject("Settings")->AddComponent<LevelMenu>();
    canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("LangBg", canvas->gameObject(), {300, 0}, {200, 100});
    button = image->gameObject()->AddComponent<Button>();
  }
  LevelMenu* menu;
  Canvas* canvas;
  Button* button;
};

TEST_F(ButtonTest, TapCallsTheBoundMethodsByNameWithTheirTypedArguments) {
  button->onClick.push_back({menu->gameObject(), "ToggleLanguage", 1});
  button->onClick.push_back({menu->gameObject(), "LevelButtonWasPressed", button->gameObject()});
  int listened = 0;
  button->AddListener([&] { ++listened; });
  Tap({300, 0});
  // The 1 arrives as an int and the object as a GameObject*, whose name is that of the button's
  // image, LangBg.
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"lang 1", "level LangBg"}));
  EXPECT_EQ(listened, 1);
}

TEST_F(ButtonTest, NoClickWhenTheTouchEndsElsewhereOrTheButtonIsOff) {
  button->onClick.push_back({menu->gameObject(), "HideSettings", {}});
  Tap({300, 0}, {-500, 0});  // slid off
  button->interactable = false;
  Tap({300, 0});
  // Restored before the object is made inactive, so only one cause at a time holds the click back.
  button->interactable = true;
  button->gameObject()->SetActive(false);
  Tap({300, 0});
  EXPECT_TRUE(menu->calls.empty());

  button->gameObject()->SetActive(true);
  // Fed by hand because this touch ends in a cancel; the step in between lets the press be handled
  // first.
  engine.input().FeedTouchBegan(1, Screen({300, 0}));
  engine.Step(Engine::kFixedStep);
  engine.input().FeedTouchCancelled(1);  // a lost focus
  engine.Step(Engine::kFixedStep);
  EXPECT_TRUE(menu->calls.empty());
  // A whole tap must click again, which shows that the cancelled touch left nothing stuck and that
  // the binding worked all along.
  Tap({300, 0});
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"hide"}));
}

TEST_F(ButtonTest, OnlyTheTopmostTargetGetsTheTouch) {
  button->onClick.push_back({menu->gameObject(), "HideSettings", {}});
  // A full-screen blocker drawn above swallows it; without raycast target it does not.
  Canvas* over = MakeCanvas("Over", 1);
  auto* blocker = MakeImage("Backdrop", over->gameObject(), {0, 0}, {2048, 1536});
  Tap({300, 0});
  EXPECT_TRUE(menu->calls.empty());
  blocker->raycastTarget = false;
  Tap({300, 0});
  EXPECT_EQ(menu->calls.size(), 1u);
}

TEST_F(ButtonTest, MissingTargetOrReceiverIsLoggedAndTheRestStillRun) {
  test::LogCapture log;
  auto* doomed = engine.CreateObject("Doomed");
  button->onClick.push_back({doomed, "HideSettings", {}});
  button->onClick.push_back({menu->gameObject(), "NoSuchMethod", {}});
  // The good entry comes last, so it runs only if the two failures before it do not stop the loop.
  button->onClick.push_back({menu->gameObject(), "HideSettings", {}});
  engine.Destroy(doomed);
  engine.Step(Engine::kFixedStep);
  Tap({300, 0});
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"hide"}));
  EXPECT_TRUE(log.Contains("HideSettings"));
  EXPECT_TRUE(log.Contains("NoSuchMethod"));
}

TEST_F(ButtonTest, ButtonsOnTheParentReceiveTouchesOnTheirChildGraphics) {
  button->onClick.push_back({menu->gameObject(), "HideSettings", {}});
  // The label is a raycast target by default and covers the tapped point, so the button is reached
  // only through its child.
  MakeImage("Label", button->gameObject(), {0, 0}, {50, 50});
  Tap({300, 0});
  EXPECT_EQ(menu->calls.size(), 1u);
}

}  // namespace
}  // namespace pb
