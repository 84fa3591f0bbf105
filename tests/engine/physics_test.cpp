// Box triggers: when contacts begin, go on and end, who hears them, and which
// world object a press lands on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/drawable.h"
#include "engine/input/pointer.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

// What one object's listener heard, kept by the test so it outlives the object.
struct Heard {
  std::string phases;               // "ESX..."
  std::vector<std::string> others;  // the other object of each
  size_t read = 0;

  // The phases heard since the last call, or "." for none.
  std::string since() {
    std::string out = phases.substr(read);
    read = phases.size();
    return out.empty() ? "." : out;
  }
};

class ContactLog : public Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  explicit ContactLog(Heard& heard) : heard_(heard) {}
  std::function<void(GameObject& other)> onEnter;

  void onTriggerEnter(GameObject& other) override {
    note('E', other);
    if (onEnter) onEnter(other);
  }
  void onTriggerStay(GameObject& other) override { note('S', other); }
  void onTriggerExit(GameObject& other) override { note('X', other); }

 private:
  void note(char phase, GameObject& other) {
    heard_.phases += phase;
    heard_.others.push_back(other.name());
  }
  Heard& heard_;
};

// A world picture stand-in: only its sorting order matters to the hit layer.
class FakeSprite : public Component, public Drawable {
  ENGINE_COMPONENT(FakeSprite)
 public:
  explicit FakeSprite(int order = 0) : order_(order) {}
  void draw(DrawContext&) override {}
  int sortingOrder() const override { return order_; }

 private:
  int order_;
};

// Two 10 × 10 triggers, "a" (under "holder") at the origin and "b" at
// (5, 0), overlapping; a's collider wakes first, so a hears each event first.
struct Pair {
  Heard a, b;  // before the engine: its teardown still delivers exits
  Engine engine;
  GameObject& holder = engine.createObject("holder");
  GameObject& objectA = make("a", &holder, a, {0, 0});
  GameObject& objectB = make("b", nullptr, b, {5, 0});
  AnchorPtr aAlive = objectA.anchor(), bAlive = objectB.anchor();

  GameObject& make(const char* name, GameObject* parent, Heard& heard, Vec2 at) {
    GameObject& o = engine.createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<BoxCollider2D>().size = {10, 10};
    o.addComponent<ContactLog>(heard);
    return o;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      static_cast<ManualClock&>(engine.clock()).advance(1.0 / 60);
      engine.step();
    }
  }
  size_t contacts() { return engine.service<Physics2D>().contactCount(); }
};

BoxCollider2D& collider(GameObject& o) { return *o.getComponent<BoxCollider2D>(); }

// ---- when contacts begin, go on and end

struct MovementCase {
  const char* name;
  std::vector<std::pair<Vec2, Vec2>> frames;  // where a and b are in each frame
  const char* expected;                       // heard per frame, the same on both sides
  float aRotation = 0;
  Vec2 aScale{1, 1};
  Vec2 aOffset{0, 0};
  bool aTrigger = true;
  bool bTrigger = true;
};

