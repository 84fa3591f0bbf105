// The treatment of one salon level, as scene content: an ordered list of
// steps, each switching on one tool from the tool tray and waiting for its
// goal, then `nextStepDelay`, then switching it off. After the last step the
// level is complete: the `onComplete` calls run once (the scene binds the
// level controller's LevelComplete there). A step's own `onCompleted` calls
// run once as its goal is reached, before the delay (a tutorial hears of
// each step done there).
//
// A tool is switched on only while the pointer is up: when the finger still
// holds the last tool (or anything else), the next waits for it to lift. So
// a held drag never carries on into the next tool, and the new tool shows
// itself waiting on the tray, its "tap me" hint true.
//
// The steps begin with BeginSteps, or by themselves with `autoBegin`: then
// the first tool comes in the first frame in which game time runs. The level
// screen holds game time at 0 under its instruction panel, so a level that
// opens with an instruction gets its first tool when the player presses play,
// and one without gets it at once — one wiring for every level of a scene.
//
// Goals, each read from the scene as it is:
//   ImagesShown      every image in `images` is enabled (foam patches shown)
//   TargetsConsumed  the tool's Drag has consumed `totalTriggers` targets
//                    (patches washed away, strands cut)
//   HairParameters   every named parameter of `hair` has reached `top`
//   ObjectShown      `shown` is switched on (the dried hair)
//   ImagesTinted     every image in `images` has changed colour since the
//                    step began (a second bottle over the same lock counts);
//                    the bottle colours those images only (Drag::workOnly)
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/salon/drag.h"

enum class TreatmentGoal { ImagesShown, TargetsConsumed, HairParameters, ObjectShown, ImagesTinted };
ENGINE_ENUM(TreatmentGoal, {{"ImagesShown", 0},
                            {"TargetsConsumed", 1},
                            {"HairParameters", 2},
                            {"ObjectShown", 3},
                            {"ImagesTinted", 4}})

struct TreatmentStep {
  std::string hint;                       // shown in `hintText` while the step runs
  engine::Ref<engine::GameObject> tool;   // switched on for the step, off after it
  TreatmentGoal goal = TreatmentGoal::ImagesShown;
  std::vector<engine::Ref<engine::Image>> images;
  engine::Ref<Drag> drag;
  engine::Ref<engine::Animator> hair;
  std::vector<std::string> parameters;
  float top = 10;
  engine::Ref<engine::GameObject> shown;
  std::vector<engine::OpCall> onCompleted;  // run once when the goal is reached

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, hint, tool, goal, images, drag, hair, parameters, top, shown, onCompleted);
  }
  // `before`: the images' colours when the step began (ImagesTinted).
  bool reached(const std::vector<engine::Color>& before) const;
};

class TreatmentSteps : public engine::Component {
  ENGINE_COMPONENT(TreatmentSteps)

  std::vector<TreatmentStep> steps;
  std::vector<engine::OpCall> onComplete;
  engine::Ref<engine::Text> hintText;  // optional
  float nextStepDelay = 0.6f;          // game seconds between a goal and the next tool
  bool autoBegin = false;              // begin once game time runs, without a bound call

  // Run-time: the step being played, -1 before the first, steps.size() once done.
  int32_t currentStep = -1;

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, steps, onComplete, hintText, nextStepDelay, autoBegin);
  }
  static void ops(engine::OpTable<TreatmentSteps>& op) { op("BeginSteps", &TreatmentSteps::BeginSteps); }

  void awake() override;
  void start() override;
  // Starts the first step; bound to the level's start (after its instruction).
  void BeginSteps();
  bool finished() const { return currentStep >= static_cast<int32_t>(steps.size()); }

 private:
  engine::Routine run();
  engine::Routine beginWhenTimeRuns();
  static bool pointerHeld();
  void showStep(int32_t index);

  bool begun_ = false;
  std::vector<engine::Color> stepStartColors_;  // of the running step's images
};
