/*
 * Turns the callbacks of the recognizers into a list of strings, so that a test can compare a
 * whole sequence in one step. The callbacks all end in Note, which adds the call and its target in
 * order of arrival. Drag-and-press moves also store their step, which can only be read while the
 * callback runs.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/press_and_swipe_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/swipe_gesture_recognizer.h"

namespace pb::test {

// The receiver of every recognizer's results; writes each call as
// "Call@Target" ("@stranger" when the target is not the recognizer's object).
class GestureRecorder : public Component,
                        public IPressSubscriber,
                        public IPressAndSwipeSubscriber,
                        public ISwipeSubscriber,
                        public IDragSubscriber,
                        public IDragAndPressSubscriber {
  PB_COMPONENT(GestureRecorder, Component)
 public:
  // Nothing here clears the list, so it covers all touches since the recorder was made.
  std::vector<std::string> calls;
  // Drag-and-press: the travel since the previous move, seen in DragMoved.
  std::vector<Vector3> stepsSeen;

  // The overloads differ only in the recognizer type, and several write the same word, so an entry
  // doesn't tell which kind of recognizer sent it.
  void PressWasRecognized(PressGestureRecognizer& r, GameObject& t) override {
    Note("Press", r, t);
  }
  void PressWasRecognized(PressAndSwipeGestureRecognizer& r, GameObject& t) override {
    Note("Press", r, t);
  }
  void SwipeWasRecognized(PressAndSwipeGestureRecognizer& r, GameObject& t) override {
    Note("Swipe", r, t);
  }
  void SwipeWasRecognized(SwipeGestureRecognizer& r, GameObject& t) override {
    Note("Swipe", r, t);
  }
  void DraggedObjectWasTouched(DragGestureRecognizer& r, GameObject& t) override {
    Note("Touched", r, t);
  }
  void DragBegan(DragGestureRecognizer& r, GameObject& t) override { Note("DragBegan", r, t); }
  void DragMoved(DragGestureRecognizer& r, GameObject& t) override { Note("DragMoved", r, t); }
  void DragEnded(DragGestureRecognizer& r, GameObject& t) override { Note("DragEnded", r, t); }
  void TrackingTouchStarted(DragAndPressGestureRecognizer& r, GameObject& t) override {
    Note("Tracking", r, t);
  }
  void DragStarted(DragAndPressGestureRecognizer& r, GameObject& t) override {
    Note("DragStarted", r, t);
  }
  void DragMoved(DragAndPressGestureRecognizer& r, GameObject& t) override {
    // During the callback the previous point is still that of the last move: (110, 54) less (103,
    // 50) gives (7, 4). Afterwards both would be equal.
    stepsSeen.push_back(r.currentTouchPoint() - r.previousTouchPoint());
    Note("DragMoved", r, t);
  }
  void DragEnded(DragAndPressGestureRecognizer& r, GameObject& t) override {
    Note("DragEnded", r, t);
  }
  void PressFailed(DragAndPressGestureRecognizer& r, GameObject& t) override {
    Note("PressFailed", r, t);
  }
  void PressWasRecognized(DragAndPressGestureRecognizer& r, GameObject& t) override {
    Note("Press", r, t);
  }

 private:
  void Note(const std::string& what, Component& r, GameObject& t) {
    // Compares addresses and not names, so another object that is also called Item still shows up
    // as a stranger.
    calls.push_back(&t == r.gameObject() ? what + "@" + t.name : what + "@stranger");
  }
};

}  // namespace pb::test
