// Routines: C++20 coroutines owned by a component and resumed by the engine
// once per frame, in the order they were started.
//
//   Routine Splash::fill() {
//     while (bar->fill() < 1) { bar->setFill(...); co_await nextFrame(); }
//     co_await seconds(0.5f);        // game time: holds while timeScale is 0
//     co_await realSeconds(1);       // real time: goes on during pause
//     co_await endOfFrame();         // after drawing
//     co_await until([&] { return ready; });
//     co_await otherRoutine();       // runs a nested routine to its end
//   }
//   startRoutine(fill());            // runs at once up to its first wait
//
// An error thrown inside a routine ends that routine and reaches the engine's
// error boundary, which logs it; it is never swallowed silently.
//
// An until() condition captures only what has no destructor of its own
// (pointers, references, numbers): g++ 12 destroys the temporaries of a
// co_await expression a second time when the routine is stopped while it
// waits there, so a captured shared_ptr would lose a count it never had.
// Wait on such a value with a loop of nextFrame() instead.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "engine/core/anchor.h"

namespace engine {

class Component;
struct Time;
class RoutineScheduler;

using RoutineId = uint64_t;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

// The scheduler's record of one running routine.
struct RoutineSlot {
  RoutineId id = 0;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  AnchorPtr ownerAnchor;
  std::coroutine_handle<> top;      // outermost frame, owned by the slot
  std::coroutine_handle<> current;  // innermost frame, the one to resume
  WaitKind wait = WaitKind::None;
  double due = 0;
  int64_t armedFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineSlot* slot = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { reset(); }

  // Hands the frame over (to the scheduler).
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void reset() { if (handle_) handle_.destroy(); handle_ = {}; }
  Handle handle_;
};

// --- waits
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter seconds(double gameSeconds) { return {WaitKind::GameSeconds, gameSeconds, {}}; }
inline WaitAwaiter realSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter until(std::function<bool()> condition) {
  return {WaitKind::Until, 0, std::move(condition)};
}

// Steps every routine of one engine. Routines live in start order; stopped
// and finished ones are removed once no step is in progress.
class RoutineScheduler {
 public:
  // `report` is called with the owner and the error of a routine that threw.
  using ErrorReport = std::function<void(Component* owner, std::exception_ptr)>;

  RoutineScheduler(const Time& time, ErrorReport report);
  ~RoutineScheduler();

  RoutineId start(Routine routine, Component* owner);
  void stop(RoutineId id);
  void stopAllOf(const Component* owner);
  void stopAll();
  bool isRunning(RoutineId id) const;
  size_t count() const;

  // Resumes routines waiting for the next frame, a time or a condition.
  void resumeDue();
  // Resumes routines waiting for the end of the frame.
  void resumeEndOfFrame();

  void arm(RoutineSlot& slot, WaitAwaiter& wait);

 private:
  void resume(RoutineSlot& slot);
  static Component* ownerIfAlive(const RoutineSlot& slot);
  void destroyFrame(RoutineSlot& slot);
  void compact();

  const Time& time_;
  ErrorReport report_;
  std::vector<std::unique_ptr<RoutineSlot>> slots_;
  RoutineId nextId_ = 1;
  int depth_ = 0;
  bool ended_ = false;          // some slot finished or was stopped since the last compact
  size_t endOfFrameWaits_ = 0;  // slots armed for the end of the frame
};

}  // namespace engine
