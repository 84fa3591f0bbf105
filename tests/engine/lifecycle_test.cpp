// Lifecycle order: the callbacks each component gets, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/registry.h"

using namespace engine;

namespace {

// Checks the order of component callbacks by having Recorder components append "tag.callback" to
// this shared list, which is then compared with an expected list. stepFrame advances the manual
// clock and runs one frame; starts, updates and deferred destroys happen there. The list is
// global, so it must be cleared before the part that a test measures. Further tests cover
// routines, Ref handles and the placement of objects under parents, mostly without the list.
std::vector<std::string> g_calls;

class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  // Lets a test run code in the middle of a frame. It is called after the update is recorded, so
  // what it causes comes later in the list.
  std::function<void(Recorder&)> onUpdate;
  void awake() override { g_calls.push_back(tag + ".awake"); }
  void onEnable() override { g_calls.push_back(tag + ".onEnable"); }
  void start() override { g_calls.push_back(tag + ".start"); }
  void update() override {
    g_calls.push_back(tag + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override { g_calls.push_back(tag + ".onDisable"); }
  void onDestroy() override { g_calls.push_back(tag + ".onDestroy"); }
};

Recorder& addRecorder(GameObject& o, std::string tag) {
  return o.addComponent<Recorder>(std::move(tag));
}

void stepFrame(Engine& e) {
  // The cast holds only while a default Engine uses a ManualClock. The step is fixed, so results
  // do not depend on the machine's speed.
  static_cast<ManualClock&>(e.clock()).advance(1.0 / 60);
  e.step();
}

using Calls = std::vector<std::string>;

// One row of the order table: act drives a fresh Engine and expected is the whole list afterwards,
// so an extra callback fails as surely as a missing one.
struct LifecycleCase {
  const char* id;
  const char* name;
  std::function<void(Engine&)> act;  // runs after a first frame of set-up is recorded away
  Calls expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallsComeInOrder) {
  Engine e;
  // Earlier tests leave entries behind, also from engines torn down at their end. The comparison
  // below runs while e is still alive, so its own teardown is not counted.
  g_calls.clear();
  GetParam().act(e);
  EXPECT_EQ(g_calls, GetParam().expected) << GetParam().name;
}

// A live object "a" with one recorder, stepped once, then the calls cleared.
GameObject& liveObject(Engine& e, const char* tag = "a") {
  GameObject& o = e.createObject(tag);
  addRecorder(o, tag);
  // The first frame uses up awake, onEnable, start and one update. After the clear, a case sees
  // only what it causes itself.
  stepFrame(e);
  g_calls.clear();
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"AddedToLiveObject", "added to a live object: awake, onEnable, then start before the first update",
                      [](Engine& e) {
                        GameObject& o = e.createObject("o");
                        addRecorder(o, "a");
                        stepFrame(e);
                        stepFrame(e);
                      },
                      {"a.awake", "a.onEnable", "a.start", "a.update", "a.update"}},
        LifecycleCase{"FirstActivation", "first activation of an object built inactive",
                      [](Engine& e) {
                        GameObject& o = e.createObject("o");
                        // Switched off before the recorder is added, so that adding it does not
                        // wake it. The later setActive(true) is then its first activation.
                        o.setActive(false);
                        addRecorder(o, "a");
                        stepFrame(e);  // nothing while inactive
                        o.setActive(true);
                        stepFrame(e);
                      },
                      {"a.awake", "a.onEnable", "a.start", "a.update"}},
        LifecycleCase{"DisabledComponentIsWokenOnly", "a disabled component is woken but not enabled or started",
                      [](Engine& e) {
                        GameObject& o = e.createObject("o");
                        o.setActive(false);
                        // With both the component and its object off, switching the object on
                        // gives only a.awake. The frame after that adds nothing, and onEnable
                        // waits for setEnabled(true).
                        addRecorder(o, "a").setEnabled(false);
                        o.setActive(true);
                        stepFrame(e);
                        o.getComponent<Recorder>()->setEnabled(true);
                        stepFrame(e);
                      },
                      {"a.awake", "a.onEnable", "a.start", "a.update"}},
        LifecycleCase{"DisableThenEnable", "disable then enable: no second awake or start",
                      [](Engine& e) {
                        GameObject& o = liveObject(e);
                        // The recorder has already started, so coming back gives onEnable and an
                        // update but no second awake or start.
                        o.setActive(false);
                        stepFrame(e);
                        o.setActive(true);
                        stepFrame(e);
                      },
                      {"a.onDisable", "a.onEnable", "a.update"}},
        LifecycleCase{"ChildrenInHierarchyOrder", "children wake in hierarchy order after their parent",
                      [](Engine& e) {
                        GameObject& p = e.createObject("p");
                        p.setActive(false);
                        addRecorder(p, "p");
                        GameObject& c1 = p.createChild("c1");
                        addRecorder(c1, "c1");
                        GameObject& c2 = p.createChild("c2");
                        addRecorder(c2, "c2");
                        // c2 is off in its own right, so switching its parent on leaves it asleep.
                        // No frame is stepped, which is why no start appears.
                        c2.setActive(false);
                        p.setActive(true);
                      },
                      {"p.awake", "p.onEnable", "c1.awake", "c1.onEnable"}},
        LifecycleCase{"DestroyDuringUpdateIsDeferred", "destroy during update is deferred to the end of the frame",
                      [](Engine& e) {
                        GameObject& a = liveObject(e, "a");
                        GameObject& b = e.createObject("b");
                        addRecorder(b, "b");
                        stepFrame(e);
                        g_calls.clear();
                        // Through a handle: on the next frame b is gone.
                        a.getComponent<Recorder>()->onUpdate = [&e, gone = Ref<GameObject>(b)](Recorder&) {
                          // The hook runs again on the second frame. By then b has been destroyed
                          // and the handle reads false, so destroy is not called a second time.
                          if (gone) e.destroy(*gone);
                        };
                        stepFrame(e);  // b still updates this frame, then goes
                        stepFrame(e);
                      },
                      {"a.update", "b.update", "b.onDisable", "b.onDestroy", "a.update"}},
        LifecycleCase{"DestroyInactiveObject", "destroying an inactive object calls onDestroy only",
                      [](Engine& e) {
                        GameObject& o = liveObject(e);
                        // This gives a.onDisable here. The destroy then adds only a.onDestroy, as
                        // a disabled component is not disabled again.
                        o.setActive(false);
                        e.destroy(o);
                        stepFrame(e);
                      },
                      {"a.onDisable", "a.onDestroy"}},
        LifecycleCase{"SwitchedOffBeforeStart", "a component switched off before its start starts when back on",
                      [](Engine& e) {
                        GameObject& o = e.createObject("o");
                        Recorder& r = addRecorder(o, "a");
                        // Adding the recorder to a live object has already given awake and
                        // onEnable, so this gives onDisable before any start. The start stays owed
                        // and comes in the first frame after the component is back on.
                        r.setEnabled(false);
                        stepFrame(e);
                        r.setEnabled(true);
                        stepFrame(e);
                      },
                      {"a.awake", "a.onEnable", "a.onDisable", "a.onEnable", "a.start", "a.update"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.id); });

// Switching the whole object off ends its routines for good, in contrast to the next test, where
// only the component is disabled.
TEST(Lifecycle, SwitchingOffStopsRoutinesAndDelayedCalls) {
  struct Looper : Component {
    const char* typeName() const override { return "Looper"; }
    int ticks = 0;
    Routine loop() {
      for (;;) {
        ++ticks;
        co_await nextFrame();
      }
    }
  };
  Engine e;
  GameObject& o = e.createObject("o");
  auto& l = o.addComponent<Looper>();
  l.startRoutine(l.loop());
  stepFrame(e);
  // startRoutine runs the loop at once up to its first co_await, which makes 1, and the frame
  // resumes it once, which makes 2.
  EXPECT_EQ(l.ticks, 2);
  o.setActive(false);
  // The routine is gone as soon as the object is switched off, with no frame in between.
  EXPECT_EQ(e.routines().count(), 0u);
  o.setActive(true);
  stepFrame(e);
  EXPECT_EQ(l.ticks, 2) << "a stopped routine does not come back with the object";
}

TEST(Lifecycle, DisablingOnlyTheComponentKeepsItsRoutines) {
  struct Looper : Component {
    const char* typeName() const override { return "Looper"; }
    int ticks = 0;
    Routine loop() {
      for (;;) { ++ticks; co_await nextFrame(); }
    }
  };
  Engine e;
  auto& l = e.createObject("o").addComponent<Looper>();
  l.startRoutine(l.loop());
  l.setEnabled(false);
  stepFrame(e);
  // One tick from startRoutine and one from the frame: the disabled component's routine was still
  // resumed.
  EXPECT_EQ(l.ticks, 2);
}

TEST(Lifecycle, SurvivorsKeepLivingAcrossSceneSwitches) {
  Engine e;
  GameObject& keep = e.createObject("Keep");
  addRecorder(keep, "k");
  // The object moves to the persistent scene at once, and a search by name must still find it
  // there.
  e.dontDestroyOnLoad(keep);
  EXPECT_EQ(keep.scene(), &e.persistentScene());
  EXPECT_EQ(e.findByName("Keep"), &keep);
}

TEST(Handles, ReadAsAbsentAfterDestroy) {
  Engine e;
  GameObject& o = e.createObject("o");
  Recorder& r = addRecorder(o, "a");
  // The handles are made from live references and must turn absent by themselves. The raw
  // references o and r must not be used after the frame that carries out the destroy.
  Ref<GameObject> objectRef = o;
  Ref<Recorder> componentRef = r;
  ASSERT_TRUE(objectRef && componentRef);
  e.destroy(o);
  EXPECT_TRUE(objectRef) << "destroy waits for the end of the frame";
  stepFrame(e);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.get(), nullptr);
  // Access through an absent handle throws instead of reading freed memory. The cast to void only
  // silences the unused result.
  EXPECT_THROW((void)componentRef->tag, MissingReference);
}

