#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace pb {

// A step routine: a C++20 coroutine owned by a component and resumed by the
// engine once per frame when what it waits for has come.
//
//   Routine Walk() {
//     co_await wait(0.5f);
//     co_await until([this] { return done_; });
//     co_await OtherStep();  // resumes when OtherStep ends
//   }
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frame, Predicate };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double resumeAt = 0;   // game time, for Seconds
    int64_t minFrame = 0;  // never resumed before this frame
    std::function<bool()> predicate;
    Handle child;  // the routine this one awaits, if any
    std::coroutine_handle<> parent;
    bool failed = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto parent = h.promise().parent;
        return parent ? parent : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine starts it at once; the caller resumes when it ends.
  struct Awaiter {
    Handle child;
    Handle parent = {};
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
      parent = caller;
      caller.promise().child = child;
      caller.promise().waitKind = WaitKind::None;
      child.promise().parent = caller;
      return child;
    }
    void await_resume() const noexcept {
      if (parent) parent.promise().child = {};
    }
  };
  Awaiter operator co_await() const& noexcept { return {handle_}; }

  // Resumes whatever the chain is waiting on, if its time has come.
  // Returns false once the routine has ended.
  bool Tick(double now, int64_t frame);
  // Runs the routine up to its first wait.
  void Begin();

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. Every wait yields at least one frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil until(std::function<bool()> predicate) { return {std::move(predicate)}; }
inline WaitUntil waitWhile(std::function<bool()> predicate) {
  return {[p = std::move(predicate)] { return !p(); }};
}

}  // namespace pb
