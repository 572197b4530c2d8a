#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_clock.h"

namespace pb {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("Exception in routine " + RoutineClock::Context() + ": " + what);
}

void Routine::Begin() {
  if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Tick(double now, int64_t frame) {
  if (done()) return false;
  Handle leaf = handle_;
  while (leaf.promise().child) leaf = leaf.promise().child;
  auto& p = leaf.promise();
  if (frame < p.minFrame) return true;
  switch (p.waitKind) {
    case WaitKind::Seconds:
      // A little slack so that sums of fixed steps meet round waits.
      if (now + 1e-6 < p.resumeAt) return true;
      break;
    case WaitKind::Predicate:
      if (p.predicate && !p.predicate()) return true;
      break;
    case WaitKind::Frame:
    case WaitKind::None:
      break;
  }
  p.waitKind = WaitKind::None;
  p.predicate = nullptr;
  leaf.resume();
  return !done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.child = {};
  p.waitKind = Routine::WaitKind::Seconds;
  p.resumeAt = RoutineClock::Now() + double(seconds);
  p.minFrame = RoutineClock::Frame() + 1;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.child = {};
  p.waitKind = Routine::WaitKind::Frame;
  p.minFrame = RoutineClock::Frame() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.child = {};
  p.waitKind = Routine::WaitKind::Predicate;
  p.predicate = predicate;
  p.minFrame = RoutineClock::Frame() + 1;
}

}  // namespace pb
