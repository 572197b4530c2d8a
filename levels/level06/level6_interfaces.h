#pragma once
// What the actors of the highway scene report to its manager. The actors hold
// the manager through weak handles of these interfaces, so they never reach a
// manager that is gone.

namespace pb {

class GameObject;

// Dadizi standing by the road: a tap on her.
class ILevel6DadiziSubscriber {
 public:
  virtual ~ILevel6DadiziSubscriber() = default;
  virtual void Level6DadiziWasPressed(GameObject& dadizi) = 0;
};

// The worm beside her: a tap on it.
class ILevel6WormSubscriber {
 public:
  virtual ~ILevel6WormSubscriber() = default;
  virtual void Level6WormWasPressed(GameObject& worm) = 0;
};

// The mailman on his bicycle: a tap on him.
class ILevel6MailmanSubscriber {
 public:
  virtual ~ILevel6MailmanSubscriber() = default;
  virtual void Level6MailmanWasPressed() = 0;
};

// Dadizi's letter: the finger came down on it, let go of it, and the letter
// is back in the basket after a missed drop.
class ILevel6EnvelopeDadiziSubscriber {
 public:
  virtual ~ILevel6EnvelopeDadiziSubscriber() = default;
  virtual void Level6EnvelopeDadiziDraggingDidStart(GameObject& envelope) = 0;
  virtual void Level6EnvelopeDadiziDraggingDidFinish(GameObject& envelope) = 0;
  virtual void Level6EnvelopeDadiziDidMoveToTargetBone(GameObject& envelope) = 0;
};

}  // namespace pb
