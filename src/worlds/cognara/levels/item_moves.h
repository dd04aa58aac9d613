#pragma once

#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace Cognara::ItemMoves {

/// Falls from where it is to a little past `rest`, then settles on it; eased as one.
Engine::Sequence DropOnto(Engine::Transform& item, Engine::Vec3 rest, float overshoot, float fallSeconds,
                          float settleSeconds);
/// Hops into `point` with a spin, shrinking to nothing over its second half. The unscale sound plays as the spin
/// starts, or else as the shrinking does.
Engine::Sequence JumpInAndVanish(Engine::Behaviour& owner, Engine::Vec3 point, float turnDegrees,
                                 const SoundString& jumpSound, const SoundString& unscaleSound,
                                 bool unscaleSoundWithSpin);
/// Flies onto a target in 0.7 s: a move, a hop, a turn when `turnDegrees` is not 0, and a scale to `scale`.
Engine::Sequence FlyTo(Engine::Behaviour& owner, Engine::Vec3 point, float hopHeight, float turnDegrees,
                       Engine::Vec3 scale, const SoundString& jumpSound, const SoundString& unscaleSound,
                       Engine::Ease hopEase = Engine::Ease::InBack);
/// The little swell of a board or a target that has been given its item.
Engine::Tween Punch(Engine::Transform& target, float amount = 0.1f);
/// Plays the particle system on `holder`, unless it is playing.
void PlayParticles(Engine::Ref<Engine::Transform> holder);

}  // namespace Cognara::ItemMoves