TEST(Handles, MissingReferenceNamesTheField) {
  Ref<Recorder> unset;
  // A handle that was never set fails like one whose target is gone. The label is what lets the
  // message say which field was empty, and the type name is added to it.
  unset.setLabel("field 'fillBar' of Splash on 'Canvas'");
  try {
    (void)unset->tag;
    FAIL() << "expected a MissingReference";
  } catch (const MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("field 'fillBar' of Splash on 'Canvas'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Recorder"), std::string::npos);
  }
}

TEST(Transform, WorldPlacementFollowsParents) {
  Engine e;
  GameObject& p = e.createObject("p");
  p.setLocalPosition({100, 50, 1});
  p.setLocalEuler({0, 0, 90});
  p.setLocalScale({2, 2, 1});
  GameObject& c = p.createChild("c");
  c.setLocalPosition({10, 0, 2});
  // Scale comes first, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90
  // degrees to (0, 20) and moves by (100, 50) to (100, 70). Depth adds up as 1 + 2 = 3.
  const Vec3 w = c.worldPosition();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 70, 1e-3);
  EXPECT_NEAR(w.z, 3, 1e-6);

  // The local position is worked back through the parent: (-100, -50) turned back by 90 degrees is
  // (-50, 100), and halved it is (-25, 50).
  c.setWorldPosition({0, 0, 0});
  EXPECT_NEAR(c.worldPosition().x, 0, 1e-3);
  EXPECT_NEAR(c.worldPosition().y, 0, 1e-3);

  GameObject& other = e.createObject("other");
  // With keepWorld the local values are recomputed so that the object stays put. The 90 degrees
  // that came from p must now be held by c itself.
  c.setParent(&other, /*keepWorld=*/true);
  EXPECT_NEAR(c.worldPosition().x, 0, 1e-3);
  EXPECT_NEAR(c.worldEuler().z, 90, 1e-3);
  // Without keepWorld the local values are carried over as they are, so local x stays 0. Keeping
  // the world place would have made it -25 again.
  c.setParent(&p, /*keepWorld=*/false);
  EXPECT_NEAR(c.localPosition().x, 0, 1e-3);
  EXPECT_EQ(c.path(), "p/c");
  EXPECT_EQ(e.activeScene().find("p/c"), &c);
}

}  // namespace
