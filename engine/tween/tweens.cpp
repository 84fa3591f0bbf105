/*
 * Animates object transforms and plain numbers over time, one step per run of the engine's tween
 * stage. The factory methods queue a record through add and return a handle that finds it again by
 * id, so a handle outliving its tween or the service does nothing. step advances each live record,
 * which reads its start value once its delay is over, writes the eased value and finally runs its
 * completion callback. While a step is running, new records wait in made_ and ended ones are only
 * marked; compact then removes and merges them.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Frame times are floats summed up; without a little give, a tween of exactly
// n frames could miss its end by a rounding and take one frame more.
constexpr double kFinishSlack = 1e-6;

float& axisOf(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X: return v.x;
        case Axis::Y: return v.y;
        case Axis::Z: return v.z;
    }
    return v.x;
}

// Takes the vector by value because axisOf needs something it can modify.
float axisValue(Vec3 v, Axis axis) { return axisOf(v, axis); }

}  // namespace

// ---- handle

Tweens* TweenHandle::owner() const {
    // The weak pointer expires with the service's self_, which is how a handle learns that the
    // service is gone.
    auto self = owner_.lock();
    return self ? *self : nullptr;
}

TweenHandle& TweenHandle::ease(Ease ease) {
    if (Tweens* tweens = owner())
        if (auto* t = tweens->find(id_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::realTime(bool on) {
    if (Tweens* tweens = owner())
        if (auto* t = tweens->find(id_)) t->realTime = on;
    return *this;
}

// The delay runs on the tween's own clock, before the duration: delay 1 and duration 2 finish at
// elapsed 3.
TweenHandle& TweenHandle::delay(float seconds) {
    if (Tweens* tweens = owner())
        if (auto* t = tweens->find(id_)) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    if (Tweens* tweens = owner())
        if (auto* t = tweens->find(id_)) t->onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::running() const {
    Tweens* tweens = owner();
    auto* t = tweens ? tweens->find(id_) : nullptr;
    // True during the delay as well. The target is checked here because a tween whose object died
    // stays listed until the next step.
    return t && t->target && t->target->alive();
}

// The property stays at its last written value and the completion callback does not run.
void TweenHandle::cancel() {
    if (Tweens* tweens = owner())
        if (auto* t = tweens->find(id_)) tweens->end(*t);
}

// ---- service

Tweens::Tweens(Engine& engine) : engine_(engine), self_(std::make_shared<Tweens* const>(this)) {
    stageHandler_ = engine_.addStageHandler(Stage::Tweens, [this] { step(); });
}

// The stage handler captures this, so it must be gone before the service is.
Tweens::~Tweens() { engine_.removeStageHandler(stageHandler_); }

TweenHandle Tweens::move(GameObject& object, Vec3 to, float seconds) {
    return add(object, Property::WorldPosition, Axis::X, to, seconds);
}

TweenHandle Tweens::moveLocal(GameObject& object, Vec3 to, float seconds) {
    return add(object, Property::LocalPosition, Axis::X, to, seconds);
}

TweenHandle Tweens::moveAxis(GameObject& object, Axis axis, float to, float seconds, Space space) {
    const Property property = space == Space::World ? Property::WorldAxis : Property::LocalAxis;
    // Single-axis tweens carry their number in to.x whatever the axis; write puts it into the
    // right component.
    return add(object, property, axis, {to, 0, 0}, seconds);
}

TweenHandle Tweens::scale(GameObject& object, Vec3 to, float seconds) {
    return add(object, Property::LocalScale, Axis::X, to, seconds);
}

TweenHandle Tweens::rotateAxis(GameObject& object, Axis axis, float toDegrees, float seconds) {
    // Degrees are interpolated as plain numbers with no wrapping: from 350 to 10, the halfway
    // value is 180.
    return add(object, Property::LocalEulerAxis, axis, {toDegrees, 0, 0}, seconds);
}

TweenHandle Tweens::value(GameObject& owner, float from, float to, float seconds,
                          std::function<void(float)> apply) {
    TweenHandle handle = add(owner, Property::Value, Axis::X, {to, 0, 0}, seconds);
    // The record was just added and cannot have ended, so find returns it. The pointer holds only
    // until a list changes.
    Tween* t = find(handle.id());
    t->from = {from, 0, 0};
    t->apply = std::move(apply);
    return handle;
}

void Tweens::cancelAll(const GameObject& object) {
    const Anchor* target = object.anchor().get();
    for (auto* list : {&tweens_, &made_})
        for (Tween& t : *list)
            if (t.target.get() == target) t.ended = true;
    // During a step the marks are enough; erasing here would invalidate the reference step is
    // holding.
    if (!stepping_) compact();
}

bool Tweens::isTweening(const GameObject& object) const {
    const Anchor* target = object.anchor().get();
    if (!target || !target->alive()) return false;
    for (const auto* list : {&tweens_, &made_})
        for (const Tween& t : *list)
            if (!t.ended && t.target.get() == target) return true;
    return false;
}

TweenHandle Tweens::add(GameObject& target, Property property, Axis axis, Vec3 to, float seconds) {
    Tween t;
    t.id = nextId_++;
    t.target = target.anchor();
    t.property = property;
    t.axis = axis;
    t.to = to;
    t.duration = seconds;
    // step skips a tween in the frame that made it, so one made in frame 10 first advances in
    // frame 11 at the earliest.
    t.madeInFrame = engine_.frame();
    (stepping_ ? made_ : tweens_).push_back(std::move(t));
    return TweenHandle(self_, nextId_ - 1);
}

Tweens::Tween* Tweens::find(uint64_t id) {
    // Both lists are in id order: ids only grow and made_ is newer than tweens_.
    for (auto* list : {&tweens_, &made_}) {
        auto it = std::lower_bound(list->begin(), list->end(), id,
                                   [](const Tween& t, uint64_t wanted) { return t.id < wanted; });
        // An ended tween counts as missing, so handles stop affecting it even before compact
        // removes it.
        if (it != list->end() && it->id == id) return it->ended ? nullptr : &*it;
    }
    return nullptr;
}

// Outside a step this erases the record at once, so the caller must not use the reference
// afterwards.
void Tweens::end(Tween& tween) {
    tween.ended = true;
    if (!stepping_) compact();
}

void Tweens::step() {
    const Time& time = engine_.time();
    stepping_ = true;
    // Call-backs cannot resize tweens_ (new tweens go to made_, cancels only
    // mark), so references into it hold for the whole walk.
    for (Tween& t : tweens_) {
        if (t.ended || t.madeInFrame == time.frameCount) continue;
        // A dead target ends the tween with no write and no completion callback.
        if (!t.target || !t.target->alive()) {
            t.ended = true;
            continue;
        }
        advance(t, t.realTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    stepping_ = false;
    compact();
}

void Tweens::advance(Tween& t, float dt) {
    // Elapsed time includes the delay, and any excess carries over: with delay 0.5 and steps of
    // 0.2, the third step starts moving with run at 0.1.
    t.elapsed += dt;
    if (t.elapsed < t.delay) return;
    GameObject& object = *t.target->object;
    // The start is read when movement begins, not when the tween is made, so changes during the
    // delay are picked up.
    if (!t.moving) {
        readStart(t, object);
        t.moving = true;
    }
    const double run = t.elapsed - t.delay;
    // A zero, negative or NaN duration finishes on the first step past the delay, which also keeps
    // the division below from seeing it. With duration 0.5, a run of 0.4999999 already counts as
    // done.
    const bool done = !(t.duration > 0) || run >= t.duration - kFinishSlack;
    const float eased = done ? 1.0f : evaluateEase(t.ease, static_cast<float>(run / t.duration));
    // Set before write, because the value callback may cancel this tween and a later assignment
    // would undo that.
    t.ended = done;
    if (!write(t, object, eased, done)) {
        t.ended = true;
        return;
    }
    if (done && t.onComplete) {
        // The final value is already written, so the callback sees the object at its destination.
        // Tweens it makes go to made_.
        auto callback = std::move(t.onComplete);
        engine_.guard(nullptr, "tween completion", callback);
    }
}

void Tweens::readStart(Tween& t, GameObject& object) const {
    switch (t.property) {
        case Property::WorldPosition: t.from = object.worldPosition(); break;
        case Property::LocalPosition: t.from = object.localPosition(); break;
        case Property::LocalScale: t.from = object.localScale(); break;
        case Property::WorldAxis: t.from.x = axisValue(object.worldPosition(), t.axis); break;
        case Property::LocalAxis: t.from.x = axisValue(object.localPosition(), t.axis); break;
        case Property::LocalEulerAxis: t.from.x = axisValue(object.localEuler(), t.axis); break;
        case Property::Value: break;  // given when made
    }
}

bool Tweens::write(const Tween& t, GameObject& object, float eased, bool done) {
    // The last write uses the target itself, so no interpolation rounding remains.
    const Vec3 vector = done ? t.to : lerp(t.from, t.to, eased);
    const float number = done ? t.to.x : lerp(t.from.x, t.to.x, eased);
    // Starts from the object's current vector and replaces one component, so an X tween and a Y
    // tween can run together: (1, 5, 2) with Y at 7 becomes (1, 7, 2).
    auto withAxis = [&](Vec3 v) {
        axisOf(v, t.axis) = number;
        return v;
    };
    switch (t.property) {
        case Property::WorldPosition: object.setWorldPosition(vector); break;
        case Property::LocalPosition: object.setLocalPosition(vector); break;
        case Property::LocalScale: object.setLocalScale(vector); break;
        case Property::WorldAxis: object.setWorldPosition(withAxis(object.worldPosition())); break;
        case Property::LocalAxis: object.setLocalPosition(withAxis(object.localPosition())); break;
        case Property::LocalEulerAxis: object.setLocalEuler(withAxis(object.localEuler())); break;
        case Property::Value: {
            bool applied = false;
            engine_.guard(nullptr, "tween value", [&] {
                if (t.apply) t.apply(number);
                // Reached only if apply returned normally; otherwise the result is false and
                // advance ends the tween without completing it. An empty apply still counts as
                // applied.
                applied = true;
            });
            return applied;
        }
    }
    return true;
}

void Tweens::compact() {
    auto over = [](const Tween& t) { return t.ended; };
    std::erase_if(tweens_, over);
    std::erase_if(made_, over);
    // Appending keeps the id order that find's binary search relies on, since ids in made_ are the
    // newer ones.
    tweens_.insert(tweens_.end(), std::make_move_iterator(made_.begin()), std::make_move_iterator(made_.end()));
    made_.clear();
}

// ---- on the current engine

namespace tween {

TweenHandle move(GameObject& object, Vec3 to, float seconds) {
    return Engine::current().service<Tweens>().move(object, to, seconds);
}

TweenHandle moveLocal(GameObject& object, Vec3 to, float seconds) {
    return Engine::current().service<Tweens>().moveLocal(object, to, seconds);
}

TweenHandle moveAxis(GameObject& object, Axis axis, float to, float seconds, Space space) {
    return Engine::current().service<Tweens>().moveAxis(object, axis, to, seconds, space);
}

TweenHandle scale(GameObject& object, Vec3 to, float seconds) {
    return Engine::current().service<Tweens>().scale(object, to, seconds);
}

TweenHandle rotateAxis(GameObject& object, Axis axis, float toDegrees, float seconds) {
    return Engine::current().service<Tweens>().rotateAxis(object, axis, toDegrees, seconds);
}

TweenHandle value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Engine::current().service<Tweens>().value(owner, from, to, seconds, std::move(apply));
}

// Neither of these brings the service into being: no service, no tweens.
void cancelAll(GameObject& object) {
    if (Tweens* tweens = Engine::current().findService<Tweens>()) tweens->cancelAll(object);
}

bool isTweening(const GameObject& object) {
    // Can be asked with no current engine; the answer is then false.
    Engine* engine = Engine::currentOrNull();
    Tweens* tweens = engine ? engine->findService<Tweens>() : nullptr;
    return tweens && tweens->isTweening(object);
}

}  // namespace tween
}  // namespace engine
