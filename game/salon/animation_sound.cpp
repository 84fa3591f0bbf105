/*
 * Registers two named operations that start and stop the same ShuffleSound source, which must be
 * set before either runs.
 */
#include "game/salon/animation_sound.h"

void AnimationSound::ops(engine::OpTable<AnimationSound>& op) {
  op("AnimationPlaySound", &AnimationSound::AnimationPlaySound);
  op("AnimationStopSound", &AnimationSound::AnimationStopSound);
}

void AnimationSound::AnimationPlaySound() { ShuffleSound->play(); }

void AnimationSound::AnimationStopSound() { ShuffleSound->stop(); }
