// Routines, time, delayed calls by name, events and the error boundary.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

// Runs n frames of dt seconds each. The clock moves before the step, so a frame already sees its
// own time. The cast is unchecked and relies on a default Engine owning a ManualClock.
void stepFrames(Engine& e, int n, double dt = 1.0 / 60) {
  for (int i = 0; i < n; ++i) {
    static_cast<ManualClock&>(e.clock()).advance(dt);
    e.step();
  }
}

// Component whose routines and operations leave marks in log, calls and lastArg, so a test can
// tell what ran and in which order.
class Waiter : public Component {
  ENGINE_COMPONENT(Waiter)
 public:
  std::vector<std::string> log;
  int calls = 0;
  int lastArg = -1;

  Routine gameWait(double s) {
    // Written before the first co_await, so it shows that the body began even if the wait never
    // ends.
    log.push_back("begin");
    co_await seconds(s);
    log.push_back("game");
  }
  Routine realWait(double s) {
    co_await realSeconds(s);
    log.push_back("real");
  }
  Routine nested() {
    log.push_back("outer");
    co_await child();
    log.push_back("outer-after");
  }
  Routine child() {
    log.push_back("child");
    co_await nextFrame();
    log.push_back("child-after");
  }
  Routine throwsLater() {
    co_await nextFrame();
    throw std::runtime_error("boom in routine");
  }
  // The routine keeps a reference to the caller's bool across frames, so that bool must outlive
  // the routine.
  Routine untilFlag(bool& flag) {
    co_await until([&flag] { return flag; });
    log.push_back("flag");
  }
  Routine endFrame() {
    co_await endOfFrame();
    log.push_back("eof");
  }
  void Ping() { ++calls; }
  void PingWith(int32_t a) { lastArg = a; }
  // The strings are the names that invoke and OpCall look up; they are separate from the C++
  // method names.
  static void ops(OpTable<Waiter>& op) {
    op("Ping", &Waiter::Ping);
    op("PingWith", &Waiter::PingWith);
  }
};

// The constructor of the global object below registers Waiter before main runs, so the tests need
// no set-up of their own.
struct Registered {
  Registered() { registry().add<Waiter>(); }
} registered;

TEST(Routines, StartRunsToTheFirstWait) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  w.startRoutine(w.gameWait(1));
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin"}));
}

TEST(Routines, GameWaitsHoldAtTimeScaleZeroWhileRealWaitsGoOn) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  e.time().timeScale = 0;
  w.startRoutine(w.gameWait(0.5));
  w.startRoutine(w.realWait(0.5));
  // Sixty frames are one real second, past the 0.5 s wait, while game time has not moved. The 31
  // frames after the scale returns to 1 give about 0.517 s of game time.
  stepFrames(e, 60);
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin", "real"}));
  e.time().timeScale = 1;
  stepFrames(e, 31);
  EXPECT_EQ(w.log.back(), "game");
}

TEST(Routines, GameWaitEndsAfterItsTime) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  w.startRoutine(w.gameWait(0.5));
  // 29 frames make 0.483 s and 31 make 0.517 s. Frame 30 lands on 0.5 s, where rounding of 1/60
  // could decide, so the test steps over it.
  stepFrames(e, 29);
  EXPECT_EQ(w.log.size(), 1u);
  stepFrames(e, 2);
  EXPECT_EQ(w.log.back(), "game");
}

TEST(Routines, NestedRoutineRunsToItsEndFirst) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  w.startRoutine(w.nested());
  EXPECT_EQ(w.log, (std::vector<std::string>{"outer", "child"}));
  // One frame is enough for both marks: the parent goes on in the same frame in which its child
  // ends, without a frame's delay.
  stepFrames(e, 1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"outer", "child", "child-after", "outer-after"}));
  EXPECT_EQ(e.routines().count(), 0u);
}

