// ToolKeys: the salon played with keys or a gamepad. While a level offers
// a tool and no panel is open over it, Space (A) picks the tool up where it
// waits and puts it down again; held, it moves with the arrow keys (the
// D-pad, the left stick) at a steady speed that picks up the longer a key is
// held, and each press nudges it once. Tab (the right shoulder) glides the
// tool to the step's next target, which is highlighted with the focus ring's
// glow while keys are in use, so a level needs no fine aim. The hand on the
// keys is a finger on the glass to the game: the tool goes through the same
// pointer path as a touch, so the level's clock and stars are unchanged.
//
// Targets, from the running step (treatment_steps.h): the images still to
// show or to tint, the patches and strands still to wash away or cut, the
// hair to dry; for a step that is rubbed, the hair and a spot beside it in
// turn, so each glide onto the hair is one pass.
//
// One per engine, made with the salon's tool reach.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/key_chord.h"

class Drag;
class TreatmentSteps;
namespace engine {
class DrawContext;
class GameObject;
}  // namespace engine

class ToolKeys : public engine::Service {
 public:
  static constexpr int kKeyPriority = 15;  // above the focus's keys: a held tool takes the arrows

  explicit ToolKeys(engine::Engine& engine);

  bool handleKey(const engine::KeyChord& chord);
  bool holding() const { return holding_; }
  // Where Tab takes the tool next (reference pixels), and the target's box; none when nothing is left.
  struct Target {
    engine::Vec2 point;
    engine::Vec2 min, max;  // world units
  };
  std::optional<Target> nextTarget();

 private:
  Drag* toolInPlay();
  TreatmentSteps* stepsOf(const Drag& tool);
  void pickUp(Drag& tool);
  void putDown();
  void moveFinger(engine::Vec2 to);
  void frame();
  void drawHighlight(engine::DrawContext& context);

  engine::Engine& engine_;
  bool holding_ = false;
  std::optional<engine::Vec2> glide_;  // where Tab sent the tool
  float heldFor_ = 0;                  // seconds an arrow has been held
  int visit_ = 0;                      // the step's targets visited by Tab
  int64_t pressedFrame_ = -1;          // the frame of the keys' last pick-up
  int stepSeen_ = -2;                  // the step those visits count in
  engine::Ref<engine::GameObject> stepTool_;
};
