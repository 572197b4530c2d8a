#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace pb {

class Component;

// Step routines: C++20 coroutines owned by a component and resumed by the
// engine once per frame when what they wait for has come.
//
//   Routine Walk() {
//     co_await wait(0.5f);                          // game seconds
//     co_await until([this] { return done_; });     // looked at every frame
//     co_await pollUntil([this] { return done_; }, 1.0f / 30);
//                                                   // at once, then every 1/30 s;
//                                                   // resumes a frame after it holds
//     co_await OtherStep();                         // resumes when OtherStep ends
//     float t = co_await FlightTime();              // a Task<float> ends with a value
//   }
//
// Rules:
// - Routines take their arguments by value: they start suspended, so a
//   reference parameter may name a temporary that is gone by the first line.
//   Routines registered by name are checked for this at compile time.
// - `Routine` ends with nothing; `Task<T>` ends with `co_return value;` and
//   is awaited for it. Both start when awaited and run up to their first wait.
// - A member routine of a component belongs to that component. Awaited from
//   another component's routine, it still ends when its own component is
//   deactivated or destroyed; the awaiting routine then resumes as if it had
//   ended (a `Task<T>` gives `T{}`), and the engine logs a line.
// - A routine that fails (throws) fails the routine awaiting it, up to the
//   one the engine runs, which ends; the error is logged once, there. A
//   wait's predicate that throws ends the whole chain, with a line.

namespace detail {

// What every routine frame keeps: its wait, its place in an await chain and
// the component it belongs to.
struct RoutineFrame {
  enum class WaitKind { None, Seconds, Frame, Predicate, Poll };

  WaitKind waitKind = WaitKind::None;
  double resumeAt = 0;   // game time, for Seconds and Poll
  int64_t minFrame = 0;  // never resumed before this frame
  float interval = 0;    // Poll
  std::function<bool()> predicate;
  RoutineFrame* child = nullptr;   // the routine this one awaits
  RoutineFrame* parent = nullptr;  // the routine awaiting this one
  std::coroutine_handle<> self;
  const Component* owner = nullptr;  // for member routines of a component
  std::weak_ptr<char> ownerToken;
  bool ownerGone = false;  // the owner's routines have ended
  std::string endedWith;   // the owner, described while it was there
  std::exception_ptr error;

