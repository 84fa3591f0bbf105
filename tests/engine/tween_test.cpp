/*
 * Checks easing curves as pure functions, then the tweens that use them to move, scale and rotate
 * objects or feed a callback. Tween tests own an Engine, start tweens on its objects, and drive
 * time by hand: the clock is advanced, then the engine takes one step. With the default frame of
 * 0.125 seconds, eight frames make one second and the expected positions can be compared exactly.
 * Handles report whether a tween still runs and can cancel it.
 */
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// ---- eases

TEST(EaseTest, MatchesTheClosedFormsAtSampledPoints) {
    // Worked out apart from this code from the textbook (Penner) formulas; the
    // points fall in every branch of the piecewise curves.
    const float points[] = {0.2f, 0.5f, 0.8f, 0.95f};
    // expected[i] is the curve's value at points[i], so both arrays must keep the same length and
    // order.
    struct Case {
        Ease ease;
        float expected[4];
    };
    // For example, OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36, and InOutQuad at 0.8 is 1 - 2 * 0.2 *
    // 0.2 = 0.92. The Back and Elastic rows leave the range 0 to 1 on purpose, so results must not
    // be clamped.
    const Case cases[] = {
        {Ease::Linear, {0.2f, 0.5f, 0.8f, 0.95f}},
        {Ease::InOutSine, {0.0954915f, 0.5f, 0.9045085f, 0.9938442f}},
        {Ease::OutQuad, {0.36f, 0.75f, 0.96f, 0.9975f}},
        {Ease::InQuad, {0.04f, 0.25f, 0.64f, 0.9025f}},
        {Ease::InOutQuad, {0.08f, 0.5f, 0.92f, 0.995f}},
        {Ease::OutBack, {0.7058022f, 1.087697f, 1.046451f, 1.003916f}},
        {Ease::InBack, {-0.04645056f, -0.0876975f, 0.2941978f, 0.7805912f}},
        {Ease::InBounce, {0.06f, 0.234375f, 0.6975f, 0.9810937f}},
        {Ease::OutBounce, {0.3025f, 0.765625f, 0.94f, 0.9845312f}},
        {Ease::OutElastic, {1.125f, 1.015625f, 1.001953f, 0.9993095f}},
        {Ease::InElastic, {-0.001953125f, -0.015625f, -0.125f, 0.3535534f}},
        {Ease::OutExpo, {0.75f, 0.96875f, 0.9960938f, 0.9986189f}},
        {Ease::InOutCubic, {0.032f, 0.5f, 0.968f, 0.9995f}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(evaluateEase(c.ease, points[i]), c.expected[i], 2e-6f)
                << enumName(c.ease) << " at " << points[i];
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // InOutCubic. An ease placed after InOutCubic needs a new upper bound here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutCubic); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f) << enumName(ease);
        EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f) << enumName(ease);
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f) << enumName(ease);
        EXPECT_EQ(evaluateEase(ease, 3.0f), 1.0f) << enumName(ease);
        // NaN compares false with everything, so ordinary range checks can let it through. The
        // rule is that it counts as the start of the curve.
        EXPECT_EQ(evaluateEase(ease, std::nanf("")), 0.0f) << enumName(ease);
    }
}

TEST(EaseTest, NamesRoundTrip) {
    // The names content files use; a typo here breaks saved animations.
    const std::pair<const char*, Ease> names[] = {
        {"linear", Ease::Linear},         {"easeInOutSine", Ease::InOutSine},
        {"easeOutQuad", Ease::OutQuad},   {"easeInQuad", Ease::InQuad},
        {"easeInOutQuad", Ease::InOutQuad}, {"easeOutBack", Ease::OutBack},
        {"easeInBack", Ease::InBack},     {"easeInBounce", Ease::InBounce},
        {"easeOutBounce", Ease::OutBounce}, {"easeOutElastic", Ease::OutElastic},
        {"easeInElastic", Ease::InElastic}, {"easeOutExpo", Ease::OutExpo},
        {"easeInOutCubic", Ease::InOutCubic},
    };
    // Both directions are checked, since a name that parses but is written back differently would
    // change content when it is saved.
    for (const auto& [name, ease] : names) {
        EXPECT_EQ(easeFromName(name), ease) << name;
        EXPECT_EQ(enumName(ease), name);
    }
    // Matching is exact: a different capital or a trailing space gives no ease rather than a near
    // match.
    for (const char* unknown : {"", "easeOutWobble", "EaseOutQuad", "easeOutQuad "})
        EXPECT_EQ(easeFromName(unknown), std::nullopt) << '"' << unknown << '"';
}

