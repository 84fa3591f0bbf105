/*
 * Simulates and draws particles that one object emits. update() feeds each frame's time to
 * simulate(), which moves the live particles, drops the dead ones and then emits new ones; draw()
 * only turns the stored state into tinted quads. Births are timed inside the step, so a new
 * particle is advanced at once by the time since its birth. Depending on simulateInWorld, a
 * particle's position and velocity are kept in world or object space, and the emission, floor and
 * drawing code must agree on which.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/soft_dot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/draw_context.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace engine {

namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// A looping cycle shorter than this would restart many times in one frame.
constexpr float kShortestLoop = 0.01f;

// Leaves out the matrix's translation, because a velocity must turn and scale with the object but
// not shift with its position.
Vec2 linearPart(const Affine2D& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

// One scale for a matrix that may stretch unevenly: the square root of the area factor, so 2 by 8
// gives 4. The absolute value keeps mirrored objects from yielding a root of a negative number.
float scaleOf(const Affine2D& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

}  // namespace

void ParticleSystem::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, playOnAwake, looping, duration, rate, burst, maxParticles, lifetime, speed, direction, spread,
                gravity, drag, startSize, endSize, startRotation, rotationSpeed, alignToVelocity, startColors,
                colorOverLife, picture, shape, shapeSize, simulateInWorld, unscaledTime, canvas, settles, floor,
                floorDepth);
  v("sortingOrder", order);
}

void ParticleSystem::ops(OpTable<ParticleSystem>& op) {
  op("Play", &ParticleSystem::play);
  op("Stop", &ParticleSystem::stop);
  op("Clear", &ParticleSystem::clear);
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

// Nothing of a switched-off effect stays behind to pop up when it returns.
void ParticleSystem::onDisable() { clear(); }

void ParticleSystem::update() {
  const Time& time = Engine::current().time();
  simulate(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::play() {
  if (emitting_) return;
  warnAboutSettings();
  emitting_ = true;
  startCycle(0);
}

// Leaves the cycle's counters alone, since play() resets them through startCycle(). Particles
// still alive at a later play() count against maxParticles.
void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() {
  emitting_ = false;
  particles_.clear();
}

// Works outside the cycle: the rate's count and the cycle time stay untouched, but maxParticles
// still applies.
void ParticleSystem::emit(int32_t count) {
  for (int32_t i = 0; i < count; ++i) emitOne(0);
}

// alreadyElapsed is how long ago the cycle began within the current step, so the burst of a loop
// that restarted mid-frame is aged to match.
void ParticleSystem::startCycle(float alreadyElapsed) {
  cycleTime_ = 0;
  emittedByRate_ = 0;
  for (int32_t i = 0; i < burst; ++i) emitOne(alreadyElapsed);
}

// Only reports; the values are used as they stand. Called from play() when emission starts, so
// loop restarts do not repeat the lines.
void ParticleSystem::warnAboutSettings() const {
  const std::string who = "ParticleSystem on '" + gameObject().path() + "': ";
  if (rate < 0) logWarning(who + "rate is negative; no particles over time");
  if (burst < 0) logWarning(who + "burst is negative; no burst");
  if (maxParticles <= 0) logWarning(who + "maxParticles is " + std::to_string(maxParticles) + "; nothing will show");
  if (std::max(lifetime.x, lifetime.y) <= 0)
    logWarning(who + "lifetime is not positive; particles die at birth");
  if (looping && duration < kShortestLoop)
    logWarning(who + "looping with a duration under 0.01 s; emits on without cycles");
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0) return;  // paused (or a bad step): everything holds still

  const Floor floorNow = settles ? floorLine() : Floor{};
  for (Particle& p : particles_) advance(p, seconds, settles ? &floorNow : nullptr);
  // Done before emission so that the dead free their places under maxParticles in this same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  float remaining = seconds;
  while (emitting_ && remaining > 0) {
    // An endless cycle when looping has no usable duration; a zero
    // duration without looping is a burst and nothing more.
    const bool cycles = !looping || duration >= kShortestLoop;
    // The step is cut at the cycle's end. With duration 1, cycleTime_ 0.9 and a 0.25 s frame, the
    // first pass covers 0.1 s, then a looping system restarts with 0.15 s remaining and the second
    // pass covers that.
    const double cycleLeft = cycles ? std::max(0.0, duration - cycleTime_) : remaining;
    const float step = static_cast<float>(std::min<double>(remaining, cycleLeft));
    const double endTime = cycleTime_ + step;
    remaining -= step;

    if (rate > 0) {
      // Counted from the cycle's start rather than accumulated per frame, so
      // frame rate and rounding do not change how many particles appear.
      const auto due = static_cast<int64_t>(std::floor(endTime * rate + 1e-4));
      for (; emittedByRate_ < due; ++emittedByRate_) {
        if (particleCount() >= maxParticles) {  // full: the due ones are simply skipped
          emittedByRate_ = due;
          break;
        }
        // Particle n is born n / rate seconds into the cycle. At rate 10 and endTime 0.25, two are
        // due, born at 0.1 and 0.2, so they start 0.15 and 0.05 s old, plus whatever remains of
        // the frame after this pass. The clamp covers a birth that the small tolerance above let
        // in slightly early.
        const double bornAt = static_cast<double>(emittedByRate_ + 1) / rate;
        emitOne(static_cast<float>(std::max(0.0, endTime - bornAt)) + remaining);
      }
    }
    cycleTime_ = endTime;

    if (cycles && cycleTime_ >= duration) {
      if (looping) startCycle(remaining);
      else emitting_ = false;
    }
    if (step <= 0 && !looping) break;  // a duration that is not a number never ends a cycle
  }
}

// Picks the random values in object space, converts them to the world if needed, then ages the
// particle. One that would already be dead is never stored.
void ParticleSystem::emitOne(float alreadyElapsed) {
  if (particleCount() >= maxParticles) return;
  Random& rng = random();

  Vec2 position{0, 0};
  if (shape == EmitShape::Box)
    position = {rng.range(-shapeSize.x / 2, shapeSize.x / 2), rng.range(-shapeSize.y / 2, shapeSize.y / 2)};
  // Half the spread falls on either side: direction 90 with spread 30 gives 75 to 105 degrees.
  const float angle = (direction + rng.range(-spread / 2, spread / 2)) / kDegrees;
  Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * rng.range(speed.x, speed.y);

  Particle p;
  p.lifetime = rng.range(lifetime.x, lifetime.y);
  const float sizePick = rng.value();  // one pick: a big bubble stays a big bubble
  p.startSize = lerp(startSize.x, startSize.y, sizePick);
  p.endSize = lerp(endSize.x, endSize.y, sizePick);
  p.rotation = rng.range(startRotation.x, startRotation.y);
  p.rotationSpeed = rng.range(rotationSpeed.x, rotationSpeed.y);
  if (!startColors.empty())
    p.startColor = startColors[rng.range(0, static_cast<int32_t>(startColors.size()))];
  if (settles && floorDepth > 0) p.restBelow = rng.range(0.0f, floorDepth);

  if (simulateInWorld) {
    // Placed in the world once; from here on the object's moves leave it be.
    const Affine2D m = gameObject().worldMatrix();
    // Sizes are plain numbers, so they take the average scale, while position and velocity go
    // through the matrix itself. Gravity is not converted and acts along the world's axes here.
    const float scale = scaleOf(m);
    position = m.apply(position);
    velocity = linearPart(m, velocity);
    p.startSize *= scale;
    p.endSize *= scale;
    p.rotation += std::atan2(m.b, m.a) * kDegrees;
  }
  p.position = position;
  p.velocity = velocity;

  const Floor floorNow = settles ? floorLine() : Floor{};
  advance(p, alreadyElapsed, settles ? &floorNow : nullptr);
  // Stored particles therefore have a lifetime above zero, which the division in draw() relies on.
  if (p.age < p.lifetime) particles_.push_back(p);
}

ParticleSystem::Floor ParticleSystem::floorLine() const {
  if (!simulateInWorld) return {floor, 1};
  const Affine2D m = gameObject().worldMatrix();
  // Only the height of the transformed point is kept, so the floor stays level in the world even
  // under a rotated object.
  return {m.apply(Vec2{0, floor}).y, scaleOf(m)};
}

void ParticleSystem::advance(Particle& p, float seconds, const Floor* floorY) const {
  p.age += seconds;
  // restBelow is in the object's units, hence the scale: a line at 100, restBelow 5 and scale 2
  // give a rest height of 90.
  const float rest = floorY ? floorY->y - p.restBelow * floorY->scale : 0;
  // Age has already grown, so a settled particle still dies on time. If the line drops beneath it,
  // this test fails and it falls again.
  const bool resting = floorY && p.position.y <= rest && p.velocity.x == 0 && p.velocity.y == 0;
  if (resting) return;
  // Without the clamp a long step would reverse the motion: drag 4 over 0.5 s gives a factor of
  // -1.
  p.velocity = p.velocity * std::max(0.0f, 1 - drag * seconds) + gravity * seconds;
  p.position = p.position + p.velocity * seconds;
  p.rotation += p.rotationSpeed * seconds;
  // Landed: it lies where it fell, on the line, and stays.
  if (floorY && p.velocity.y < 0 && p.position.y <= rest) {
    p.position.y = rest;
    p.velocity = {0, 0};
    p.rotationSpeed = 0;
  }
}

const Texture* ParticleSystem::drawnPicture() {
  // Resolved once per path: a missing file is logged by the loader once, not
  // every frame, and the soft dot stands in for it.
  if (!pictureResolved_ || pictureResolvedFor_ != picture.path()) {
    pictureResolved_ = true;
    pictureResolvedFor_ = picture.path();
    pictureTexture_ = picture.empty() ? nullptr : picture.get();
    if (!picture.empty() && !pictureTexture_)
      logWarning("ParticleSystem on '" + gameObject().path() + "': picture '" + picture.path() +
                 "' did not load; drawing soft dots");
    if (!pictureTexture_) pictureTexture_ = softDotTexture();
  }
  return pictureTexture_.get();
}

void ParticleSystem::draw(DrawContext& context) {
  if (particles_.empty()) return;
  const Texture* texture = drawnPicture();
  float aspectX = 1, aspectY = 1;
  if (texture && texture->width() > 0 && texture->height() > 0) {
    // The longer side gets the full size: a 200 by 100 picture at size 20 is drawn 20 by 10.
    const float longer = static_cast<float>(std::max(texture->width(), texture->height()));
    aspectX = texture->width() / longer;
    aspectY = texture->height() / longer;
  }
  // World particles already had the object's matrix applied at birth; applying it again would move
  // them twice.
  const Affine2D space = simulateInWorld ? Affine2D{} : gameObject().worldMatrix();
  const QuadUv uv;

  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = lerp(p.startSize, p.endSize, life);
    const Color tint = multiplyColors(p.startColor, evaluateColorKeys(colorOverLife, life));
    if (size <= 0 || tint.a <= 0) continue;

    // Drops point their bottom along their motion.
    const float degrees = alignToVelocity && (p.velocity.x != 0 || p.velocity.y != 0)
                              ? std::atan2(p.velocity.y, p.velocity.x) * kDegrees + 90
                              : p.rotation;
    const float c = std::cos(degrees / kDegrees), s = std::sin(degrees / kDegrees);
    const float hx = size / 2 * aspectX, hy = size / 2 * aspectY;
    const Affine2D local{c * hx, s * hx, -s * hy, c * hy, p.position.x, p.position.y};
    context.drawQuad(texture, Quad::of(space.then(local), -1, -1, 1, 1), uv, tint);
  }
}

void registerParticleTypes() { registry().add<ParticleSystem>(); }

}  // namespace engine
