/*
 * Declares the callbacks by which a tapped or finished actor reports to its listener, passing
 * itself along so that one listener can serve many actors. The actor classes are just
 * forward-declared, so a listener can implement an interface without including the actors'
 * headers.
 */
#pragma once
// What the lens search's actors tell the level's manager and each other.

namespace pb {

class Level10BagObject;
class Level10SkyObject;
class Level10SkyObjectPressHandler;

class Level10SkyObjectSubscriber {
 public:
  virtual ~Level10SkyObjectSubscriber() = default;
  virtual void Level10SkyObjectWasPressed(Level10SkyObject& sender) = 0;
  virtual void Level10SkyObjectSpecialActionEnded(Level10SkyObject& sender) = 0;
};

class Level10SkyObjectPressHandlerSubscriber {
 public:
  virtual ~Level10SkyObjectPressHandlerSubscriber() = default;
  virtual void Level10SkyObjectPressHandlerSpecialActionEnded(
      Level10SkyObjectPressHandler& handler) = 0;
};

class Level10BagObjectSubscriber {
 public:
  virtual ~Level10BagObjectSubscriber() = default;
  virtual void Level10BagObjectWasPressed(Level10BagObject& sender) = 0;
};

}  // namespace pb