// ---- tweens

class TweenTest : public ::testing::Test {
protected:
    // Exact in binary, so sums of frames land on round numbers.
    static constexpr double kFrame = 0.125;

    // The clock moves before the step, so the step sees exactly this much elapsed time. The cast
    // is unchecked and requires the engine's clock to be a ManualClock.
    void steps(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            static_cast<ManualClock&>(eng.clock()).advance(seconds);
            eng.step();
        }
    }

    // googletest builds a new fixture for each test, so objects, tweens and the time scale never
    // carry over.
    Engine eng;
};

TEST_F(TweenTest, EachKindReachesItsExactTargetAndCallsBackOnce) {
    struct Case {
        const char* name;
        std::function<TweenHandle(GameObject&)> start;
        std::function<void(const GameObject&)> expectAtTarget;
    };
    // None of these values is exact in binary. Interpolating as start plus difference can miss
    // them by a rounding step, so the exact comparisons below require the last frame to land on
    // the target itself.
    const Vec3 target{3.3f, -7.1f, 0.7f};
    const Case cases[] = {
        {"move", [&](GameObject& o) { return tween::move(o, target, 0.5f); },
         [&](const GameObject& o) { EXPECT_EQ(o.worldPosition(), target); }},
        {"moveLocal", [&](GameObject& o) { return tween::moveLocal(o, target, 0.5f); },
         [&](const GameObject& o) { EXPECT_EQ(o.localPosition(), target); }},
        {"scale", [&](GameObject& o) { return tween::scale(o, target, 0.5f); },
         [&](const GameObject& o) { EXPECT_EQ(o.localScale(), target); }},
        {"moveAxis", [](GameObject& o) { return tween::moveAxis(o, Axis::Y, -7.1f, 0.5f, Space::Local); },
         [](const GameObject& o) { EXPECT_EQ(o.localPosition().y, -7.1f); }},
        {"rotateAxis", [](GameObject& o) { return tween::rotateAxis(o, Axis::Z, 97.3f, 0.5f); },
         [](const GameObject& o) { EXPECT_EQ(o.localEuler().z, 97.3f); }},
    };
    // Realistic frame rates whose frame times no float holds exactly (a 50 Hz
    // frame rounds down): the tween must still end on its n-th frame, exactly.
    for (int rate : {60, 50}) {
        const double frame = 1.0 / rate;
        // Half a second is 30 frames at 60 Hz and 25 at 50 Hz, matching the 0.5 second duration in
        // every case.
        const int frames = rate / 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << rate << " Hz");
            // A new object for each run keeps the start values the same and leaves no earlier
            // tween on it.
            GameObject& object = eng.createObject(c.name);
            object.setLocalPosition({1.1f, 2.2f, 0.3f});
            object.setLocalEuler({0, 0, 11.1f});
            int completions = 0;
            TweenHandle handle = c.start(object).onComplete([&] { ++completions; });

            // One frame short of the end the tween must still be running, which catches a
            // tolerance that is wide enough to finish a frame early.
            steps(frames - 1, frame);
            EXPECT_TRUE(handle.running());
            EXPECT_TRUE(tween::isTweening(object));
            EXPECT_EQ(completions, 0);
            steps(1, frame);
            c.expectAtTarget(object);
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(handle.running());
            EXPECT_FALSE(tween::isTweening(object));
            // Extra frames after the end would expose a tween that stays in the list and calls
            // back again.
            steps(5, frame);
            EXPECT_EQ(completions, 1);
        }
    }
}

// Makes a tween from inside update, before the frame's tween stage.
class TweenOnFirstUpdate : public Component {
    ENGINE_COMPONENT(TweenOnFirstUpdate)
    void update() override {
        // Without this guard a new tween would start in each frame and the object would never
        // follow a single one.
        if (made) return;
        made = true;
        tween::moveLocal(gameObject(), {8, 0, 0}, 0.25f).ease(Ease::Linear);
    }
    bool made = false;
};

// The component makes its tween during the first frame, which leaves x at 0. The second frame
// covers 0.125 of 0.25 seconds and gives 4, the third gives 8. Advancing in the first frame would
// have spent time from before the tween existed.
TEST_F(TweenTest, FirstAdvancesInTheFrameAfterTheOneItWasMadeIn) {
    GameObject& object = eng.createObject("sink");
    object.addComponent<TweenOnFirstUpdate>();
    steps(1);
    EXPECT_EQ(object.localPosition().x, 0);
    EXPECT_TRUE(tween::isTweening(object));
    steps(1);
    EXPECT_EQ(object.localPosition().x, 4);
    steps(1);
    EXPECT_EQ(object.localPosition().x, 8);
}

