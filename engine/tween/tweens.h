// Tweens: timed, eased changes of an object's position, scale or rotation, or
// of any float an object owns (an image's fill amount), stepped once a frame
// in the engine's tween stage.
//
//   tween::move(card, {0, 120, 0}, 0.4f).ease(Ease::OutBack).onComplete([&] { ... });
//
// - A tween first advances in the frame after the one it was made in, so n
//   frames later it has covered exactly n frames of time.
// - The start value is read when the tween starts moving (after its delay);
//   the last step sets the target exactly.
// - Time is game time (holds while the time scale is 0) unless realTime(),
//   for things that must move while the game is paused.
// - Two tweens on the same property of the same object both run. Later-made
//   tweens are stepped later, so the newest one's value shows each frame;
//   cancelAll() first to replace a tween instead.
// - A tween whose object is destroyed ends silently, without its call-back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/anchor.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

enum class Axis { X, Y, Z };
enum class Space { World, Local };

class Tweens;

// A tween's remote control. Configure it right after making the tween; on a
// tween that has ended (or an empty handle) every call does nothing. Safe to
// keep after its engine is gone.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& ease(Ease ease);
    TweenHandle& realTime(bool on = true);
    // Seconds (of the tween's own clock) before it starts moving.
    TweenHandle& delay(float seconds);
    // Runs once, after the final value is set. Not run on cancel or when the
    // object is destroyed.
    TweenHandle& onComplete(std::function<void()> callback);

    // Still waiting or moving: not finished, cancelled or orphaned.
    bool running() const;
    void cancel();
    uint64_t id() const { return id_; }

private:
    friend class Tweens;
    TweenHandle(std::weak_ptr<Tweens* const> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}
    Tweens* owner() const;

    std::weak_ptr<Tweens* const> owner_;
    uint64_t id_ = 0;
};

// The engine's running tweens: engine.service<Tweens>().
class Tweens : public Service {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenHandle move(GameObject& object, Vec3 to, float seconds);
    TweenHandle moveLocal(GameObject& object, Vec3 to, float seconds);
    TweenHandle moveAxis(GameObject& object, Axis axis, float to, float seconds, Space space);
    TweenHandle scale(GameObject& object, Vec3 to, float seconds);
    // Degrees, taken as written: 0 to 720 turns twice.
    TweenHandle rotateAxis(GameObject& object, Axis axis, float toDegrees, float seconds);
    // Calls apply with the eased value each step; ends with the owner.
    TweenHandle value(GameObject& owner, float from, float to, float seconds,
                      std::function<void(float)> apply);

    // Ends the object's tweens without their call-backs.
    void cancelAll(const GameObject& object);
    bool isTweening(const GameObject& object) const;

private:
    friend class TweenHandle;

    enum class Property { WorldPosition, LocalPosition, WorldAxis, LocalAxis, LocalScale, LocalEulerAxis, Value };

    struct Tween {
        uint64_t id = 0;
        AnchorPtr target;
        Property property = Property::Value;
        Axis axis = Axis::X;
        // Whole-vector properties use all three; one-number ones only x.
        Vec3 from;
        Vec3 to;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        float duration = 0;
        float delay = 0;
        double elapsed = 0;  // since it was made, delay included
        int64_t madeInFrame = 0;
        Ease ease = kDefaultEase;
        bool realTime = false;
        bool moving = false;
        bool ended = false;
    };

    TweenHandle add(GameObject& target, Property property, Axis axis, Vec3 to, float seconds);
    Tween* find(uint64_t id);
    void end(Tween& tween);
    void step();
    void advance(Tween& tween, float dt);
    void readStart(Tween& tween, GameObject& object) const;
    // False if the value setter failed; the tween then ends.
    bool write(const Tween& tween, GameObject& object, float eased, bool done);
    void compact();

    Engine& engine_;
    int stageHandler_ = 0;
    // Handles hold this weakly, so they go inert when the service is gone.
    std::shared_ptr<Tweens* const> self_;
    std::vector<Tween> tweens_;
    // Made while stepping; joins tweens_ after the step so the vector being
    // walked never moves.
    std::vector<Tween> made_;
    bool stepping_ = false;
    uint64_t nextId_ = 1;
};

// The same, on the engine that is running now.
namespace tween {
TweenHandle move(GameObject& object, Vec3 to, float seconds);
TweenHandle moveLocal(GameObject& object, Vec3 to, float seconds);
TweenHandle moveAxis(GameObject& object, Axis axis, float to, float seconds, Space space);
TweenHandle scale(GameObject& object, Vec3 to, float seconds);
TweenHandle rotateAxis(GameObject& object, Axis axis, float toDegrees, float seconds);
TweenHandle value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> apply);
void cancelAll(GameObject& object);
bool isTweening(const GameObject& object);
}  // namespace tween

}  // namespace engine
