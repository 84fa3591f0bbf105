// UIAnimationsManager: the entrance of a group of interface elements. Each
// element of scaleAbleItems appears in turn, nextScaleDelay apart, growing
// from nothing (or from scaleFrom) over scaleTime, turning about one axis and
// fading in if asked; the elements of nonScaleAbleItems appear all at once
// after the last one. The entrance plays whenever the component is enabled,
// again on reFresh, and every loopDelay seconds with inLoop.
//
//   { "type": "UIAnimationsManager", "fields": {
//       "scaleAbleItems": ["Canvas/Card0", "Canvas/Card1"], "nonScaleAbleItems": ["Canvas/Title"],
//       "scaleTime": 0.4, "nextScaleDelay": 0.12, "scaleType": "easeOutBack" } }
//
// Only the first element is on at once: a button later in the list cannot be
// pressed until its turn comes, so keep the delays short on a screen the
// player acts on at once. An element that ends the entrance at full size is
// at (1,1,1) (or scaleTo), whatever scale the scene gave it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets the Refs bind
#include "engine/core/math.h"
#include "engine/core/registry.h"

class UIAnimationsManager : public engine::Component {
  ENGINE_COMPONENT(UIAnimationsManager)

 public:
  // Each name is the ease of our tweens (engine::easeFromName) it stands for.
  enum class ScaleType {
    linear = 0,
    easeOutBack = 1,
    easeInBack = 2,
    easeInBounce = 3,
    easeOutBounce = 4,
    easeOutElastic = 5,
    easeInElastic = 6,
  };
  // The axis an element turns about while it grows: none, x, y or z.
  enum class AnimationType { firstAnimType = 0, secondAnimType = 1, thirdAnimType = 2, forthAnimType = 3 };

  std::vector<engine::Ref<engine::GameObject>> scaleAbleItems;     // appear one after another
  std::vector<engine::Ref<engine::GameObject>> nonScaleAbleItems;  // appear together after the last
  bool isInitialDelay = false;
  float initialDelay = 0;
  float scaleTime = 1;         // seconds of each element's scale and turn
  float nextScaleDelay = 0.3f; // seconds between two elements
  float appearTime = 1;        // seconds of each element's fade
  int32_t noOfRotations = 2;   // an element turns to noOfRotations × 720 degrees
  bool alphaChange = false;    // elements also fade in from transparent
  bool fromTo = false;         // grow from scaleFrom to scaleTo instead of 0 to 1
  engine::Vec3 scaleFrom;
  engine::Vec3 scaleTo;
  bool ignoreTime = false;     // tweens and waits in real time, through pauses
  bool inLoop = false;         // play the entrance again every loopDelay seconds
  float loopDelay = 0;
  ScaleType scaleType = ScaleType::linear;
  AnimationType animationType = AnimationType::firstAnimType;
  bool reFresh = false;        // set to play the entrance again on the next frame

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<UIAnimationsManager>& op);

  void onEnable() override;
  void update() override;

  // Hides every element and starts the entrance; a running one is stopped first.
  void AnimEffect();
  engine::Routine AnimEffectAction();
  // Fades `refItem`'s image in over appearTime, in 60 steps a second.
  engine::Routine TransparencyManager(engine::Ref<engine::GameObject> refItem);

  // The entrance under way, for tests and tools.
  bool entranceRunning() const;

 private:
  // Parameter names of the tweening facility the entrance was first made
  // with; our tweens take typed calls, so these are only kept.
  std::string xAxis = "x";
  std::string yAxis = "y";
  std::string zAxis = "z";
  std::string timeHash = "time";
  std::string easeType = "easeType";
  std::string rotationCycle = "rotation";
  std::string ignoreTimeScale = "ignoretimescale";
  std::string selectedType;  // not read
  float timeCount = 0;       // seconds since the loop last played

  engine::WaitAwaiter wait(float seconds) const;
  // An element whose switching off would stop the entrance itself (this
  // object or one of its parents) is left alone, and logged.
  bool holdsEntrance(const engine::GameObject& item) const;
  void logHeldElements();
  void stopEntrance();

  engine::RoutineId entrance_ = 0;
  std::vector<engine::RoutineId> fades_;
  bool loopDelayWarned_ = false;
  bool heldLogged_ = false;
};

ENGINE_ENUM(UIAnimationsManager::ScaleType, {{"linear", 0},
                                             {"easeOutBack", 1},
                                             {"easeInBack", 2},
                                             {"easeInBounce", 3},
                                             {"easeOutBounce", 4},
                                             {"easeOutElastic", 5},
                                             {"easeInElastic", 6}})
ENGINE_ENUM(UIAnimationsManager::AnimationType,
            {{"firstAnimType", 0}, {"secondAnimType", 1}, {"thirdAnimType", 2}, {"forthAnimType", 3}})
