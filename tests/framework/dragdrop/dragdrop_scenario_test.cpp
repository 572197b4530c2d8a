/*
 * Plays a scripted drag and drop session through the runner, from loading a registered scene to
 * reading its event log. A small scene holds one basket and two fruits, and a reporter on each
 * fruit turns the end of a drag into named events. The script waits for those events, so it moves
 * on when a drop or a flight is over and not after a guessed delay. Afterwards the test checks
 * final positions, the lock, and the time between two logged events.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/runner/runner.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "framework/input/touch_dispatcher.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

// Tells the runner how drops end: "dropped" for a right drop, "missed" for
// one off target and "home" when the flight back ends (the move tween calls
// "ReturnToInitialSortOrder" on the item's object).
class DropReporter : public DraggedBehaviour, public IDraggableItemSubscriber {
  PB_COMPONENT(DropReporter, DraggedBehaviour)
 public:
  static void Describe(ClassBuilder<DropReporter>& c) {
    // Registers CameHome under the name the tween calls, so the end of the flight reaches this
    // component by name and not through a DraggedBehaviour hook.
    c.method("ReturnToInitialSortOrder", &DropReporter::CameHome);
  }
  void OnDragEndedNotOnTarget() override { Emit("missed"); }
  // Arrives through the item's eventsDelegate, while OnDragEndedNotOnTarget arrives because this
  // is a reaction on the fruit. The reporter needs both connections to tell a right drop from a
  // miss.
  void DraggableItemWasDroppedOnCorrectSpot(Draggable::DraggableItem& item) override {
    Events::Emit("dropped", {{"item", item.gameObject()->name}});
  }
  void CameHome() { Emit("home"); }

 private:
  void Emit(const char* event) { Events::Emit(event, {{"item", gameObject()->name}}); }
};

void AddFruit(Engine& e, DragManager* manager, const char* name, Vector2 at) {
  GameObject* fruit = e.CreateObject(name);
  // Without this tag the manager never picks the item, even if it is in its list.
  fruit->tag = "Draggable";
  fruit->transform().SetPosition({at.x, at.y, 0});
  fruit->AddComponent<BoxCollider2D>()->size = {120, 120};
  fruit->AddComponent<SpriteRenderer>()->sortingOrder = 3;
  fruit->AddComponent<MoveAroundBehaviour>();
  auto* reporter = fruit->AddComponent<DropReporter>();
  auto* item = fruit->AddComponent<Draggable::DraggableItem>();
  item->canBeDroppedOnTypes = {"Basket"};
  item->isFollowableByCamera = false;
  // The reporter sits on the fruit itself, so the events carry the same item name whichever route
  // they take.
  item->eventsDelegate = reporter;
  manager->items.emplace_back(item);
}

void RegisterFixture() {
  SceneRegistry::RegisterScene("DragDropFixture", [](Engine& e) {
    test::AddMainCamera(e);
    e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
    auto* manager = e.CreateObject("DragManager")->AddComponent<DragManager>();
    manager->SetIsEnabled(true);
    GameObject* basket = e.CreateObject("Basket");
    basket->transform().SetPosition({400, 0, 0});
    // Covers x from 250 to 550 and y from -150 to 150, which leaves the Pear's release point at
    // (-100, 300) well outside.
    basket->AddComponent<BoxCollider2D>()->size = {300, 300};
    basket->AddComponent<Draggable::DropTarget>()->targetName = "Basket";
    AddFruit(e, manager, "Apple", {-400, 0});
    AddFruit(e, manager, "Pear", {-400, -400});
  });
}

// Gives the time of the first event with this name and item, or -1 if there is none, so a test can
// also check that something did not happen. The value is read as a string after the key has
// matched "item"; a field of that name with another type would throw.
double TimeOf(const runner::EventLog& log, const std::string& event, const std::string& item) {
  for (const auto& e : log.events()) {
    if (e.event != event) continue;
    for (const auto& f : e.fields)
      if (f.key == "item" && std::get<std::string>(f.value) == item) return e.t;
  }
  return -1;
}

TEST(DragDropScenarioTest, DragsOntoTheBasketAndOffItFlyingHome) {
  RegisterFixture();
  // The process id keeps test processes that run at the same time from sharing one script.
  const std::string path =
      ::testing::TempDir() + "dragdrop_scenario_" + std::to_string(::getpid()) + ".script";
  // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
  // and closed before the runner opens it.
  std::ofstream(path) << "drag Apple to Basket over 0.5\n"
                         "until dropped:Apple timeout 1\n"
                         "drag Pear to -100,300 over 0.5\n"
                         "until missed:Pear timeout 1\n"
                         "until home:Pear timeout 1\n"
                         "wait 0.2\n";
  std::ostringstream events, errors;
  runner::Runner runner(&events, errors);
  runner::Options options;
  options.scene = "DragDropFixture";
  options.scriptFile = path;
  const int code = runner.Run(options);
  // Removed before the first assertion, so a failed run leaves no script behind.
  std::remove(path.c_str());
  ASSERT_EQ(code, runner::kOk) << errors.str() << events.str();

  Engine& e = runner.engine();
  EXPECT_EQ(e.Find("Apple")->transform().position(), (Vector3{400, 0, 0}));
  EXPECT_TRUE(e.Find("Apple")->GetComponent<Draggable::DraggableItem>()->IsLocked());
  EXPECT_EQ(e.Find("Pear")->transform().position(), (Vector3{-400, -400, 0}));
  // A right drop must not be reported as a miss as well.
  EXPECT_EQ(TimeOf(runner.log(), "missed", "Apple"), -1);
  const double flight =
      TimeOf(runner.log(), "home", "Pear") - TimeOf(runner.log(), "missed", "Pear");
  // The flight home takes half a second; the tolerance is one and a half steps of 1/60 s, since
  // events fall on steps.
  EXPECT_NEAR(flight, 0.5, 1.5 / 60);
}

}  // namespace
}  // namespace pb
