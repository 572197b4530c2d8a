#pragma once

namespace pb {

class Level4CloudScript;

// The holder of the drifting clouds: a cloud was grabbed or let go.
class ICloudDragSubscriber {
 public:
  virtual ~ICloudDragSubscriber() = default;
  virtual void CloudDragDidStart(Level4CloudScript& cloud) = 0;
  virtual void CloudDragDidFinish(Level4CloudScript& cloud) = 0;
};

}  // namespace pb
