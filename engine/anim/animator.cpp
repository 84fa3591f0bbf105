/*
 * Poses objects from a clip and from parameter bindings: onEnable picks the clip, resolves the
 * paths and writes a first pose, then update advances the clip, fires its events and applies the
 * bindings over it. Event operations run in the middle of a step and can switch this same animator
 * off or restart it, so live_ and restarts_ are checked again after each one. The target vectors
 * run parallel to the controller's bindings and to the clip's tracks and events, so their indexes
 * must stay in step.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animated_graphic.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// A long stall over a short looping clip goes round at most this often in one
// frame; the rest of the time is dropped rather than fired.
constexpr int kMaxRoundsPerFrame = 8;

template <class V>
V valueAt(const std::vector<Keyframe<V>>& keys, float t) {
  // Needs a sorted list with at least one key. Keys at 0 and 2 holding 10 and 20, asked at 0.5,
  // give next = 1 and a fraction of 0.25, so 12.5.
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= t) ++next;
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;
  const Keyframe<V>& a = keys[next - 1];
  const Keyframe<V>& b = keys[next];
  // The divisor is above zero, because the scan stopped with a.time <= t < b.time. Two keys at one
  // time therefore make a jump, not a division by zero.
  return lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
}

// Pictures and switches: the last key at or before t (the first before any).
template <class V>
const V& stepAt(const std::vector<Keyframe<V>>& keys, float t) {
  size_t at = 0;
  for (size_t i = 0; i < keys.size() && keys[i].time <= t; ++i) at = i;
  return keys[at].value;
}

// Where `value` lies in `range`, 0..1; an empty range is a step at its start.
float fractionOf(Vec2 range, float value) {
  if (range.x == range.y) return value >= range.x ? 1.0f : 0.0f;
  // A reversed range works too: for 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value - range.x) / (range.y - range.x), 0.0f, 1.0f);
}

// The z left out is a NaN, which survives interpolation, so one key without a z is enough to keep
// the object's own z while blending with its neighbour.
Vec3 keepingZ(Vec3 wanted, float z) { return keepsZ(wanted) ? Vec3{wanted.x, wanted.y, z} : wanted; }

void setActiveIfChanged(GameObject& o, bool on) {
  if (o.activeSelf() != on) o.setActive(on);
}

// The picture of the highest threshold at or below `value`; below them all, the lowest.
const Asset<Texture>& pictureFor(const ParameterBinding& b, float value) {
  size_t at = 0;
  // Relies on the thresholds being sorted and on at least one picture, both ensured by loading.
  // With thresholds 0, 10 and 20, a value of 15 stops at the third and leaves at = 1.
  for (size_t i = 0; i < b.pictures.size() && b.pictures[i].threshold <= value; ++i) at = i;
  return b.pictures[at].picture;
}

bool offersOperation(const GameObject& o, const std::string& component, const std::string& op) {
  for (const auto& c : o.components()) {
    // An empty component name accepts whichever component offers the operation; one already
    // waiting to be destroyed does not count.
    if (c->destroyPending() || (!component.empty() && component != c->typeName())) continue;
    const TypeInfo* info = registry().find(c->typeName());
    if (info && info->findOp(op)) return true;
  }
  return false;
}

}  // namespace

void Animator::fields(FieldVisitor& v) { ENGINE_FIELDS(v, controller); }

void Animator::awake() { ensureController(); }

void Animator::onEnable() {
  if (!ensureController()) return;
  // restartClip chooses the clip whose tracks bindTargets resolves, and live_ must be true before
  // posing, since applyPose stops at once when playing() is false.
  restartClip();
  bindTargets();
  live_ = true;
  if (clip_) applyPose();
  // The pose may have switched this animator's own object off through an active track, so
  // playing() is asked again.
  if (playing()) applyBindings();
}

void Animator::onDisable() { live_ = false; }

void Animator::update() {
  if (!playing()) return;
  // An event can disable and re-enable the animator within one call, which leaves playing() true.
  // Only the changed count shows it, and by then onEnable has already applied the bindings.
  const unsigned restartsBefore = restarts_;
  if (clip_) {
    Engine* engine = Engine::currentOrNull();
    advanceClip(engine ? engine->time().deltaTime : 0);
    if (restarts_ != restartsBefore || !playing()) return;
  }
  applyBindings();
}

float Animator::getFloat(std::string_view name) {
  if (!ensureController()) return 0;
  const int i = controller_->parameterIndex(name);
  if (i < 0) {
    reportOnce(LogLevel::Warning, where() + ": getFloat of unknown parameter '" + std::string(name) + "' gives 0");
    return 0;
  }
  return values_[i];
}

void Animator::setFloat(std::string_view name, float value) {
  if (!ensureController()) return;
  const int i = controller_->parameterIndex(name);
  if (i < 0) {
    reportOnce(LogLevel::Warning, where() + ": setFloat of unknown parameter '" + std::string(name) + "' ignored");
    return;
  }
  // An unchanged value stops here, so setting the same number every frame writes nothing to the
  // bound objects.
  if (values_[i] == value) return;
  values_[i] = value;
  // While the animator is off the value is only stored, and the next onEnable shows it. An active
  // binding may switch the animator off midway, which ends the loop.
  for (size_t b = 0; b < controller_->bindings.size() && playing(); ++b)
    if (controller_->bindings[b].parameterIndex == i) applyBinding(b);
}

bool Animator::hasParameter(std::string_view name) {
  return ensureController() && controller_->parameterIndex(name) >= 0;
}

// ---------------------------------------------------------------- set-up

std::string Animator::where() const {
  const GameObject* owner = anchor()->object;
  return "Animator on '" + (owner ? owner->path() : std::string("?")) + "'";
}

void Animator::reportOnce(LogLevel level, const std::string& line) {
  // The whole text is the key, so the same problem on two paths gives two lines, and enabling
  // again repeats neither.
  if (reported_.insert(line).second) logWrite(level, line);
}

bool Animator::ensureController() {
  if (controllerTried_) return controller_ != nullptr;
  // Set before loading, so a failed load is neither tried nor logged again.
  controllerTried_ = true;
  controller_ = controller.get();
  if (!controller_) {
    // A broken file has logged its own problems already.
    logError(where() + (controller.empty() ? ": no controller set" : ": controller '" + controller.path() +
                                                                        "' could not be loaded; it does nothing"));
    return false;
  }
  // values_[i] belongs to parameters[i]; the flag above lets this run only once, so the two keep
  // the same length.
  for (const AnimParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  return true;
}

Animator::Target Animator::resolve(const std::string& path, bool needsGraphic, const std::string& what) {
  GameObject* o = gameObject().find(path);
  if (!o) {
    reportOnce(LogLevel::Error, where() + ": " + what + ": no object '" + path + "' under it");
    return {};
  }
  if (needsGraphic && !hasAnimatedGraphic(*o)) {
    reportOnce(LogLevel::Error, where() + ": " + what + ": '" + path + "' has no SpriteRenderer or Image");
    return {};
  }
  Target found;
  found.object = o->anchor();
  return found;
}

void Animator::bindTargets() {
  bindingTargets_.clear();
  for (const ParameterBinding& b : controller_->bindings) {
    const bool graphic = b.kind == BindingKind::Picture || b.kind == BindingKind::Alpha;
    // A failed resolve still adds an entry, with a null object, so that index b means the same
    // binding in both vectors.
    bindingTargets_.push_back(resolve(b.path, graphic, enumName(b.kind) + " binding of '" + b.parameter + "'"));
  }
  // Cleared before the return below, so a controller without a default clip keeps no old targets.
  trackTargets_.clear();
  eventTargets_.clear();
  if (!clip_) return;
  for (const ClipTrack& t : clip_->tracks) {
    const bool graphic = !t.picture.empty() || !t.alpha.empty();
    trackTargets_.push_back(resolve(t.path, graphic, "clip '" + clip_->name + "'"));
  }
  for (const ClipEvent& e : clip_->events) {
    Target t = resolve(e.target, false, "clip '" + clip_->name + "', event '" + e.op + "'");
    if (t.object && !offersOperation(*t.object->object, e.component, e.op)) {
      reportOnce(LogLevel::Error, where() + ": clip '" + clip_->name + "': no operation '" + e.op + "' on '" +
                                      t.object->object->path() + "'");
      t.object = nullptr;
    }
    eventTargets_.push_back(t.object);
  }
}

// ---------------------------------------------------------------- the clip

void Animator::restartClip() {
  ++restarts_;
  // clip_ points into the controller's own clip list, which controller_ keeps alive.
  clip_ = controller_->defaultClip.empty() ? nullptr : controller_->findClip(controller_->defaultClip);
  clipTime_ = 0;
  nextEvent_ = 0;
}

void Animator::advanceClip(float seconds) {
  const AnimClip& clip = *clip_;
  float t = clipTime_ + std::max(seconds, 0.0f);
  if (clip.loop) {
    // For a length of 1, a clip at 0.75 stepped by 1.5 reaches 2.25: two rounds finish two passes,
    // then 0.25 of the third is played below.
    for (int round = 0; t >= clip.length && round < kMaxRoundsPerFrame; ++round) {
      // Events left in this pass must fire before nextEvent_ goes back to 0. After a restart,
      // returning here also keeps the fresh clipTime_ from being overwritten.
      if (!fireEventsUpTo(clip.length)) return;
      t -= clip.length;
      nextEvent_ = 0;
    }
    // From 10.5 with a length of 1, eight rounds leave 2.5 and this leaves 0.5; the events of the
    // two passes cut away do not fire.
    if (t >= clip.length) t = std::fmod(t, clip.length);
  } else {
    // A finished clip holds its last pose, and nextEvent_ stays past the fired events, so they do
    // not repeat.
    t = std::min(t, clip.length);
  }
  clipTime_ = t;
  // Posed before this last batch of events, so their operations find the objects where the clip
  // puts them at t.
  applyPose();
  if (playing()) fireEventsUpTo(t);
}

bool Animator::fireEventsUpTo(float time) {
  const unsigned run = restarts_;
  while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
    // Advanced before the call, because a restart inside the operation sets nextEvent_ to 0 and a
    // later increment would skip the first event.
    const size_t i = nextEvent_++;
    const ClipEvent& e = clip_->events[i];
    if (eventTargets_[i] && eventTargets_[i]->alive()) callOperation(*eventTargets_[i]->object, e.component, e.op, e.arg);
    // The operation may have switched this animator off or restarted it.
    if (restarts_ != run || !playing()) return false;
  }
  return true;
}

void Animator::applyPose() {
  const float t = clipTime_;
  for (size_t i = 0; i < clip_->tracks.size() && playing(); ++i) {
    Target& target = trackTargets_[i];
    if (!target.object || !target.object->alive()) continue;
    GameObject& o = *target.object->object;
    const ClipTrack& track = clip_->tracks[i];
    if (!track.position.empty()) o.setLocalPosition(keepingZ(valueAt(track.position, t), o.localPosition().z));
    if (!track.scale.empty()) o.setLocalScale(keepingZ(valueAt(track.scale, t), o.localScale().z));
    if (!track.rotation.empty()) {
      Vec3 euler = o.localEuler();
      euler.z = valueAt(track.rotation, t);
      o.setLocalEuler(euler);
    }
    if (!track.alpha.empty()) setGraphicAlpha(o, valueAt(track.alpha, t));
    if (!track.picture.empty()) applyPicture(target, stepAt(track.picture, t));
    if (!track.active.empty()) setActiveIfChanged(o, stepAt(track.active, t));
  }
}

// ---------------------------------------------------------------- bindings

void Animator::applyBindings() {
  for (size_t b = 0; b < controller_->bindings.size() && playing(); ++b) applyBinding(b);
}

void Animator::applyBinding(size_t index) {
  if (index >= bindingTargets_.size()) return;
  Target& target = bindingTargets_[index];
  if (!target.object || !target.object->alive()) return;
  GameObject& o = *target.object->object;
  const ParameterBinding& b = controller_->bindings[index];
  // The index is valid here, since loading refuses a binding whose parameter does not exist.
  const float value = values_[b.parameterIndex];
  switch (b.kind) {
    case BindingKind::Picture:
      applyPicture(target, pictureFor(b, value));
      break;
    case BindingKind::Alpha:
      // With a range of 0 to 100 and alpha from 1 to 0, a value of 25 gives 0.75.
      setGraphicAlpha(o, lerp(b.alpha.x, b.alpha.y, fractionOf(b.range, value)));
      break;
    case BindingKind::Scale:
      o.setLocalScale(keepingZ(lerp(b.from, b.to, fractionOf(b.range, value)), o.localScale().z));
      break;
    case BindingKind::Position:
      o.setLocalPosition(keepingZ(lerp(b.from, b.to, fractionOf(b.range, value)), o.localPosition().z));
      break;
    case BindingKind::Active:
      setActiveIfChanged(o, value >= b.threshold);
      break;
  }
}

void Animator::applyPicture(Target& target, const Asset<Texture>& picture) {
  // Compares with what this target last wrote, not with what the object shows, so a picture set by
  // other code stays. The flag makes the first write go through even for an empty path.
  if (target.pictureWritten && target.lastPicture == picture.path()) return;
  setGraphicPicture(*target.object->object, picture);
  target.lastPicture = picture.path();
  target.pictureWritten = true;
}

}  // namespace engine
