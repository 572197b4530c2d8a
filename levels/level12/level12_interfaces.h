/*
 * One-way callbacks that carry no data: Level12Manager implements all three and sets itself as
 * each actor's eventsDelegate, which the actors test for null before calling, so they also work
 * without a listener.
 */
#pragma once
// What the fireworks square's actors tell the level's manager.

namespace pb {

class ILevel12DadiziSubscriber {
 public:
  virtual ~ILevel12DadiziSubscriber() = default;
  virtual void Level12DadiziWasPressed() = 0;
  virtual void Level12DadiziWasSwiped() = 0;
};

class ILevel12BirdSubscriber {
 public:
  virtual ~ILevel12BirdSubscriber() = default;
  virtual void Level12BirdWasPressed() = 0;
  virtual void Level12BirdWasSwiped() = 0;
};

class ILevel12FireworksSubscriber {
 public:
  virtual ~ILevel12FireworksSubscriber() = default;
  virtual void Level12FireworksUserDidDrawWithFireworks() = 0;
};

}  // namespace pb
