#pragma once
// What the broom level's actors tell the level's manager.

namespace pb {

class ILevel9DadiziSubscriber {
 public:
  virtual ~ILevel9DadiziSubscriber() = default;
  virtual void Level9DadiziWasPressed() = 0;
};

class Level9BroomSubscriber {
 public:
  virtual ~Level9BroomSubscriber() = default;
  virtual void Level9BroomWasPressed() = 0;
};

}  // namespace pb
