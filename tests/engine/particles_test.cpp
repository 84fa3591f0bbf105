// Particle effects: emission counts, lives, motion, colour, pause and the
// play states, stepped on a manual clock with a fixed seed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/gfx/art_files.h"
#include "engine/gfx/draw_context.h"
#include "engine/platform/random.h"
#include "engine/serial/scene_loader.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_draw_context.h"
#include "tests/support/test_host.h"

using namespace engine;

namespace {

using testing_support::DrawnQuad;
using testing_support::RecordingContext;

// Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even when the rectangle
// is turned.
Vec2 centreOf(const Quad& q) {
  return {(q.corner[0].x + q.corner[2].x) / 2, (q.corner[0].y + q.corner[2].y) / 2};
}

// Time passes only through the manual clock, so it moves on before each step; without that the
// step would find no time gone. The cast is unchecked: the engine must have been made with a
// ManualClock.
void stepFrames(Engine& e, int frames, double fps = 60) {
  for (int i = 0; i < frames; ++i) {
    static_cast<ManualClock&>(e.clock()).advance(1.0 / fps);
    e.step();
  }
}

// A live system that has not played: every test sets what it needs, then plays.
ParticleSystem& quietSystem(Engine& e, const char* name = "fx") {
  // Seeded before the component exists, so whatever it draws at random from its first moment on is
  // repeatable.
  seedRandom(1234);
  auto& ps = e.createObject(name).addComponent<ParticleSystem>();
  // A system may start playing as soon as it is added to an active object. Clearing it here drops
  // those particles and ends that run; otherwise a later play() would count as already emitting
  // and give no burst.
  ps.clear();
  ps.rate = 0;
  ps.burst = 0;
  // Ten seconds outlasts the tests that leave this alone, so in them the particle count equals the
  // number of births.
  ps.lifetime = {10, 10};
  ps.speed = {0, 0};
  return ps;
}

// The cap trims a burst instead of refusing it: 50 asked with room for 20 gives 20. No simulate()
// runs before the count, so the burst has to come from play() itself.
TEST(ParticleEmission, BurstComesAtOnceUpToTheCap) {
  struct Case { int32_t burst, maxParticles, expected; };
  for (const Case c : {Case{25, 200, 25}, Case{50, 20, 20}, Case{0, 200, 0}}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.burst = c.burst;
    ps.maxParticles = c.maxParticles;
    ps.play();
    EXPECT_EQ(ps.particleCount(), c.expected) << "burst " << c.burst << ", max " << c.maxParticles;
    // Emitting describes the running cycle, not births: it holds with the cap reached and with a
    // burst of 0.
    EXPECT_TRUE(ps.isEmitting());
  }
}

// At 30 a second, a 1/144 s step owes about 0.21 of a particle and a 1/24 s step owes 1.25. The
// fractions must carry over between steps: cutting them off would give 0 and 24 after a second
// instead of 30.
TEST(ParticleEmission, RateGivesTheSameCountAtAnyFrameRate) {
  for (const int fps : {24, 60, 144}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.rate = 30;
    // Longer than the 1.5 s simulated below, so emission does not end in the middle of the count.
    ps.duration = 5;
    ps.play();
    for (int i = 0; i < fps; ++i) ps.simulate(1.0f / fps);
    EXPECT_EQ(ps.particleCount(), 30) << fps << " frames a second";
    for (int i = 0; i < fps / 2; ++i) ps.simulate(1.0f / fps);
    EXPECT_EQ(ps.particleCount(), 45) << fps << " frames a second";
  }
}

TEST(ParticleEmission, SameSeedGivesTheSameParticles) {
  auto run = [] {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.rate = 40;
    ps.speed = {50, 150};
    ps.spread = 120;
    ps.lifetime = {0.5f, 2};
    // Must come before play(), so that both runs draw their births from the same point in the
    // random sequence.
    seedRandom(99);
    ps.play();
    stepFrames(e, 45);
    // Positions are copied out because the engine and its particles are gone when the lambda
    // returns.
    std::vector<Vec2> positions;
    for (const Particle& p : ps.particles()) positions.push_back(p.position);
    return positions;
  };
  const std::vector<Vec2> first = run();
  // Two empty runs would compare equal and prove nothing. The comparison after this is exact, with
  // no tolerance.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(), first);
}

// Played once: the burst of 5 plus 10 a second for 0.5 s makes 10. Looping: bursts at 0, 0.5 and
// 1.0 s make 15, and 1.1 s at 10 a second adds 11, so 21.
TEST(ParticleEmission, DurationEndsEmissionUnlessLooping) {
  struct Case { bool looping; int32_t expected; bool emitting; };
  // 0.5 s cycles of a burst of 5 and 10 a second, watched for 1.1 s.
  for (const Case c : {Case{false, 10, false}, Case{true, 5 + 5 + 5 + 10 + 1, true}}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.looping = c.looping;
    ps.duration = 0.5f;
    ps.burst = 5;
    ps.rate = 10;
    ps.play();
    for (int i = 0; i < 11; ++i) ps.simulate(0.1f);
    EXPECT_EQ(ps.particleCount(), c.expected) << (c.looping ? "looping" : "once");
    EXPECT_EQ(ps.isEmitting(), c.emitting);
    // Alive in both cases, since the 10 s lifetimes from quietSystem outlast the 1.1 s; a finished
    // cycle does not end the effect while particles remain.
    EXPECT_TRUE(ps.isAlive());
  }
}

// With no cycle to spread it over, the rate adds nothing: at 100 a second the half second would
// otherwise bring 50 more. Emission counts as over once time has moved.
TEST(ParticleEmission, ZeroDurationIsABurstOnly) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.duration = 0;
  ps.burst = 8;
  ps.rate = 100;
  ps.play();
  ps.simulate(0.5f);
  EXPECT_EQ(ps.particleCount(), 8);
  EXPECT_FALSE(ps.isEmitting());
}

