#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Clock;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { kNone, kNextFrame, kEndOfFrame, kGameTime, kRealTime, kPredicate };
  Kind kind = Kind::kNone;
  double until = 0;             // kGameTime / kRealTime: the clock value to reach
  std::int64_t frame = 0;       // kNextFrame: the frame in which it was requested
  std::function<bool()> ready;  // kPredicate
};

// A resumable routine: a C++20 coroutine returning Routine, started with
// Component::StartRoutine and owned by that component. It runs synchronously up to its
// first co_await, is resumed by the scene in the routine phase of the frame (or the end
// of the frame), and ends with its owner.
//
// g++ 12 has coroutine bugs around captures and temporaries, so routines are member or
// free functions taking their parameters by value; build awaitables with a name before
// awaiting them when they hold a callable (`auto wait = WaitUntil(f); co_await wait;`).
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    const Clock* clock = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  HandleType Release() { return std::exchange(handle_, {}); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// Awaitables. Each one records its wait in the promise and suspends; the scene resumes
// the routine when the wait is over.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const;
  void await_resume() const noexcept {}
};

// Waits seconds of game time: stands still while the time scale is 0.
struct WaitGameSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const;
  void await_resume() const noexcept {}
};

// Waits seconds of real time: keeps running while the game is paused.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds; checked once per frame in the routine phase.
struct WaitUntil {
  std::function<bool()> ready;
  bool await_ready() const { return ready && ready(); }
  void await_suspend(Routine::HandleType h) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