TEST_F(TweenTest, FollowsItsEaseOverElapsedTimeSinceMade) {
    GameObject& object = eng.createObject("bar");
    // Starts outside the range 0 to 1, so a setter that is never called cannot pass for a correct
    // value.
    float fill = -1;
    const float seconds = 2;
    tween::value(object, 0, 1, seconds, [&](float v) { fill = v; }).ease(Ease::InOutSine);
    for (int frame = 1; frame <= 120; ++frame) {
        steps(1, 1.0 / 60);
        const double t = frame / 60.0;
        // The cosine form of InOutSine, computed in double from the frame number. At frame 60, t
        // is 1 of 2 seconds and the value is (1 - cos(pi / 2)) / 2 = 0.5. The small tolerance
        // leaves no room for drift building up over 120 frames.
        ASSERT_NEAR(fill, (1 - std::cos(std::numbers::pi * t / seconds)) / 2, 1e-5) << "frame " << frame;
    }
}

TEST_F(TweenTest, UsesTheDefaultEaseUnlessTold) {
    GameObject& plain = eng.createObject("plain");
    GameObject& linear = eng.createObject("linear");
    tween::moveLocal(plain, {8, 0, 0}, 1);
    tween::moveLocal(linear, {8, 0, 0}, 1).ease(Ease::Linear);
    // Four frames are half of the one second duration, hence the ease is sampled at 0.5.
    steps(4);
    EXPECT_FLOAT_EQ(plain.localPosition().x, 8 * evaluateEase(kDefaultEase, 0.5f));
    EXPECT_FLOAT_EQ(linear.localPosition().x, 4);
}

TEST_F(TweenTest, GameTimeHoldsAtTimeScaleZeroWhileRealTimeGoesOn) {
    GameObject& game = eng.createObject("game");
    GameObject& menu = eng.createObject("menu");
    TweenHandle gameTween = tween::moveLocal(game, {8, 0, 0}, 1).ease(Ease::Linear);
    TweenHandle menuTween = tween::moveLocal(menu, {8, 0, 0}, 1).ease(Ease::Linear).realTime();
    // Scale 0 stops game time only. The tween marked realTime covers half its way in these four
    // frames while the other stays at its start.
    eng.time().timeScale = 0;
    steps(4);
    EXPECT_EQ(game.localPosition().x, 0);
    EXPECT_TRUE(gameTween.running());
    EXPECT_EQ(menu.localPosition().x, 4);

    eng.time().timeScale = 1;
    steps(4);
    // The game tween is at 4 and not 8, so the time that passed while it was held is not made up
    // afterwards.
    EXPECT_EQ(game.localPosition().x, 4);
    EXPECT_EQ(menu.localPosition().x, 8);
    EXPECT_FALSE(menuTween.running());
}

