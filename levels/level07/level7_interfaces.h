/*
 * Callback interfaces that let the level's fields, symbols and figures report what happened
 * without knowing the class that listens.
 */
#pragma once
// What the alien-language level's actors tell its manager.

namespace pb {

class GameObject;
class Level7MachineInput;
class Level7Target;

// A word field was tapped into, before it takes the keyboard.
class ILevel7InputFieldSubscriber {
 public:
  virtual ~ILevel7InputFieldSubscriber() = default;
  virtual void Level7InputFieldWasSelected() = 0;
};

// The manager lifts the word holder when editing starts and lowers it when editing ends, so a
// start needs a matching end.
class ILevel7TargetSubscriber {
 public:
  virtual ~ILevel7TargetSubscriber() = default;
  virtual void Level7TargetCorrectWordWasTyped(Level7Target& target) = 0;
  virtual void Level7TargetWrongWordWasTyped(Level7Target& target) = 0;
  virtual void Level7TargetInputFieldStartedEditing(Level7Target& target) = 0;
  virtual void Level7TargetInputFieldEndedEditing(Level7Target& target) = 0;
};

// A machine word sends its verdict before the ended report. A blank edit sends only the ended
// report, and an edit of a word already locked sends nothing.
class ILevel7MachineInputSubscriber {
 public:
  virtual ~ILevel7MachineInputSubscriber() = default;
  virtual void Level7MachineInputCorrectWordWasTyped(Level7MachineInput& input) = 0;
  virtual void Level7MachineInputWrongWordWasTyped(Level7MachineInput& input) = 0;
  virtual void Level7MachineInputFieldStartedEditing(Level7MachineInput& input) = 0;
  virtual void Level7MachineInputFieldEndedEditing(Level7MachineInput& input) = 0;
};

// A symbol or the key let go: on its target or elsewhere.
class ILevel7DraggableObjectSubscriber {
 public:
  virtual ~ILevel7DraggableObjectSubscriber() = default;
  virtual void DraggableObjectWasDroppedOnCorrectTarget(GameObject& object) = 0;
  virtual void DraggableObjectWasDropped(GameObject& object) = 0;
};

// The manager enlarges the bag at the start and, at the finish, either puts the microscope in it
// or shrinks it again.
class ILevel7MicroscopeSubscriber {
 public:
  virtual ~ILevel7MicroscopeSubscriber() = default;
  virtual void Level7MicroscopeDraggingDidStart(GameObject& microscope) = 0;
  virtual void Level7MicroscopeDraggingDidFinish(GameObject& microscope) = 0;
};

// The manager records the press in every phase but calls for a reaction only after phase 1.
class ILevel7DadiziSubscriber {
 public:
  virtual ~ILevel7DadiziSubscriber() = default;
  virtual void Level7DadiziWasPressed(GameObject& dadizi) = 0;
};

// The manager only sets a flag on this report.
class ILevel7UfoSubscriber {
 public:
  virtual ~ILevel7UfoSubscriber() = default;
  virtual void Level7UfoWasPressed(GameObject& ufo) = 0;
};

}  // namespace pb
