#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/easing.h"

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
  static constexpr float kFlightDelay = 0.0001f;
  static constexpr const char* kFlightTweenName = "DragBack";
  struct Settings {
    float speed = 2000;
    int draggedSortingOrder = 100;
    std::string completionMethod{};
    // Also raised to this layer while dragged, when set.
    std::string draggedSortingLayer{};
    Ease ease = Ease::Linear;
    std::string flightName = kFlightTweenName;
    // Only the flight home is stopped when the drag starts, not the actor's
    // other tweens.
    bool stopOnlyFlight = false;
  };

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
  std::vector<std::string> _restingLayers;
  Vector3 _home;
  Vector3 _dragStart;
  bool _homePinned = false;
};

}  // namespace pb
