/*
 * Declares three single-method listener interfaces; each call passes the tapped prop itself, so
 * the listener can read its state.
 */
#pragma once
// What the colouring props tell the level's manager, one call each.

namespace pb {

// The prop headers include this one, so including them here would form a cycle; references need
// only the names.
class Level14ColourBucket;
class Level14ColoredObjectPart;
class Level14CookieButton;

class Level14ColourBucketSubscriber {
 public:
  virtual ~Level14ColourBucketSubscriber() = default;
  virtual void Level14ColourBucketWasChosen(Level14ColourBucket& sender) = 0;
};

class Level14ColoredObjectPartSubscriber {
 public:
  virtual ~Level14ColoredObjectPartSubscriber() = default;
  virtual void Level14ColoredObjectPartWasPressed(Level14ColoredObjectPart& sender) = 0;
};

class Level14CookieButtonSubscriber {
 public:
  virtual ~Level14CookieButtonSubscriber() = default;
  virtual void Level14CookieButtonWasPressed(Level14CookieButton& sender) = 0;
};

}  // namespace pb
