// Drag: a salon tool (shampoo, shower, towel, comb, scissors, dryer, lotion,
// colour bottles) that the player holds under her finger while it is
// switched on and that treats the hair through trigger contacts.
//
// It follows the finger only while held (see ToolReach: a press anywhere on
// the salon that the UI does not take picks the switched-on tool up). Let
// go, it stays where the finger was lifted. Switched on while no button is
// held, it waits at its rest place, the position the scene gives it, until
// the next press. A mouse moving with its button up moves nothing.
//
// Tools and targets are told apart by their object names only: when the
// tool's trigger starts touching another, the pair (tool name, target name)
// picks what happens — foam shown or washed away, strands cut, hair
// parameters advanced, hair tinted, wet hair swapped for dried hair. The
// shared props (sounds, the shower's water, the hair groups) come from
// PlayerItems::Instance(); without one, no contact does anything.
//
// The progress values belong to the tool: each contact adds the tool's step
// to its own value and writes that value into the touched hair's parameter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/physics/box_collider_2d.h"
#include "game/salon/scale_ping_pong.h"

class PlayerItems;

class Drag : public engine::Component {
  ENGINE_COMPONENT(Drag)

 public:
  // --- scene settings
  engine::Ref<engine::AudioSource> MouseDownSFX;      // optional; the shower swaps its clip
  engine::Ref<engine::GameObject> MouseDownIndicator;  // optional: held and touching nothing
  engine::Ref<engine::GameObject> MouseUpIndicator;    // optional: not held
  engine::Ref<engine::ParticleSystem> triggerParticles;  // optional: runs while held
  int32_t downSortingOrder = 0;
  int32_t upSortinggOrder = 0;
  int32_t totalTriggers = 0;  // consumed targets that finish the shower's or the scissors' work
  // When not empty, the only targets a contact works on: a colour bottle
  // colours the locks its step names, not every lock it crosses on its way.
  std::vector<engine::Ref<engine::GameObject>> workOnly;

  // --- run-time state
  engine::Ref<ScalePingPong> pingPong;
  engine::Ref<engine::BoxCollider2D> boxCollider;
  std::vector<engine::Ref<engine::BoxCollider2D>> boxColliders;  // the scene's, when the tool started
  engine::Ref<engine::Animator> m_Animator;  // the tool's own working animation
  int32_t didTrigger = 0;
  bool canTrigger = false;  // the scissors may act
  bool CanDrag = false;     // every other tool may act
  float AnimValue = 0, RightAnimValue = 0, UpperAnim = 0, UpperAnim1 = 0, UpperAnim2 = 0;
  float combhair = 0, combhair1 = 0, combhair2 = 0, combhair3 = 0;
  float StriaghtHair = 0, StriaghtHair1 = 0, StriaghtHair2 = 0;
  float UpperStraightHair = 0, UpperStraightHair1 = 0, UpperStraightHair2 = 0;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<Drag>& op);

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onTriggerEnter(engine::GameObject& other) override;
  void onTriggerStay(engine::GameObject& other) override;
  void onTriggerExit(engine::GameObject& other) override;

  // Every trigger of boxColliders but the tool's own on (non-zero) or off.
  void ColliderManager(int32_t isTrue);
  // The tool's own trigger off and both indicators hidden.
  void DisableObjects();

 private:
  void follow();
  void setSortingOrder(int32_t order);
  void setIndicatorImages(bool enabled);
  PlayerItems* props(const engine::GameObject& target) const;
  template <class T>
  T* partOf(engine::GameObject& target) const;

  void shampoo(engine::GameObject& target);
  void shower(engine::GameObject& target);
  void towel(engine::GameObject& target);
  void dryer(engine::GameObject& target);
  void combing(engine::GameObject& target);
  void scissor(engine::GameObject& target);
  void lotion(engine::GameObject& target);
  void tint(engine::GameObject& target, engine::Color color);
  bool worksOn(const engine::GameObject& target) const;

  engine::Vec3 restPlace_{};  // local, as the scene placed the tool
  bool followed_ = false;     // held in the last frame
};