  bool OwnerIsGone() const { return ownerGone || (owner && ownerToken.expired()); }
  void SetWait(WaitKind kind);
  void Fail();
};

template <class Self>
concept ComponentClass = std::derived_from<std::remove_cv_t<Self>, Component>;

// The promise parts shared by Routine and Task<T>. A member routine's first
// parameter is the object: that is how a frame learns its owner.
struct RoutinePromise : RoutineFrame {
  RoutinePromise() = default;
  template <class Self, class... Args>
  explicit RoutinePromise(Self& self, Args&... /*args*/) {
    if constexpr (ComponentClass<Self>) {
      owner = std::addressof(self);
      ownerToken = self.token();
    }
  }

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      RoutineFrame* parent = h.promise().parent;
      return parent ? parent->self : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { Fail(); }
};

// Owns a routine's frame; moves, never copies.
template <class Promise>
class FrameOwner {
 public:
  using Handle = std::coroutine_handle<Promise>;
  FrameOwner() = default;
  explicit FrameOwner(Handle h) : handle_(h) {}
  FrameOwner(FrameOwner&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  FrameOwner& operator=(FrameOwner&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  FrameOwner(const FrameOwner&) = delete;
  FrameOwner& operator=(const FrameOwner&) = delete;
  ~FrameOwner() { Destroy(); }

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  RoutineFrame* frame() const { return handle_ ? &handle_.promise() : nullptr; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaiting a routine starts it at once; the caller resumes when it ends.
struct AwaitRoutine {
  RoutineFrame* child;
  RoutineFrame* caller = nullptr;
  bool await_ready() const noexcept { return !child || child->self.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    caller = &h.promise();
    caller->SetWait(RoutineFrame::WaitKind::None);
    caller->child = child;
    child->parent = caller;
    return child->self;
  }
  // True when the routine ran to its end; false when it ended with its owner.
  bool Finish() const {
    if (caller) caller->child = nullptr;
    if (!child) return true;
    if (child->error) std::rethrow_exception(child->error);
    return child->self.done();
  }
};

}  // namespace detail

class Routine {
 public:
  struct promise_type : detail::RoutinePromise {
    using RoutinePromise::RoutinePromise;
    Routine get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      self = h;
      return Routine(h);
    }
    void return_void() {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : owner_(h) {}
  bool valid() const { return owner_.valid(); }
  bool done() const { return owner_.done(); }
  Handle handle() const { return owner_.handle(); }
  detail::RoutineFrame* frame() const { return owner_.frame(); }

  struct Awaiter : detail::AwaitRoutine {
    void await_resume() const { Finish(); }
  };
  Awaiter operator co_await() const& noexcept { return {{frame()}}; }

  // Resumes whatever the chain is waiting on, if its time has come.
  // Returns false once the routine has ended.
  bool Tick(double now, int64_t frame);
  // Runs the routine up to its first wait.
  void Begin();

 private:
  detail::FrameOwner<promise_type> owner_;
};

// A routine that ends with a value: `co_return v;`, awaited as
// `T v = co_await Step();`.
template <class T>
class Task {
 public:
  struct promise_type : detail::RoutinePromise {
    using RoutinePromise::RoutinePromise;
    std::optional<T> value;
    Task get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      self = h;
      return Task(h);
    }
    template <class U = T>
      requires std::convertible_to<U&&, T>
    void return_value(U&& v) {
      value.emplace(std::forward<U>(v));
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : owner_(h) {}
  bool valid() const { return owner_.valid(); }
  bool done() const { return owner_.done(); }

  struct Awaiter : detail::AwaitRoutine {
    promise_type* promise;
    T await_resume() const {
      bool ended = Finish();
      if (ended && promise && promise->value) return std::move(*promise->value);
      if constexpr (std::is_default_constructible_v<T>) {
        return T{};
      } else {
        throw std::logic_error("an awaited routine ended without its value");
      }
    }
  };
  Awaiter operator co_await() const& noexcept {
    promise_type* p = owner_.valid() ? &owner_.handle().promise() : nullptr;
    return {{p}, p};
  }

 private:
  detail::FrameOwner<promise_type> owner_;
};

// Awaitables. Every wait yields at least one frame.
namespace detail {
// Sets the awaiting frame's wait; the engine's tick resumes it.
template <class W>
struct FrameWait {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    static_cast<const W&>(*this).Suspend(h.promise());
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::FrameWait<WaitSeconds> {
  float seconds;
  void Suspend(detail::RoutineFrame& f) const;
};
struct WaitNextFrame : detail::FrameWait<WaitNextFrame> {
  void Suspend(detail::RoutineFrame& f) const;
};
// Looks every frame, from the next one on.
struct WaitUntil : detail::FrameWait<WaitUntil> {
  std::function<bool()> predicate;
  void Suspend(detail::RoutineFrame& f) const;
};
// Looks at once, then every `interval` seconds of game time; once the
// predicate holds, resumes one frame later (a met condition still yields).
struct PollUntil : detail::FrameWait<PollUntil> {
  std::function<bool()> predicate;
  float interval;
  void Suspend(detail::RoutineFrame& f) const;
};

inline WaitSeconds wait(float seconds) { return {{}, seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil until(std::function<bool()> predicate) { return {{}, std::move(predicate)}; }
inline WaitUntil waitWhile(std::function<bool()> predicate) {
  return {{}, [p = std::move(predicate)] { return !p(); }};
}
// co_await pollUntil([this] { return pressed_; }, 1.0f / 30);
inline PollUntil pollUntil(std::function<bool()> predicate, float interval) {
  return {{}, std::move(predicate), interval};
}

}  // namespace pb
