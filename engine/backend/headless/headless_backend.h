#pragma once
#include "engine/core/engine.h"

namespace pb {

// No window, no sound: the frame loop runs on a fixed step and platform
// services are the recording stand-ins.
class HeadlessBackend : public Backend {
 public:
  void PollInput(Engine& engine) override;
  void Render(Engine&) override { ++framesRendered_; }
  int64_t framesRendered() const { return framesRendered_; }

 private:
  int64_t framesRendered_ = 0;
};

}  // namespace pb
