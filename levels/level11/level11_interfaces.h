/*
 * A press on a stone or an item travels in two steps, first from the object to the field and then
 * from the field to the manager, while Dadizi reports to the manager directly.
 */
#pragma once
// What the stone battle's actors tell the field and the level's manager.

namespace pb {

// The senders are passed by reference, so these names spare the header the actors' includes.
class Level11Stone;
class Level11Item;
class Level11Dadizi;

class ILevel11StoneSubscriber {
 public:
  virtual ~ILevel11StoneSubscriber() = default;
  virtual void Level11StoneWasPressed(Level11Stone& sender) = 0;
};

class ILevel11ItemSubscriber {
 public:
  virtual ~ILevel11ItemSubscriber() = default;
  virtual void Level11ItemWasPressed(Level11Item& sender) = 0;
};

class ILevel11StonesSubscriber {
 public:
  virtual ~ILevel11StonesSubscriber() = default;
  virtual void Level11StonesStoneWasPressed(Level11Stone& stone) = 0;
  virtual void Level11StonesItemWasPressed(Level11Item& item) = 0;
};

class ILevel11DadiziSubscriber {
 public:
  virtual ~ILevel11DadiziSubscriber() = default;
  virtual void Level11DadiziWasPressed(Level11Dadizi& sender) = 0;
};

}  // namespace pb