TEST(Routines, StopOneAndStopAll) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  RoutineId a = w.startRoutine(w.gameWait(0.1));
  w.startRoutine(w.realWait(0.1));
  w.stopRoutine(a);
  // Stopping takes effect at once, before another frame runs, and leaves the object's other
  // routine alone.
  EXPECT_FALSE(e.routines().isRunning(a));
  EXPECT_EQ(e.routines().count(), 1u);
  w.stopAllRoutines();
  // 20 frames are 0.33 s, well past both 0.1 s waits, so a routine that was still alive would have
  // logged by now.
  stepFrames(e, 20);
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin"}));
}

TEST(Routines, UntilAndEndOfFrame) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  bool flag = false;
  w.startRoutine(w.untilFlag(flag));
  w.startRoutine(w.endFrame());
  // The end-of-frame wait finishes once and does not repeat over three frames, while the condition
  // stays false and holds its routine back.
  stepFrames(e, 3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"eof"}));
  flag = true;
  stepFrames(e, 1);
  EXPECT_EQ(w.log.back(), "flag");
}

TEST(Routines, AnErrorEndsTheRoutineAndIsReported) {
  Engine e;
  testing_support::LogCapture logs;
  std::vector<CaughtError> caught;
  e.addErrorListener([&](const CaughtError& c) { caught.push_back(c); });
  auto& w = e.createObject("Holder").addComponent<Waiter>();
  w.startRoutine(w.throwsLater());
  // The throw comes after a one-frame wait, out of the engine's step and not out of startRoutine.
  // The second frame shows that the ended routine is not resumed and reported again.
  stepFrames(e, 2);
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].componentType, "Waiter");
  EXPECT_EQ(caught[0].objectPath, "Holder");
  EXPECT_EQ(caught[0].callback, "routine");
  EXPECT_EQ(caught[0].text, "boom in routine");
  EXPECT_EQ(e.routines().count(), 0u);
}

TEST(Routines, CannotStartOnAnInactiveObject) {
  Engine e;
  testing_support::LogCapture logs;
  GameObject& o = e.createObject("o");
  auto& w = o.addComponent<Waiter>();
  o.setActive(false);
  // Id 0 means that no routine was started; the refusal is logged, not thrown.
  EXPECT_EQ(w.startRoutine(w.gameWait(1)), 0u);
  EXPECT_TRUE(logs.contains("not active"));
}

TEST(DelayedCalls, RunTheNamedOperationAfterGameSeconds) {
  Engine e;
  auto& w = e.createObject("o").addComponent<Waiter>();
  w.invoke("Ping", 0.5f);
  EXPECT_TRUE(w.isInvoking("Ping"));
  // The same margins as for routine waits: 0.483 s is too early for a 0.5 s call, 0.517 s is late
  // enough.
  stepFrames(e, 29);
  EXPECT_EQ(w.calls, 0);
  stepFrames(e, 2);
  EXPECT_EQ(w.calls, 1);
  EXPECT_FALSE(w.isInvoking("Ping"));
}

// A game-time call waits while the time scale is 0; a real-time one comes.
TEST(DelayedCalls, RealTimeCallsComeWhileGameTimeStandsStill) {
  struct Case {
    bool realTime;
    int callsAfterOneSecondPaused;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    Engine e;
    auto& w = e.createObject("o").addComponent<Waiter>();
    e.time().timeScale = 0;
    if (c.realTime) w.invokeRealTime("Ping", 0.5f);
    else w.invoke("Ping", 0.5f);
    stepFrames(e, 60);
    EXPECT_EQ(w.calls, c.callsAfterOneSecondPaused) << (c.realTime ? "real time" : "game time");
    // The paused game-time call must still be pending, not dropped, while the real-time one has
    // been used up.
    EXPECT_EQ(w.isInvoking("Ping"), c.callsAfterOneSecondPaused == 0);
    e.time().timeScale = 1;
    // Another 0.67 s at normal scale lets the held game-time call through and would expose a
    // real-time call that came twice.
    stepFrames(e, 40);
    EXPECT_EQ(w.calls, 1) << "each call comes once";
  }
}

