// ParticleSystem: many small pictures born at the object, moving, fading and
// dying on their own — foam, water, sparkles, confetti.
//
// Time is the engine's scaled game time, so a paused game freezes effects;
// `unscaledTime` runs one on real time instead (confetti on a panel shown
// over a paused level). With `settles`, a particle that falls to the line
// `floor` units below the object (in its space) lies still there, neither
// falling nor turning, until its life ends: confetti landing on a panel.
// World effects draw under the canvas; `canvas` draws one among the canvas's
// pictures, in hierarchy order, so it can fly over a panel.
// Play states, kept apart on purpose:
//   isEmitting()  play() ran and emission has not ended (stop(), or the end
//                 of `duration` when not looping)
//   isAlive()     emitting, or particles still on screen
//   isPlaying()   the same as isAlive(): an effect plays until its last
//                 particle is gone
//
//   { "type": "ParticleSystem", "fields": { "burst": 20, "rate": 0,
//     "lifetime": [0.6, 1.2], "speed": [80, 200], "direction": 90, "spread": 60,
//     "colorOverLife": [ { "time": 0, "color": "#FFFFFF" },
//                        { "time": 1, "color": "#FFFFFF00" } ] } }
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/color_keys.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/texture.h"

namespace engine {

enum class EmitShape { Point = 0, Box = 1 };
ENGINE_ENUM(EmitShape, {{"Point", 0}, {"Box", 1}});

struct Particle {
  Vec2 position;  // in the world, or in the object's space (see simulateInWorld)
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 0;
  float endSize = 0;
  float rotation = 0;  // degrees
  float rotationSpeed = 0;
  Color startColor;
  float restBelow = 0;  // how far under the floor line it comes to rest
};

class ParticleSystem : public Component, public Drawable {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  // Ranges are [min, max] and drawn uniformly per particle.
  bool playOnAwake = true;  // plays each time the component is switched on
  bool looping = false;     // emission restarts (with its burst) every `duration`
  float duration = 1;       // seconds of emission in one cycle
  float rate = 10;          // particles per second while emitting
  int32_t burst = 0;        // emitted at once when a cycle starts
  int32_t maxParticles = 200;
  Vec2 lifetime{1, 1};      // seconds
  Vec2 speed{50, 100};      // units per second
  float direction = 90;     // degrees, 0 = right, 90 = up
  float spread = 30;        // full width of the cone around `direction`, degrees
  Vec2 gravity{0, 0};       // units per second², y up
  float drag = 0;           // share of speed the air takes per second (confetti flutters)
  Vec2 startSize{20, 20};   // units; the picture's longer side
  Vec2 endSize{20, 20};
  Vec2 startRotation{0, 0};  // degrees
  Vec2 rotationSpeed{0, 0};  // degrees per second
  bool alignToVelocity = false;   // the picture's bottom leads the motion (drops)
  std::vector<Color> startColors;  // one picked per particle; empty = white
  std::vector<ColorKey> colorOverLife;  // multiplies the start colour
  Asset<Texture> picture;   // empty: a soft round dot
  EmitShape shape = EmitShape::Point;
  Vec2 shapeSize{0, 0};     // the box's width and height
  bool simulateInWorld = true;  // particles stay behind when the object moves
  bool unscaledTime = false;    // real time: plays on while the game is paused
  bool canvas = false;          // drawn with the canvas, in hierarchy order (over a panel)
  bool settles = false;         // particles come to rest on the floor line
  float floor = 0;              // the floor line's height in the object's space (y up)
  float floorDepth = 0;         // each rests up to this much below the line, drawn per particle: a heap, not a row
  int32_t order = 0;        // "sortingOrder" in scene files

  void fields(FieldVisitor& v) override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void draw(DrawContext& context) override;
  int sortingOrder() const override { return order; }
  bool onCanvas() const override { return canvas; }

  // Starts emitting (with the burst). Does nothing while already emitting.
  void play();
  // Ends emission; live particles finish their lives.
  void stop();
  // Removes every particle and ends emission.
  void clear();
  // Emits `count` particles now, playing or not.
  void emit(int32_t count);

  bool isEmitting() const { return emitting_; }
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  bool isPlaying() const { return isAlive(); }
  int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by `seconds` of game time; update() calls it with deltaTime.
  void simulate(float seconds);

  static void ops(OpTable<ParticleSystem>& op);

 private:
  void emitOne(float alreadyElapsed);
  // The floor line where particles are simulated (world or object space),
  // and how many of those units one of the object's own is.
  struct Floor {
    float y = 0;
    float scale = 1;
  };
  void advance(Particle& p, float seconds, const Floor* floorY) const;
  Floor floorLine() const;
  void startCycle(float alreadyElapsed);
  void warnAboutSettings() const;
  const Texture* drawnPicture();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double cycleTime_ = 0;       // seconds into the current emission cycle
  int64_t emittedByRate_ = 0;  // particles the rate has made this cycle
  std::shared_ptr<Texture> pictureTexture_;
  std::string pictureResolvedFor_;  // the path pictureTexture_ was loaded from
  bool pictureResolved_ = false;
};

void registerParticleTypes();

}  // namespace engine
