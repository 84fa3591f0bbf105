// PlayerItems: the salon's shared props — the wet and dried hair groups, the
// tool clips, the spray, the source the tool clips play on and the shower's
// water. Every tool reaches it through PlayerItems::Instance().
//
// Tool sounds go through a latch kept in the persistent setting "Sound"
// (1 = armed, also when absent): EnableSound plays only while it is armed and
// always disarms it; UpdatePlayerPref, bound in the scene, arms it again. So a
// long rub with the towel is one sound, not one per contact.
#pragma once

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class PlayerItems : public engine::Component {
  ENGINE_COMPONENT(PlayerItems)

 public:
  // The one the scene holds: the last to wake. Absent once its scene is gone.
  static PlayerItems* Instance();

  engine::Ref<engine::GameObject> HairParent;  // wet hair, switched off by the dryer
  engine::Ref<engine::GameObject> DryerHair;   // dried hair, switched on by the dryer
  engine::Asset<engine::AudioClip> Soup;
  engine::Asset<engine::AudioClip> Shawer;
  engine::Asset<engine::AudioClip> Dryer;
  engine::Asset<engine::AudioClip> Towel;
  engine::Asset<engine::AudioClip> Scissor;
  engine::Asset<engine::AudioClip> comb;
  engine::Ref<engine::AudioSource> Sapry;       // optional: the bottles' spray
  engine::Ref<engine::AudioSource> TriggerSfx;  // plays the tool clips
  engine::Ref<engine::ParticleSystem> ShawerParticle;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<PlayerItems>& op);

  // Contacts of a scene's first frame come before any start, so the props
  // make themselves known as soon as they wake.
  void awake() override;

  void EnableSound(const engine::Asset<engine::AudioClip>& SoundClip);
  void UpdatePlayerPref();
};
