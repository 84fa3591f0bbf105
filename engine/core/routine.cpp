/*
 * Runs coroutines step by step. start() takes over a frame and runs it to its first wait, which
 * arms the slot through arm(); resumeDue() or resumeEndOfFrame() continues it later. Nested
 * routines share the outermost routine's slot, whose current handle follows the innermost frame.
 * Steps may re-enter the scheduler, so depth_ counts those in progress and compact() erases slots
 * only when it is back to zero.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // A nested routine ended: its parent carries on at once, in this resume.
    if (p.slot) p.slot->current = p.continuation;
    return p.continuation;
  }
  // The outermost routine has no parent, so control returns to resume(), which sees done() and
  // frees the frame.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // Sharing the parent's slot lets a wait inside the child arm the same record, and the next
  // resume enters the child directly.
  child.slot = parent.promise().slot;
  child.continuation = parent;
  if (child.slot) child.slot->current = handle_;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineSlot* slot = h.promise().slot;
  if (slot && slot->scheduler) slot->scheduler->arm(*slot, *this);
}

RoutineScheduler::RoutineScheduler(const Time& time, ErrorReport report)
    : time_(time), report_(std::move(report)) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_) destroyFrame(*s);
}

RoutineId RoutineScheduler::start(Routine routine, Component* owner) {
  Routine::Handle h = routine.release();
  // An empty routine yields 0, which is never a real id because nextId_ starts at 1.
  if (!h) return 0;
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextId_++;
  slot->scheduler = this;
  slot->owner = owner;
  if (owner) slot->ownerAnchor = owner->anchor();
  slot->top = h;
  slot->current = h;
  h.promise().slot = slot.get();
  // The slot lives on the heap, so this reference survives slots_ growing when the routine starts
  // others.
  RoutineSlot& s = *slot;
  slots_.push_back(std::move(slot));
  // Copied now because compact() may free the slot if the routine ends in its first step.
  const RoutineId id = s.id;
  resume(s);
  if (depth_ == 0) compact();
  return id;
}

void RoutineScheduler::arm(RoutineSlot& slot, WaitAwaiter& wait) {
  slot.wait = wait.kind;
  if (wait.kind == WaitKind::EndOfFrame) ++endOfFrameWaits_;
  // A nextFrame() armed in frame 10 is due from frame 11, as resumeDue() requires a greater
  // frameCount.
  slot.armedFrame = time_.frameCount;
  slot.condition = std::move(wait.condition);
  // Due times are absolute on the wait's own clock: seconds(0.5) armed at game time 12 gives 12.5.
  switch (wait.kind) {
    case WaitKind::GameSeconds: slot.due = time_.time + wait.amount; break;
    case WaitKind::RealSeconds: slot.due = time_.realtimeSinceStartup + wait.amount; break;
    default: slot.due = 0; break;
  }
}

Component* RoutineScheduler::ownerIfAlive(const RoutineSlot& slot) {
  return slot.ownerAnchor && slot.ownerAnchor->alive() ? slot.owner : nullptr;
}

void RoutineScheduler::resume(RoutineSlot& slot) {
  if (slot.finished || slot.stopped || !slot.current) return;
  ++depth_;
  slot.running = true;
  // The old wait is uncounted and cleared before the step, since the routine may arm a new one
  // during it and destroyFrame() must not subtract the old one again.
  if (slot.wait == WaitKind::EndOfFrame) --endOfFrameWaits_;
  slot.wait = WaitKind::None;
  slot.current.resume();
  slot.running = false;
  --depth_;
  // The slot keeps an untyped handle; the typed one is rebuilt to reach the promise.
  auto top = Routine::Handle::from_address(slot.top.address());
  if (top.done()) {
    slot.finished = true;
    // Taken out first, because the promise dies with the frame.
    std::exception_ptr error = top.promise().error;
    destroyFrame(slot);
    if (error && report_) report_(ownerIfAlive(slot), error);
  } else if (slot.stopped) {
    // A stop during the step only set the flag, as a running frame cannot be destroyed; it is
    // freed here.
    destroyFrame(slot);
  }
}

void RoutineScheduler::destroyFrame(RoutineSlot& slot) {
  ended_ = true;
  if (slot.wait == WaitKind::EndOfFrame && slot.top) --endOfFrameWaits_;
  slot.wait = WaitKind::None;
  // Nested routines held in the outermost frame are destroyed with it through ~Routine().
  if (slot.top) slot.top.destroy();
  slot.top = {};
  slot.current = {};
  slot.condition = nullptr;
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& s : slots_) {
    if (s->id != id) continue;
    s->stopped = true;
    if (!s->running) destroyFrame(*s);
  }
}

void RoutineScheduler::stopAllOf(const Component* owner) {
  for (auto& s : slots_) {
    if (s->owner != owner || s->finished || s->stopped) continue;
    s->stopped = true;
    if (!s->running) destroyFrame(*s);
  }
}

void RoutineScheduler::stopAll() {
  for (auto& s : slots_) {
    s->stopped = true;
    if (!s->running) destroyFrame(*s);
  }
}

bool RoutineScheduler::isRunning(RoutineId id) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) {
    return s->id == id && !s->finished && !s->stopped;
  });
}

size_t RoutineScheduler::count() const {
  return std::count_if(slots_.begin(), slots_.end(),
                       [](const auto& s) { return !s->finished && !s->stopped; });
}

void RoutineScheduler::resumeDue() {
  // Raised for the whole pass: an until() condition runs outside resume(), and a start() made
  // there must not compact slots_ under this loop.
  ++depth_;
  const size_t n = slots_.size();  // routines started during this pass wait for the next
  // Indexed because a step may add slots, which would invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& s = *slots_[i];
    if (s.finished || s.stopped || s.running) continue;
    if (s.ownerAnchor && !s.ownerAnchor->alive()) {  // owner gone without stopping us
      s.stopped = true;
      destroyFrame(s);
      continue;
    }
    bool due = false;
    switch (s.wait) {
      case WaitKind::NextFrame: due = time_.frameCount > s.armedFrame; break;
      case WaitKind::GameSeconds: due = time_.time >= s.due; break;
      case WaitKind::RealSeconds: due = time_.realtimeSinceStartup >= s.due; break;
      case WaitKind::Until:
        try {
          due = !s.condition || s.condition();
        } catch (...) {
          // A throwing condition ends the routine without resuming it, so the coroutine's own
          // catch blocks do not see the error.
          s.stopped = true;
          destroyFrame(s);
          if (report_) report_(ownerIfAlive(s), std::current_exception());
        }
        break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (due) resume(s);
  }
  --depth_;
  if (depth_ == 0) compact();
}

void RoutineScheduler::resumeEndOfFrame() {
  // The counter spares walking the slots in frames where nothing waits for the end.
  if (endOfFrameWaits_ == 0) return;
  ++depth_;
  const size_t n = slots_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& s = *slots_[i];
    if (!s.finished && !s.stopped && !s.running && s.wait == WaitKind::EndOfFrame) resume(s);
  }
  --depth_;
  if (depth_ == 0) compact();
}

void RoutineScheduler::compact() {
  if (!ended_) return;
  ended_ = false;
  std::erase_if(slots_, [](const auto& s) { return s->finished || s->stopped; });
}

}  // namespace engine
