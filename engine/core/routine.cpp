#include "engine/core/routine.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/routine_clock.h"

namespace pb {
namespace detail {

void RoutineFrame::SetWait(WaitKind kind) {
  child = nullptr;
  waitKind = kind;
  predicate = nullptr;
  minFrame = RoutineClock::Frame() + 1;
}

// The error travels up to the routine the engine runs, which logs it.
void RoutineFrame::Fail() {
  error = std::current_exception();
  if (!parent) LogCaughtException("routine " + RoutineClock::Context());
}

}  // namespace detail

void Routine::Begin() {
  if (valid() && !done()) handle().resume();
}

bool Routine::Tick(double now, int64_t frame) {
  using WaitKind = detail::RoutineFrame::WaitKind;
  if (done()) return false;
  detail::RoutineFrame* root = this->frame();
  detail::RoutineFrame* leaf = root;
  for (;;) {
    if (leaf->OwnerIsGone()) {
      if (leaf == root) return false;
      Log::Warning("A routine awaited by " + RoutineClock::Context() + " ended with " +
                   (leaf->endedWith.empty() ? std::string("its component") : leaf->endedWith) +
                   "; the awaiting routine goes on.");
      // The awaited routine ends with its owner; its caller goes on, and
      // its frame is freed as the caller's await completes.
      leaf->parent->self.resume();
      return !done();
    }
    if (!leaf->child) break;
    leaf = leaf->child;
  }
  auto& p = *leaf;
  if (frame < p.minFrame) return true;
  switch (p.waitKind) {
    case WaitKind::Seconds:
      // A little slack so that sums of fixed steps meet round waits.
      if (now + 1e-6 < p.resumeAt) return true;
      break;
    case WaitKind::Predicate:
      if (p.predicate && !p.predicate()) return true;
      break;
    case WaitKind::Poll:
      if (now + 1e-6 < p.resumeAt) return true;
      if (p.predicate && !p.predicate()) {
        p.resumeAt = now + double(p.interval);
        p.minFrame = frame + 1;
        return true;
      }
      // Met: one more frame.
      p.SetWait(WaitKind::Frame);
      return true;
    case WaitKind::Frame:
    case WaitKind::None:
      break;
  }
  p.waitKind = WaitKind::None;
  p.predicate = nullptr;
  leaf->self.resume();
  return !done();
}

void WaitSeconds::Suspend(detail::RoutineFrame& f) const {
  f.SetWait(detail::RoutineFrame::WaitKind::Seconds);
  f.resumeAt = RoutineClock::Now() + double(seconds);
}

void WaitNextFrame::Suspend(detail::RoutineFrame& f) const {
  f.SetWait(detail::RoutineFrame::WaitKind::Frame);
}

void WaitUntil::Suspend(detail::RoutineFrame& f) const {
  f.SetWait(detail::RoutineFrame::WaitKind::Predicate);
  f.predicate = predicate;
}

void PollUntil::Suspend(detail::RoutineFrame& f) const {
  if (predicate && predicate()) {
    f.SetWait(detail::RoutineFrame::WaitKind::Frame);
    return;
  }
  f.SetWait(detail::RoutineFrame::WaitKind::Poll);
  f.predicate = predicate;
  f.interval = interval;
  f.resumeAt = RoutineClock::Now() + double(interval);
}

}  // namespace pb
