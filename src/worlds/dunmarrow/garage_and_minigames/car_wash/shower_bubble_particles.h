#pragma once

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"

namespace DM {

/// Pops the particles of the system on its object as they enter one of that system's triggers.
class ShowerBubbleParticles : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ShowerBubbleParticles>& type);

    SoundString bubbleTouchSound;

private:
    void Wake() override;
    void Update() override;

    void PopEntered();

    bool allowSound = true;
    float timer = 0;  ///< seconds of silence so far; after the first pause, pops sound a frame apart
};

}  // namespace DM