// Directions are degrees counter-clockwise from +x, with y up, so 90 gives (0, 100). Equal speed
// limits and no spread take chance out of it, and emit() makes a particle without play().
TEST(ParticleEmission, DirectionAndSpreadAimTheParticles) {
  struct Case { float direction; Vec2 expected; };
  for (const Case c : {Case{0, {100, 0}}, Case{90, {0, 100}}, Case{-90, {0, -100}}, Case{180, {-100, 0}}}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.speed = {100, 100};
    ps.direction = c.direction;
    ps.spread = 0;
    ps.emit(1);
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].velocity.x, c.expected.x, 1e-3) << c.direction << " degrees";
    EXPECT_NEAR(ps.particles()[0].velocity.y, c.expected.y, 1e-3) << c.direction << " degrees";
  }
}

TEST(ParticleEmission, BoxShapeSpreadsBirthsOverTheBox) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  // The bounds below are this position plus or minus half the box: 300 ± 50 and -50 ± 10. They are
  // world coordinates, so the test leans on simulateInWorld being on by default.
  ps.gameObject().setLocalPosition({300, -50, 0});
  ps.shape = EmitShape::Box;
  ps.shapeSize = {100, 20};
  ps.emit(50);
  // Start values far outside the box, so the first particle replaces both.
  float minX = 1e9f, maxX = -1e9f;
  for (const Particle& p : ps.particles()) {
    EXPECT_GE(p.position.x, 250);
    EXPECT_LE(p.position.x, 350);
    EXPECT_GE(p.position.y, -60);
    EXPECT_LE(p.position.y, -40);
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
  }
  EXPECT_GT(maxX - minX, 50) << "births should not bunch up at one point";
}

// At 20 a second with half-second lives, about ten particles are up after 30 frames. Stopping ends
// emission at once, but the system still counts as alive and playing until the last of them has
// died.
TEST(ParticleLife, StopLetsLiveParticlesFinish) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.rate = 20;
  ps.lifetime = {0.5f, 0.5f};
  ps.play();
  stepFrames(e, 30);
  const int32_t alive = ps.particleCount();
  ASSERT_GT(alive, 0);

  ps.stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isAlive());
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), alive) << "stop must not remove live particles";

  // A tenth of a second, a fifth of a lifetime: some of the oldest die while the rest live on.
  stepFrames(e, 6);
  EXPECT_LT(ps.particleCount(), alive) << "no new particles after stop, old ones die";
  EXPECT_GT(ps.particleCount(), 0);

  // Now 0.6 s after the stop, longer than any particle's 0.5 s life.
  stepFrames(e, 30);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
  EXPECT_FALSE(ps.isPlaying());
}