TEST(Physics2DTest, MovementsBeginContinueAndEndContactsOnBothSides) {
  const MovementCase cases[] = {
      {"overlap then apart", {{{0, 0}, {20, 0}}, {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}, {{0, 0}, {5, 3}}, {{0, 0}, {20, 0}}},
       ". E S S X"},
      {"touching edges do not count", {{{0, 0}, {10, 0}}, {{0, 0}, {9.5f, 0}}, {{0, 0}, {10, 0}}}, ". E X"},
      {"touching corners do not count", {{{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}}, ". ."},
      {"passing clean through in one frame is missed", {{{0, 0}, {-30, 0}}, {{0, 0}, {30, 0}}}, ". ."},
      {"moving together stays in contact",
       {{{0, 0}, {5, 0}}, {{100, 0}, {105, 0}}, {{200, 50}, {205, 50}}, {{200, 50}, {300, 50}}}, "E S S X"},
      {"both moving apart in one frame", {{{0, 0}, {5, 0}}, {{-20, 0}, {20, 0}}}, "E X"},
      // A square turned 45°: its bounds reach b's corner, its true shape does not.
      {"a turned box uses its true shape", {{{0, 0}, {10.5f, 10.5f}}, {{0, 0}, {8, 8}}}, ". E", 45},
      {"scale widens the box", {{{0, 0}, {16, 0}}, {{0, 0}, {14, 0}}}, ". E", 0, {2, 1}},
      {"offset moves the box", {{{0, 0}, {0, 0}}, {{0, 0}, {22, 0}}}, ". E", 0, {1, 1}, {20, 0}},
      {"two solid colliders report nothing", {{{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}}, ". .", 0, {1, 1}, {0, 0}, false,
       false},
      {"a solid collider meets a trigger", {{{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}}, "E S", 0, {1, 1}, {0, 0}, false,
       true},
  };
  for (const MovementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p;
    p.objectA.setLocalEuler({0, 0, c.aRotation});
    p.objectA.setLocalScale({c.aScale.x, c.aScale.y, 1});
    collider(p.objectA).offset = c.aOffset;
    collider(p.objectA).isTrigger = c.aTrigger;
    collider(p.objectB).isTrigger = c.bTrigger;

    std::string heardA, heardB;
    for (const auto& [at, bt] : c.frames) {
      p.objectA.setLocalPosition({at.x, at.y, 0});
      p.objectB.setLocalPosition({bt.x, bt.y, 0});
      p.step();
      heardA += (heardA.empty() ? "" : " ") + p.a.since();
      heardB += (heardB.empty() ? "" : " ") + p.b.since();
    }
    EXPECT_EQ(heardA, c.expected);
    EXPECT_EQ(heardB, c.expected);
    for (const std::string& other : p.a.others) EXPECT_EQ(other, "b");
    for (const std::string& other : p.b.others) EXPECT_EQ(other, "a");
  }
}

TEST(Physics2DTest, EveryActiveAndEnabledComponentHearsAndOneThatThrowsStopsNoOne) {
  Heard muted, second;
  Pair p;
  p.objectA.addComponent<ContactLog>(muted).setEnabled(false);
  struct Thrower : Component {
    const char* typeName() const override { return "Thrower"; }
    void onTriggerEnter(GameObject&) override { throw std::runtime_error("scissors jammed"); }
  };
  p.objectB.addComponent<Thrower>();
  p.objectB.addComponent<ContactLog>(second);  // after the thrower
  // An object's own colliders never touch each other.
  GameObject& twin = p.engine.createObject("twin");
  twin.setLocalPosition({500, 0, 0});
  twin.addComponent<BoxCollider2D>();
  twin.addComponent<BoxCollider2D>();
  testing_support::LogCapture logs;

  p.step(2);
  EXPECT_EQ(p.a.since(), "ES");
  EXPECT_EQ(p.b.since(), "ES");
  EXPECT_EQ(second.since(), "ES");
  EXPECT_EQ(muted.since(), ".");
  EXPECT_EQ(p.contacts(), 1u);
  EXPECT_TRUE(logs.contains("Thrower.onTriggerEnter on 'b': scissors jammed"));
}

TEST(Physics2DTest, ContactsArePerPairOfColliders) {
  Pair p;
  p.objectA.addComponent<BoxCollider2D>().size = {10, 10};
  p.step();
  EXPECT_EQ(p.b.since(), "EE") << "b hears one enter for each of a's colliders";
}

// ---- going off ends contacts

struct GoingOffCase {
  const char* name;
  std::function<void(Pair&)> goOff;
  const char* aAtOnce;  // heard right after goOff, before any frame
  const char* bAtOnce;
  const char* aNextFrame;
  const char* bNextFrame;
};

TEST(Physics2DTest, GoingOffEndsContactsAndTheSideStillInPlayHearsTheExit) {
  const GoingOffCase cases[] = {
      {"collider disabled", [](Pair& p) { collider(p.objectA).setEnabled(false); }, "X", "X", ".", "."},
      {"object switched off", [](Pair& p) { p.objectA.setActive(false); }, ".", "X", ".", "."},
      {"parent switched off", [](Pair& p) { p.holder.setActive(false); }, ".", "X", ".", "."},
      // Destroys land at the end of a frame: the next contact step ends the contact.
      {"object destroyed", [](Pair& p) { p.engine.destroy(p.objectA); }, ".", ".", "X", "X"},
      {"collider destroyed", [](Pair& p) { p.engine.destroy(collider(p.objectA)); }, ".", ".", "X", "X"},
  };
  for (const GoingOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p;
    p.step();
    ASSERT_EQ(p.a.since(), "E");
    ASSERT_EQ(p.b.since(), "E");

    c.goOff(p);
    EXPECT_EQ(p.a.since(), c.aAtOnce);
    EXPECT_EQ(p.b.since(), c.bAtOnce);
    p.step();
    EXPECT_EQ(p.a.since(), c.aNextFrame);
    EXPECT_EQ(p.b.since(), c.bNextFrame);
    p.step();
    EXPECT_EQ(p.b.since(), ".") << "one exit only";
    for (const std::string& other : p.b.others) EXPECT_EQ(other, "a");
    EXPECT_EQ(p.contacts(), 0u);
  }
}

TEST(Physics2DTest, DestroyedDuringAFrameTheSurvivorHearsTheExitAsTheObjectGoes) {
  Pair p;
  struct Remover : Component {
    const char* typeName() const override { return "Remover"; }
    GameObject* target = nullptr;
    void update() override {
      if (target) Engine::current().destroy(*target);
      target = nullptr;
    }
  };
  p.objectB.addComponent<Remover>().target = &p.objectA;
  p.step();  // enter; a is destroyed at the end of this frame, after the contact step
  EXPECT_EQ(p.b.since(), "EX");
  EXPECT_FALSE(p.aAlive->alive());
  EXPECT_EQ(p.b.others.back(), "a");
  EXPECT_EQ(p.contacts(), 0u);
}

TEST(Physics2DTest, ColliderBackOnBeginsAgainOnTheNextStep) {
  Pair p;
  p.step();
  collider(p.objectA).setEnabled(false);
  collider(p.objectA).setEnabled(true);
  EXPECT_EQ(p.b.since(), "EX");
  p.step();
  EXPECT_EQ(p.b.since(), "E");
  EXPECT_EQ(p.a.since(), "EXE");
}

// ---- callbacks that change the world while contacts are delivered

struct CallbackCase {
  const char* name;
  std::function<void(Pair&)> onEnterOfA;  // a hears first
  const char* aHears;                     // in the frame of the enter, destroys included
  const char* bHears;
};

TEST(Physics2DTest, CallbacksThatSwitchOffOrDestroyKeepEveryEnterPairedWithOneExit) {
  const CallbackCase cases[] = {
      // b still gets the enter it was owed, then the exit.
      {"a disables its own collider", [](Pair& p) { collider(p.objectA).setEnabled(false); }, "EX", "EX"},
      {"a switches b off", [](Pair& p) { p.objectB.setActive(false); }, "EX", "."},
      {"a switches itself off", [](Pair& p) { p.objectA.setActive(false); }, "E", "EX"},
      {"a destroys b", [](Pair& p) { p.engine.destroy(p.objectB); }, "EX", "E"},
      {"a destroys both", [](Pair& p) {
         p.engine.destroy(p.objectA);
         p.engine.destroy(p.objectB);
       }, "E", "EX"},
  };
  for (const CallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p;
    p.objectA.getComponent<ContactLog>()->onEnter = [&](GameObject&) { c.onEnterOfA(p); };
    p.step();
    EXPECT_EQ(p.a.since(), c.aHears);
    EXPECT_EQ(p.b.since(), c.bHears);
    p.step(2);
    EXPECT_EQ(p.a.since(), ".") << "nothing left over for later frames";
    EXPECT_EQ(p.b.since(), ".");
    EXPECT_EQ(p.contacts(), 0u);
  }
}

// ---- the world hit layer

TEST(Physics2DTest, WorldPressGoesToTheHighestSortingOrderThenTheLaterInHierarchy) {
  Engine engine;
  auto box = [&](const char* name, Vec2 at, GameObject* parent = nullptr) -> GameObject& {
    GameObject& o = engine.createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<BoxCollider2D>().size = {10, 10};
    return o;
  };
  GameObject& plain = box("plain", {0, 0});  // no picture: order 0
  GameObject& low = box("low", {2, 0});
  low.addComponent<FakeSprite>(-3);
  GameObject& high = box("high", {0, 2});
  high.addComponent<FakeSprite>(5);
  GameObject& laterHigh = box("laterHigh", {0, 0}, &engine.createObject("holder"));
  laterHigh.addComponent<FakeSprite>(5);
  Pointer& pointer = engine.service<Pointer>();

  EXPECT_EQ(pointer.hitTest({1, 1}), &laterHigh);
  laterHigh.setActive(false);
  EXPECT_EQ(pointer.hitTest({1, 1}), &high);
  collider(high).setEnabled(false);
  EXPECT_EQ(pointer.hitTest({1, 1}), &plain) << "order 0 beats -3";
  high.getComponent<FakeSprite>()->setEnabled(false);
  collider(high).setEnabled(true);
  EXPECT_EQ(pointer.hitTest({1, 1}), &high) << "a switched-off picture counts as none; the later one wins the tie";
  EXPECT_EQ(pointer.hitTest({6.5f, 0}), &low);
  EXPECT_EQ(pointer.hitTest({40, 40}), nullptr);

  GameObject& diamond = box("diamond", {100, 100});
  diamond.setLocalEuler({0, 0, 45});
  EXPECT_EQ(pointer.hitTest({104, 104}), nullptr) << "inside the bounds, outside the turned box";
  EXPECT_EQ(pointer.hitTest({106.5f, 100}), &diamond);
}

}  // namespace
}  // namespace engine
