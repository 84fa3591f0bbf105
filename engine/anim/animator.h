// Animator: plays an AnimatorController on its object and the objects below.
//
//   { "type": "Animator", "fields": { "controller": "anim/chair.controller.json" } }
//
// - The controller is read once, when the animator wakes or is first asked
//   about a parameter, whichever comes first.
// - Parameters start at the controller's defaults. setFloat stores a value
//   and, when it changed and the animator is on, applies that parameter's
//   bindings at once; every frame while on, all bindings apply again after
//   the clip, so a binding wins over a clip that drives the same property.
// - The default clip plays while the animator is enabled (in its update, on
//   game time). Enabling (and first waking) restarts it from the beginning
//   and shows its first pose and every binding at once; disabling freezes
//   everything where it is — the clip's time, its pose and the bindings.
// - Events of a clip fire in time order, each once per pass through the clip
//   (a loop is one pass each time round), in the frame whose step reaches
//   their time; an event at 0 fires in the first frame after a restart. An
//   event that switches the animator off (or restarts it) ends that step.
// - Positions, scales, rotations and alphas are written every frame they
//   apply; pictures only when the picture wanted changes, so a picture that
//   game code sets over a binding stays until the parameter crosses a
//   threshold.
// - Paths are resolved when the animator is enabled. Problems — no
//   controller, a broken one, a path that finds nothing, a picture or alpha
//   target with no SpriteRenderer or Image, an event whose target offers no
//   such operation — are logged once and that part does nothing.
// - Unknown parameter names: getFloat gives 0 and setFloat does nothing;
//   each logs a warning once per name.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/anchor.h"
#include "engine/core/component.h"
#include "engine/platform/log.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  Asset<AnimatorController> controller;

  void fields(FieldVisitor& v) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  float getFloat(std::string_view name);
  void setFloat(std::string_view name, float value);
  bool hasParameter(std::string_view name);

  // The default clip's time in its current pass, seconds (0 with none).
  float clipTime() const { return clipTime_; }

 private:
  // A property written from a parameter or a track, with the object it lands on.
  struct Target {
    AnchorPtr object;
    std::string lastPicture;  // pictures are written only when they change
    bool pictureWritten = false;
  };

  bool playing() const { return live_ && isActiveAndEnabled(); }
  std::string where() const;
  void reportOnce(LogLevel level, const std::string& line);
  bool ensureController();
  void bindTargets();
  Target resolve(const std::string& path, bool needsGraphic, const std::string& what);
  void restartClip();
  void advanceClip(float seconds);
  bool fireEventsUpTo(float time);
  void applyPose();
  void applyBinding(size_t index);
  void applyBindings();
  void applyPicture(Target& target, const Asset<Texture>& picture);

  std::shared_ptr<AnimatorController> controller_;
  bool controllerTried_ = false;
  bool live_ = false;  // between onEnable and onDisable
  std::vector<float> values_;
  std::vector<Target> bindingTargets_;
  std::vector<Target> trackTargets_;
  std::vector<AnchorPtr> eventTargets_;  // null where the event cannot run
  const AnimClip* clip_ = nullptr;
  float clipTime_ = 0;
  size_t nextEvent_ = 0;     // the first event of this pass not fired yet
  unsigned restarts_ = 0;    // an event that restarts the clip ends the step it ran in
  std::set<std::string> reported_;  // lines logged once
};

}  // namespace engine