// The checks fall at 0.29, 0.45 and 0.61 s: just before the shortest life, midway through the
// range, and just after the longest.
TEST(ParticleLife, EachParticleDiesAtTheEndOfItsLifetime) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.lifetime = {0.3f, 0.6f};
  ps.burst = 40;
  ps.play();
  ps.simulate(0.29f);
  EXPECT_EQ(ps.particleCount(), 40) << "none is due before the shortest lifetime";
  ps.simulate(0.16f);
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_LT(ps.particleCount(), 40) << "lifetimes are spread over the range";
  ps.simulate(0.16f);
  EXPECT_EQ(ps.particleCount(), 0);
}

// Unlike stop(), clear() ends the run as well as removing the particles, which is why the next
// play() gives a full burst again.
TEST(ParticleLife, ClearRemovesEverythingAndPlayStartsAgain) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.burst = 10;
  ps.play();
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
  ps.play();
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST(ParticleLife, PlayWhileEmittingDoesNotBurstAgain) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.burst = 10;
  ps.play();
  ps.play();
  EXPECT_EQ(ps.particleCount(), 10);
}

// Set up by hand instead of through quietSystem, because the object must be inactive when the
// component is added; the settings are then in place before it wakes. The burst comes within
// setActive itself, with no frame stepped.
TEST(ParticleLife, PlayOnAwakeStartsWhenSwitchedOnAndSwitchingOffClears) {
  Engine e;
  GameObject& o = e.createObject("fx");
  o.setActive(false);
  auto& ps = o.addComponent<ParticleSystem>();
  ps.burst = 6;
  ps.lifetime = {10, 10};
  EXPECT_FALSE(ps.isAlive());
  o.setActive(true);
  EXPECT_EQ(ps.particleCount(), 6);
  o.setActive(false);
  EXPECT_FALSE(ps.isAlive());
}

// Exactly, the fall is 50 after a second. Stepping at 1/60 s lands up to about 0.8 to either side,
// depending on whether speed or position is updated first, and the tolerance of 2 covers both.
TEST(ParticleMotion, GravityPullsDown) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.gravity = {0, -100};
  ps.emit(1);
  for (int i = 0; i < 60; ++i) ps.simulate(1.0f / 60);
  const Particle& p = ps.particles().at(0);
  EXPECT_NEAR(p.velocity.y, -100, 0.01);
  EXPECT_NEAR(p.position.y, -50, 2) << "half g t² after one second";
  EXPECT_FLOAT_EQ(p.position.x, 0);
}

TEST(ParticleMotion, DragTakesSpeedAway) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.speed = {100, 100};
  ps.direction = 0;
  ps.spread = 0;
  ps.drag = 1;
  ps.emit(1);
  for (int i = 0; i < 60; ++i) ps.simulate(1.0f / 60);
  // Sixty steps that each take 1/60 of the speed leave 36.5; smooth decay leaves 36.8. Both are
  // within the tolerance.
  EXPECT_NEAR(ps.particles().at(0).velocity.x, 36.4, 0.5) << "about 1/e of the speed is left after a second";
}

TEST(ParticleMotion, PausedGameTimeFreezesTheEffect) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.rate = 20;
  ps.speed = {100, 100};
  ps.lifetime = {0.5f, 0.5f};
  ps.play();
  stepFrames(e, 10);
  const int32_t count = ps.particleCount();
  const Vec2 first = ps.particles().at(0).position;

  e.time().timeScale = 0;
  // Two seconds of real time, four times a particle's life: if any of it reached the effect, the
  // particles would age and die.
  stepFrames(e, 120);
  EXPECT_EQ(ps.particleCount(), count);
  EXPECT_EQ(ps.particles().at(0).position, first);
  EXPECT_TRUE(ps.isEmitting());

  e.time().timeScale = 1;
  stepFrames(e, 1);
  EXPECT_NE(ps.particles().back().position, first) << "the effect goes on once the game does";
}

TEST(ParticleMotion, UnscaledTimePlaysOnWhileTheGameIsPaused) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.unscaledTime = true;
  ps.gravity = {0, -100};
  ps.emit(1);
  // The frames go through the engine because simulate() is handed its time step directly and would
  // not show which clock the system follows.
  e.time().timeScale = 0;
  stepFrames(e, 60);
  EXPECT_NEAR(ps.particles().at(0).position.y, -50, 2) << "a second of real time, the game paused";
}

