#pragma once
// What the clock level's actors report to the scene manager. The actors hold
// the manager through weak handles of these interfaces.

namespace pb {

class GameObject;

// Dadizi: a tap on her, with her object.
class ILevel5DadiziSubscriber {
 public:
  virtual ~ILevel5DadiziSubscriber() = default;
  virtual void Level5DadiziWasPressed(GameObject& dadizi) = 0;
};

// A draggable number, with its object: a finger took it, or let it go over
// its own place, inside the clock face elsewhere, or anywhere else (also
// after a plain tap).
class ILevel5DraggableNumberSubscriber {
 public:
  virtual ~ILevel5DraggableNumberSubscriber() = default;
  virtual void DraggableNumberWasPicked(GameObject& number) = 0;
  virtual void DraggableNumberWasDroppedOnCorrectTarget(GameObject& number) = 0;
  virtual void DraggableNumberWasDroppedOnWrongTarget(GameObject& number) = 0;
  virtual void DraggableNumberWasDropped(GameObject& number) = 0;
};

}  // namespace pb