TEST_F(TweenTest, DelayWaitsThenStartsFromWhereTheObjectIsThen) {
    GameObject& object = eng.createObject("card");
    int completions = 0;
    // The delay of 0.5 seconds takes four frames and the move another eight.
    tween::moveLocal(object, {10, 0, 0}, 1).ease(Ease::Linear).delay(0.5f).onComplete([&] { ++completions; });
    steps(2);
    EXPECT_EQ(object.localPosition().x, 0);
    object.setLocalPosition({2, 0, 0});  // moved by something else while waiting
    steps(2);
    // The delay has just run out with nothing left over for the move, so the object is still where
    // it was put during the wait.
    EXPECT_EQ(object.localPosition().x, 2);
    steps(4);
    // Half way from 2 to 10 is 6. Had the start been taken when the tween was made, this would be
    // 5.
    EXPECT_EQ(object.localPosition().x, 6);
    steps(4);
    EXPECT_EQ(object.localPosition().x, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoDurationCompletesOnItsFirstStep) {
    // A zero or negative duration must not be divided by. Such a tween finishes on its first step,
    // and not inside the call that makes it, so onComplete can still be attached.
    for (float seconds : {0.0f, -1.0f}) {
        GameObject& object = eng.createObject("snap");
        int completions = 0;
        tween::moveLocal(object, {5, 5, 5}, seconds).onComplete([&] { ++completions; });
        EXPECT_EQ(object.localPosition(), (Vec3{0, 0, 0})) << seconds;
        steps(1);
        EXPECT_EQ(object.localPosition(), (Vec3{5, 5, 5})) << seconds;
        EXPECT_EQ(completions, 1) << seconds;
    }
}

TEST_F(TweenTest, CancelRemovesWithoutCallingBack) {
    GameObject& object = eng.createObject("chair");
    GameObject& other = eng.createObject("mirror");
    int calls = 0;
    float fill = 0;
    TweenHandle moving = tween::moveLocal(object, {8, 0, 0}, 1).ease(Ease::Linear).onComplete([&] { ++calls; });
    tween::value(object, 0, 1, 1, [&](float v) { fill = v; }).onComplete([&] { ++calls; });
    TweenHandle otherTween = tween::scale(other, {2, 2, 2}, 1);
    TweenHandle single = tween::rotateAxis(other, Axis::Z, 90, 1).onComplete([&] { ++calls; });
    // Two frames are a quarter of a second, so the linear move has reached 2 of 8 when it is
    // cancelled.
    steps(2);

    // Removes the move and the value tween of this object but leaves the tweens on "mirror" alone.
    // The handle below then removes just one of those.
    tween::cancelAll(object);
    single.cancel();
    EXPECT_FALSE(tween::isTweening(object));
    EXPECT_FALSE(moving.running());
    EXPECT_FALSE(single.running());
    EXPECT_TRUE(otherTween.running());
    const float fillAtCancel = fill;
    const float rotationAtCancel = other.localEuler().z;
    // Ten more frames outlast all the durations, so a tween that was only paused would show
    // itself. The scale on "mirror" is expected to finish.
    steps(10);
    EXPECT_EQ(object.localPosition().x, 2);
    EXPECT_EQ(fill, fillAtCancel);
    EXPECT_EQ(other.localEuler().z, rotationAtCancel);
    EXPECT_EQ(other.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DestroyedObjectsTweenEndsSilently) {
    GameObject& object = eng.createObject("client");
    int calls = 0;
    // Lasts two frames, so it cannot complete in the one frame the object survives after destroy.
    TweenHandle handle = tween::moveLocal(object, {8, 0, 0}, 0.25f).onComplete([&] { ++calls; });
    eng.destroy(object);
    steps(1);  // the tween steps, then the object goes at the end of the frame
    EXPECT_FALSE(handle.running());
    steps(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CompletionMayStartAndCancelTweensOnTheSameObject) {
    GameObject& object = eng.createObject("brush");
    int nextDone = 0;
    // Runs for ten seconds, far beyond this test, so only the cancel in the callback can stop it.
    TweenHandle growing = tween::scale(object, {3, 3, 3}, 10).ease(Ease::Linear);
    tween::moveLocal(object, {10, 0, 0}, 0.25f).onComplete([&] {
        // This runs while the engine is stepping tweens, so removing and adding entries here must
        // not upset that pass. The order matters too: cancelling after the new move was made would
        // remove it as well.
        tween::cancelAll(object);
        tween::moveLocal(object, {20, 0, 0}, 0.25f).ease(Ease::Linear).onComplete([&] { ++nextDone; });
    });
    steps(2);
    // The new tween waits for the next frame; the cancelled one stops at once.
    EXPECT_EQ(object.localPosition().x, 10);
    EXPECT_FALSE(growing.running());
    EXPECT_TRUE(tween::isTweening(object));
    const Vec3 scaleAtCancel = object.localScale();
    steps(1);
    // The second move starts from 10, where the first ended. One of its two frames brings it to
    // 15, the next to 20.
    EXPECT_EQ(object.localPosition().x, 15);
    steps(1);
    EXPECT_EQ(object.localPosition().x, 20);
    EXPECT_EQ(object.localScale(), scaleAtCancel);
    EXPECT_EQ(nextDone, 1);
}

TEST_F(TweenTest, FailingCallbacksAreReportedAndTheRestGoOn) {
    std::vector<std::string> failed;
    // Records which kind of callback failed. The listener holds a reference to a local list, so
    // the engine must not report errors after this test body ends.
    eng.addErrorListener([&](const CaughtError& e) { failed.push_back(e.callback); });
    GameObject& object = eng.createObject("dryer");
    GameObject& bystander = eng.createObject("towel");
    int setterCalls = 0;
    TweenHandle broken = tween::value(object, 0, 1, 1, [&](float) {
        ++setterCalls;
        throw std::runtime_error("no image");
    });
    tween::moveLocal(object, {1, 0, 0}, 0.125f).onComplete([] { throw std::runtime_error("oops"); });
    tween::moveLocal(bystander, {4, 0, 0}, 0.25f).ease(Ease::Linear);
    steps(2);
    // Both failures fall in the first frame, and the expected order is the order in which the
    // tweens were made.
    EXPECT_EQ(failed, (std::vector<std::string>{"tween value", "tween completion"}));
    EXPECT_EQ(setterCalls, 1);  // a setter that throws is not called again
    EXPECT_FALSE(broken.running());
    // The final position is in place even though the completion callback threw.
    EXPECT_EQ(object.localPosition().x, 1);
    EXPECT_EQ(bystander.localPosition().x, 4);
}

TEST_F(TweenTest, RotationIsNotWrapped) {
    GameObject& object = eng.createObject("chair");
    object.setLocalEuler({5, 6, 0});
    // Two full turns in one second: 360 after four frames, 540 after six, 720 at the end. Wrapping
    // or taking the shortest way would leave the object still, since 720 and 0 are the same
    // orientation.
    tween::rotateAxis(object, Axis::Z, 720, 1).ease(Ease::Linear);
    steps(4);
    EXPECT_EQ(object.localEuler().z, 360);
    steps(2);
    EXPECT_EQ(object.localEuler().z, 540);
    steps(2);
    // The x and y angles set beforehand must come through unchanged.
    EXPECT_EQ(object.localEuler(), (Vec3{5, 6, 720}));
}

TEST_F(TweenTest, MoveAxisChangesOnlyThatAxis) {
    struct Case {
        Axis axis;
        Space space;
        Vec3 expected;  // in the space moved in
    };
    // The child starts at local (1, 2, 3), which is world (101, 52, 3) under a parent at (100, 50,
    // 0). Moving X to 9 in world space therefore gives (9, 52, 3), while in local space it gives
    // (9, 2, 3).
    const Case cases[] = {
        {Axis::X, Space::Local, {9, 2, 3}},   {Axis::Y, Space::Local, {1, 9, 3}},
        {Axis::Z, Space::Local, {1, 2, 9}},   {Axis::X, Space::World, {9, 52, 3}},
        {Axis::Y, Space::World, {101, 9, 3}}, {Axis::Z, Space::World, {101, 52, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << static_cast<int>(c.axis) << " space "
                                        << static_cast<int>(c.space));
        GameObject& parent = eng.createObject("station");
        parent.setLocalPosition({100, 50, 0});
        GameObject& object = parent.createChild("comb");
        object.setLocalPosition({1, 2, 3});
        tween::moveAxis(object, c.axis, 9, 0.5f, c.space);
        // Four frames are the full 0.5 seconds, so the default ease plays no part in the result.
        steps(4);
        EXPECT_EQ(c.space == Space::Local ? object.localPosition() : object.worldPosition(), c.expected);
    }
}

TEST_F(TweenTest, TweensOnTheSamePropertyBothRunAndTheNewerShows) {
    GameObject& object = eng.createObject("curl");
    TweenHandle older = tween::moveLocal(object, {8, 0, 0}, 1).ease(Ease::Linear);
    tween::moveLocal(object, {-8, 0, 0}, 0.5f).ease(Ease::Linear);
    steps(4);
    // The older tween stands at 4 here, but the newer one writes after it in the same frame and
    // its value stays.
    EXPECT_EQ(object.localPosition().x, -8);
    EXPECT_TRUE(older.running());
    steps(1);
    // With the newer tween finished, the older one shows again at 5 of its 8 frames. It kept its
    // own start and time, so the object jumps from -8 to 5.
    EXPECT_EQ(object.localPosition().x, 5);
    steps(3);
    EXPECT_EQ(object.localPosition().x, 8);
}

TEST(TweenHandleTest, GoesInertWhenItsEngineIsGone) {
    // Declared outside the block so that it outlives the engine that owns the tween.
    TweenHandle handle;
    {
        Engine eng;
        handle = tween::moveLocal(eng.createObject("lamp"), {1, 0, 0}, 1);
        EXPECT_TRUE(handle.running());
    }
    EXPECT_FALSE(handle.running());
    // Chained calls on a handle without an engine must do nothing and still return a handle to
    // continue on.
    handle.ease(Ease::Linear).delay(1).cancel();
}

}  // namespace
}  // namespace engine
