/*
 * Declares the callbacks through which the actors report touches and finds without knowing the
 * concrete class that listens. A present reports to the gifts manager, which in turn reports the
 * find to its own subscriber.
 */
#pragma once
// What Santa's meadow's actors tell the level's manager.

namespace pb {

// The callbacks take these types by reference only, so declarations are enough and the header
// needs no includes.
class DragAndPressGestureRecognizer;
class GameObject;
class Level13Gift;

class ILevel13DadiziSubscriber {
 public:
  virtual ~ILevel13DadiziSubscriber() = default;
  virtual void Level13DadiziHatWasPressed(GameObject& dadizi) = 0;
  virtual void Level13DadiziWasPressed(GameObject& dadizi) = 0;
};

class ILevel13SantaSubscriber {
 public:
  virtual ~ILevel13SantaSubscriber() = default;
  virtual void Level13SantaBagWasPressed(GameObject& santa) = 0;
  virtual void Level13SantaWasPressed(GameObject& santa) = 0;
  virtual void Level13SantaStartedTrackingTouch(DragAndPressGestureRecognizer& gestureRecognizer,
                                                GameObject& santa) = 0;
  virtual void Level13SantaDragMoved(DragAndPressGestureRecognizer& gestureRecognizer,
                                     GameObject& santa) = 0;
  virtual void Level13SantaDragEnded(DragAndPressGestureRecognizer& gestureRecognizer,
                                     GameObject& santa) = 0;
};

class ILevel13GiftsManagerSubscriber {
 public:
  virtual ~ILevel13GiftsManagerSubscriber() = default;
  virtual void Level13GiftsManagerDadizisGiftWasFound() = 0;
};

class ILevel13GiftSubscriber {
 public:
  virtual ~ILevel13GiftSubscriber() = default;
  // Has to come before the matching end call, which relies on the rank noted here.
  virtual void TrackingTouchStartedForGift(Level13Gift& trackedGift) = 0;
  // Sent for a tap as well as for a finished drag. After a drag it arrives before the present is
  // either left in its new place or sent back.
  virtual void TrackingTouchEndedForGift(Level13Gift& trackedGift) = 0;
};

}  // namespace pb