// Thrown up, falling back: each lands on the floor line of the object (which
// stands 100 up in the world), or a little under it when the floor has depth, and lies
// there, still and unturned, until its life ends.
TEST(ParticleMotion, SettlingParticlesLieStillOnTheFloor) {
  // In the world the floor is measured from the object, so 100 - 40 rests at 60; in the object's
  // space it stays -40. With floor 0 the particle is born on the floor line, and the check on x
  // shows it still flew first. A depth of 30 allows a rest anywhere from 30 to 60.
  struct Case { bool inWorld; float floor; float depth; float restsAt; };
  for (const Case& c : {Case{true, -40, 0, 60}, Case{false, -40, 0, -40}, Case{true, 0, 0, 100}, Case{true, -40, 30, 60}}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.gameObject().setLocalPosition({0, 100, 0});
    ps.simulateInWorld = c.inWorld;
    ps.settles = true;
    ps.floor = c.floor;
    ps.floorDepth = c.depth;
    ps.speed = {200, 200};
    ps.direction = 80;
    ps.spread = 0;
    ps.gravity = {0, -400};
    ps.rotationSpeed = {90, 90};
    ps.lifetime = {5, 5};
    ps.emit(1);
    for (int i = 0; i < 120; ++i) ps.simulate(1.0f / 60);  // up and down in about a second
    // Copied, not referenced, because the steps that follow change the system's own particles.
    const Particle landed = ps.particles().at(0);
    EXPECT_LE(landed.position.y, c.restsAt) << c.floor;
    EXPECT_GE(landed.position.y, c.restsAt - c.depth) << "a heap no deeper than asked";
    EXPECT_GT(landed.position.x, 0) << "it travelled before it landed";
    for (int i = 0; i < 60; ++i) ps.simulate(1.0f / 60);
    const Particle later = ps.particles().at(0);
    EXPECT_EQ(later.position, landed.position) << c.floor;
    EXPECT_EQ(later.rotation, landed.rotation) << "it stops turning as it lands";
    // Brings the age to 6.5 s, past the 5 s lifetime.
    ps.simulate(3.5f);
    EXPECT_EQ(ps.particleCount(), 0) << "resting particles still end with their lives";
  }
}

// Born at 100, then the object moves to 300 with no time simulated, so the drawn position shows
// just which space the particle belongs to.
TEST(ParticleMotion, WorldParticlesStayBehindWhenTheObjectMoves) {
  struct Case { bool simulateInWorld; float expectedX; };
  for (const Case c : {Case{true, 100}, Case{false, 300}}) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.simulateInWorld = c.simulateInWorld;
    ps.gameObject().setLocalPosition({100, 0, 0});
    ps.emit(1);
    ps.gameObject().setLocalPosition({300, 0, 0});
    RecordingContext drawn;
    ps.draw(drawn);
    ASSERT_EQ(drawn.quads.size(), 1u);
    EXPECT_NEAR(centreOf(drawn.quads[0].quad).x, c.expectedX, 1e-3)
        << (c.simulateInWorld ? "in the world" : "in the object's space");
  }
}

// At 0.25, halfway from red to green, each channel is the mean: (0.5, 0.5, 0, 0.75). Times outside
// the keys hold the nearest end colour, and the order in which keys are listed makes no
// difference.
TEST(ParticleLook, ColorKeysBlendBetweenNeighbours) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 0.5f}, blue{0, 0, 1, 0};
  const std::vector<ColorKey> ordered{{0, red}, {0.5f, green}, {1, blue}};
  const std::vector<ColorKey> shuffled{{1, blue}, {0, red}, {0.5f, green}};
  struct Case { float time; Color expected; };
  const Case cases[] = {{-0.5f, red},  {0, red},  {0.25f, {0.5f, 0.5f, 0, 0.75f}}, {0.5f, green},
                        {0.75f, {0, 0.5f, 0.5f, 0.25f}}, {1, blue}, {1.5f, blue}};
  for (const auto* keys : {&ordered, &shuffled}) {
    for (const Case& c : cases) {
      const Color got = evaluateColorKeys(*keys, c.time);
      EXPECT_NEAR(got.r, c.expected.r, 1e-5) << "t " << c.time;
      EXPECT_NEAR(got.g, c.expected.g, 1e-5) << "t " << c.time;
      EXPECT_NEAR(got.b, c.expected.b, 1e-5) << "t " << c.time;
      EXPECT_NEAR(got.a, c.expected.a, 1e-5) << "t " << c.time;
    }
  }
  // No keys give the default colour; a single key gives its colour even before its own time.
  EXPECT_EQ(evaluateColorKeys({}, 0.3f), Color{});
  EXPECT_EQ(evaluateColorKeys({{0.7f, green}}, 0.1f), green);
}