TEST(DelayedCalls, CancelledByNameOrByDeactivation) {
  Engine e;
  GameObject& o = e.createObject("o");
  auto& w = o.addComponent<Waiter>();
  w.invoke("Ping", 0.1f);
  w.cancelInvoke("Ping");
  w.invoke("Ping", 0.1f);
  // Two ways to lose a call: the first Ping is cancelled by name, the second goes with the
  // deactivation. Activating the object again does not bring it back.
  o.setActive(false);
  o.setActive(true);
  stepFrames(e, 20);
  EXPECT_EQ(w.calls, 0);
}

TEST(DelayedCalls, UnknownOperationIsLoggedNotScheduled) {
  Engine e;
  testing_support::LogCapture logs;
  auto& w = e.createObject("o").addComponent<Waiter>();
  w.invoke("Nope", 0.1f);
  EXPECT_FALSE(w.isInvoking("Nope"));
  EXPECT_TRUE(logs.contains("no such operation"));
}

TEST(Operations, CallByNameWithAnArgument) {
  Engine e;
  GameObject& o = e.createObject("o");
  auto& w = o.addComponent<Waiter>();
  OpCall call;
  // The target is the object and no component is named, so invoke has to find a component on it
  // that offers the operation.
  call.target = o;
  call.op = "PingWith";
  call.arg = 7;
  EXPECT_TRUE(call.invoke());
  EXPECT_EQ(w.lastArg, 7);
  testing_support::LogCapture logs;
  call.op = "Missing";
  EXPECT_FALSE(call.invoke());
  EXPECT_TRUE(logs.contains("no operation 'Missing'"));
}

TEST(ErrorBoundary, AThrowingComponentDoesNotStopTheOthers) {
  // These local types are not in the registry. They override typeName themselves, and that name is
  // what the error report prints.
  struct Thrower : Component {
    const char* typeName() const override { return "Thrower"; }
    void update() override { throw MissingReference("missing reference to Image (field 'bar')"); }
  };
  struct Counter : Component {
    const char* typeName() const override { return "Counter"; }
    int n = 0;
    void update() override { ++n; }
  };
  Engine e;
  testing_support::LogCapture logs;
  e.createObject("Bad").addComponent<Thrower>();
  auto& c = e.createObject("Good").addComponent<Counter>();
  stepFrames(e, 3);
  // Thrower throws in each of the three frames, and Counter still gets its update in all of them.
  EXPECT_EQ(c.n, 3);
  EXPECT_TRUE(logs.contains("error in Thrower.update on 'Bad': missing reference to Image (field 'bar')"));
}

TEST(Events, CalledInSubscriptionOrderAndUnsubscribedByPair) {
  struct Listener : Component {
    const char* typeName() const override { return "Listener"; }
    std::vector<std::string>* out = nullptr;
    std::string name;
    void Handle() { out->push_back(name); }
    void Other() { out->push_back(name + "-other"); }
  };
  Engine e;
  std::vector<std::string> out;
  auto& a = e.createObject("a").addComponent<Listener>();
  auto& b = e.createObject("b").addComponent<Listener>();
  a.out = b.out = &out;
  a.name = "a";
  b.name = "b";
  Event<> ev;
  // b subscribes before a although it was created later, so the expected output can come only from
  // subscription order.
  ev.subscribe(&b, &Listener::Handle);
  ev.subscribe(&a, &Listener::Handle);
  ev.subscribe(&a, &Listener::Other);
  ev.subscribe(&a, &Listener::Handle);  // a repeat keeps one entry
  ev.raise();
  EXPECT_EQ(out, (std::vector<std::string>{"b", "a", "a-other"}));
  out.clear();
  // An entry is the pair of object and method, so removing Handle leaves Other of the same object
  // in place.
  ev.unsubscribe(&a, &Listener::Handle);
  ev.raise();
  EXPECT_EQ(out, (std::vector<std::string>{"b", "a-other"}));
  out.clear();
  e.destroy(b.gameObject());
  // The step lets the engine carry out the destruction. b was never unsubscribed, so raise has to
  // notice by itself that the subscriber is gone.
  stepFrames(e, 1);
  ev.raise();
  EXPECT_EQ(out, (std::vector<std::string>{"a-other"})) << "a destroyed subscriber is skipped";
}

}  // namespace
