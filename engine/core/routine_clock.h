#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
  // Built only when an error line needs it.
  using Describer = std::function<std::string()>;
  static std::string Context() { return context_ ? context_() : std::string("?"); }
  static Describer SetContext(Describer context) {
    return std::exchange(context_, std::move(context));
  }

 private:
  static inline double now_ = 0;
  static inline int64_t frame_ = 0;
  static inline Describer context_;
};

}  // namespace pb