TEST(ParticleLook, DrawnTintFollowsLifeAndSizeShrinks) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.lifetime = {2, 2};
  ps.startSize = {40, 40};
  ps.endSize = {0, 0};
  // A white start colour leaves the life colours unchanged, so halfway through, green and alpha
  // are both 0.5.
  ps.startColors = {Color{1, 1, 1, 1}};
  ps.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
  ps.emit(1);
  ps.simulate(1);  // half its life

  RecordingContext drawn;
  ps.draw(drawn);
  ASSERT_EQ(drawn.quads.size(), 1u);
  EXPECT_NEAR(drawn.quads[0].tint.g, 0.5f, 1e-4);
  EXPECT_NEAR(drawn.quads[0].tint.a, 0.5f, 1e-4);
  const Quad& q = drawn.quads[0].quad;
  EXPECT_NEAR(q.corner[1].x - q.corner[0].x, 20, 1e-3) << "halfway from 40 to 0";
}

TEST(ParticleLook, NoPictureDrawsASoftRoundDot) {
  Engine e;
  ParticleSystem& ps = quietSystem(e);
  ps.emit(2);
  RecordingContext drawn;
  ps.draw(drawn);
  ASSERT_EQ(drawn.quads.size(), 2u);
  const Texture* dot = drawn.quads[0].texture;
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot, drawn.quads[1].texture) << "made once and shared";
  EXPECT_GT(dot->pixel(dot->width() / 2, dot->height() / 2).a, 0.95f);
  EXPECT_LT(dot->pixel(0, 0).a, 0.01f);
  EXPECT_LT(dot->pixel(dot->width() / 2, 1).a, 0.2f) << "the rim fades out";
}

TEST(ParticleSettings, BadSettingsAreLoggedAndNothingBreaks) {
  struct Case { const char* name; std::function<void(ParticleSystem&)> set; const char* logged; };
  // Each case spoils one setting of an otherwise working system and names a word the log must
  // contain. The looping case also has to return at all, since a cycle of no length could restart
  // endlessly within one step.
  const Case cases[] = {
      {"no room", [](ParticleSystem& p) { p.maxParticles = 0; }, "maxParticles"},
      {"negative burst", [](ParticleSystem& p) { p.burst = -5; }, "burst"},
      {"negative rate", [](ParticleSystem& p) { p.rate = -3; }, "rate"},
      {"dead at birth", [](ParticleSystem& p) { p.lifetime = {0, 0}; }, "lifetime"},
      {"endless loop", [](ParticleSystem& p) { p.looping = true; p.duration = 0; }, "looping"},
  };
  for (const Case& c : cases) {
    Engine e;
    ParticleSystem& ps = quietSystem(e);
    ps.rate = 10;
    ps.burst = 3;
    c.set(ps);
    // Capturing starts before play(), so complaints from play() and from the steps both count.
    testing_support::LogCapture log;
    ps.play();
    for (int i = 0; i < 30; ++i) ps.simulate(0.1f);
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    EXPECT_TRUE(log.contains("'fx'")) << c.name << ": the line names the object";
    EXPECT_LE(ps.particleCount(), std::max<int32_t>(ps.maxParticles, 0)) << c.name;
  }
}

// The game's effect presets load as scene content, name pictures that
// exist, and show particles a moment after they start.
TEST(ParticlePresets, GamePresetsLoadAndPlay) {
  registerParticleTypes();
  // The content root is shared by the whole process, so the earlier one is kept to be put back
  // after the loop.
  const std::filesystem::path previous = contentRoot();
  setContentRoot(std::filesystem::path(SALON_SOURCE_DIR) / "content");
  for (const char* preset : {"prefabs/fx/foam.json", "prefabs/fx/water.json", "prefabs/fx/sparkles.json",
                             "prefabs/fx/confetti.json"}) {
    Engine e;
    std::vector<std::string> errors;
    std::unique_ptr<GameObject> tree = buildPrefab(preset, errors);
    EXPECT_TRUE(errors.empty()) << preset << ": " << (errors.empty() ? "" : errors.front());
    if (!tree) continue;
    // The scene takes ownership of the tree here, so the pointers collected next stay good while
    // this engine lives.
    GameObject& placed = e.activeScene().adoptRoot(std::move(tree));
    const std::vector<ParticleSystem*> systems = placed.getComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(systems.empty()) << preset;
    for (ParticleSystem* ps : systems) {
      // A preset may leave the picture out; the system then draws its soft dot.
      if (!ps->picture.empty()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(resolvePictureFile(ps->picture.fullPath())))
            << preset << " names " << ps->picture.path();
      }
    }
    stepFrames(e, 30);
    for (ParticleSystem* ps : systems) EXPECT_GT(ps->particleCount(), 0) << preset << " plays on its own";
  }
  setContentRoot(previous);
}

