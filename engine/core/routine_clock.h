#pragma once
#include <cstdint>
#include <string>

namespace pb {

// The clock the waits of step routines read, set by the engine each frame,
// and the name of the routine being resumed (for error lines).
struct RoutineClock {
  static double Now() { return now_; }
  static int64_t Frame() { return frame_; }
  static void Set(double now, int64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  static const std::string& Context() { return context_; }
  static void SetContext(std::string context) { context_ = std::move(context); }

 private:
  static inline double now_ = 0;
  static inline int64_t frame_ = 0;
  static inline std::string context_;
};

}  // namespace pb
