/*
 * Sets off a group of effects in one call, made directly or through the play flag that Update
 * watches. Main is played unchecked and so must be linked.
 */
#include "framework/utilities/explosion.h"

namespace FX {

using namespace Engine;

namespace {

// A template because Sparks has a type of its own; an effect needs only ActiveInHierarchy and
// Play.
template <class Effect>
void PlayIfActive(const Ref<Effect>& effect) {
    if (effect && effect->ActiveInHierarchy()) effect->Play();
}

}  // namespace

void Explosion::Describe(Type<Explosion>& type) {
    type.Base<Component>();
    type.Field("play", &Explosion::play);
    type.Field("Main", &Explosion::Main).Required();
    type.Field("Ring", &Explosion::Ring);
    type.Field("Sparks", &Explosion::Sparks);
    type.Field("Flash", &Explosion::Flash);
    type.Field("Debris", &Explosion::Debris);
    type.Operation("Play", &Explosion::Play);
}
ENGINE_REGISTER(FX::Explosion);

void Explosion::Update() {
    // Clears the flag before playing, so setting it once gives one burst, not one each frame.
    if (std::exchange(play, false)) Play();
}

void Explosion::Play() {
    Main->Play();
    for (const Ref<ParticleSystem>& ring : Ring) PlayIfActive(ring);
    PlayIfActive(Sparks);
    PlayIfActive(Flash);
    for (const Ref<ParticleSystem>& debris : Debris) PlayIfActive(debris);
}

}  // namespace FX
