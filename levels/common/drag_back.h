#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;
class Renderer;

// A draggable actor that returns to its place: it remembers where it stood
// when the finger came down, stops its own tweens and draws above the scene
// while dragged, follows the finger's travel, and when let go flies back at
// `speed` with linear easing; the flight's completion, by name on the actor,
// calls RestoreSorting.
//
//   _dragBack = DragBack(*gameObject(), {.speed = 2500, .draggedSortingOrder = 90,
//                                        .completionMethod = "OnMovedBack"});
//   void TouchBegan(...)    { _dragBack.FingerDown(); }
//   void DragStarted(...)   { _dragBack.DragStarted(); }
//   void Dragged(travel)    { _dragBack.Follow(travel); }
//   void Released(...)      { _dragBack.FlyBack(); }
//   void OnMovedBack()      { _dragBack.RestoreSorting(); }  // registered by name
class DragBack {
 public:
  struct Settings {
    float speed = 2000;
    int draggedSortingOrder = 100;
    std::string completionMethod{};
  };
  static constexpr float kFlightDelay = 0.0001f;
  static constexpr const char* kFlightTweenName = "DragBack";

  DragBack() = default;
  // Raises the actor's own renderer and those given.
  DragBack(GameObject& actor, Settings settings, std::vector<Ref<Renderer>> renderers = {});

  // Pins the place it flies back to: from now on a finger coming down while
  // it is away (mid-flight) no longer makes that spot its home.
  void SetHome(Vector3 home);
  void FingerDown();
  void DragStarted();
  void Follow(Vector2 travel);
  void FlyBack();
  void RestoreSorting();

  Vector3 home() const { return _home; }
  bool isRaised() const { return !_restingOrders.empty(); }

 private:
  Ref<GameObject> _actor;
  Settings _settings;
  std::vector<Ref<Renderer>> _renderers;
  std::vector<int> _restingOrders;
  Vector3 _home;
  Vector3 _dragStart;
  bool _homePinned = false;
};

}  // namespace pb
