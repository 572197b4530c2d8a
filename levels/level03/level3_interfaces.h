#pragma once
// What the night sky's actors report to the scene manager of the reading
// room, which also runs the sky. The actors hold the manager through weak
// handles of these interfaces.

namespace pb {

class Level4RandomObject;

// Dadizi: a tap (after her song) and a quick swipe.
class ILevel4DadiziSubscriber {
 public:
  virtual ~ILevel4DadiziSubscriber() = default;
  virtual void Level4DadiziWasPressed() = 0;
  virtual void Level4DadiziWasSwiped() = 0;
};

// A flying object: a drag on it began (its flight must stop) or ended (it
// flies on from where it was let go).
class ILevel4RandomObjectSubscriber {
 public:
  virtual ~ILevel4RandomObjectSubscriber() = default;
  virtual void RandomObjectDraggingDidStart(Level4RandomObject& randomObject) = 0;
  virtual void RandomObjectDraggingDidFinish(Level4RandomObject& randomObject) = 0;
};

}  // namespace pb