// The four presets side by side (tests/fixtures/fx), drawn: each tile shows
// its effect's own colours and none of the others' hallmarks.
TEST(ParticlePresets, SideBySideEachShowsItsOwnColours) {
  using Shade = bool (*)(Color);
  // The shades compare channel ranges and differences, not exact colours, so tinted or blended
  // pixels can count. Pink needs more blue than green and gold needs less, so no pixel counts as
  // both.
  const Shade white = [](Color c) { return c.r > 0.93f && c.g > 0.93f && c.b > 0.93f; };
  const Shade lilac = [](Color c) { return c.b > 0.8f && c.r > 0.7f && c.g < c.r - 0.04f && c.b > c.g + 0.1f; };
  const Shade blue = [](Color c) { return c.b > 0.7f && c.b > c.r + 0.25f; };
  const Shade gold = [](Color c) { return c.r > 0.9f && c.g > 0.65f && c.g < 0.92f && c.b < 0.55f; };
  const Shade mint = [](Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.03f && c.g > 0.8f; };
  const Shade pink = [](Color c) { return c.r > 0.9f && c.r > c.g + 0.1f && c.b > c.g && c.g > 0.65f; };
  // A minimum of 0 leaves just the upper limit to test, where 20 allows for a few stray pixels. A
  // maximum of 1 << 30 is far more than a frame holds, so it sets no limit.
  struct Case { int tile; const char* what; Shade shade; int atLeast; int atMost; };
  const Case cases[] = {
      {0, "foam: white bubbles", white, 300, 1 << 30},   {0, "foam: lilac bubbles", lilac, 500, 1 << 30},
      {0, "foam: no water", blue, 0, 20},                 {0, "foam: no gold", gold, 0, 20},
      {1, "water: blue drops", blue, 600, 1 << 30},       {1, "water: no foam", lilac, 0, 20},
      {1, "water: no gold", gold, 0, 20},                 {2, "sparkles: gold stars", gold, 100, 1 << 30},
      {2, "sparkles: no water", blue, 0, 20},             {2, "sparkles: no confetti", mint, 0, 20},
      {3, "confetti: mint bits", mint, 500, 1 << 30},     {3, "confetti: pink bits", pink, 500, 1 << 30},
      {3, "confetti: no water", blue, 0, 20},             {3, "confetti: no gold", gold, 0, 20},
  };

  // Seeded before the scene loads, because the presets start by themselves.
  seedRandom(5);
  testing_support::TestHost host(std::filesystem::path(SALON_SOURCE_DIR) / "tests/fixtures/fx", {}, 60,
                                 testing_support::Screen{960, 540});
  ASSERT_TRUE(host.load("Presets"));
  host.stepSeconds(1.5);
  const std::shared_ptr<Texture> frame = host.drawFrame();
  ASSERT_TRUE(frame);

  for (const Case& c : cases) {
    // Tiles are 440 of the screen's 1920 units wide, centred at 1/8, 3/8, 5/8, 7/8.
    const int centre = frame->width() * (1 + 2 * c.tile) / 8, half = frame->width() * 220 / 1920;
    // In a frame 960 wide, tile 1 is centred at 960 * 3 / 8 = 360 and reaches 110 to each side, so
    // columns 250 to 469 are counted over the full height.
    int count = 0;
    for (int y = 0; y < frame->height(); ++y)
      for (int x = centre - half; x < centre + half; ++x) count += c.shade(frame->pixel(x, y));
    EXPECT_GE(count, c.atLeast) << c.what;
    EXPECT_LE(count, c.atMost) << c.what;
  }
}

}  // namespace
