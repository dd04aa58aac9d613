#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/text_renderer.h"

namespace SIMMERLY {

/// "2 / 4": how many pieces are in so far, out of how many.
class SimmerlyCounterIngredients : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyCounterIngredients>& type);

    void SumOne();
    void ResetCount();
    void SetCountNumberText(int number);

    Engine::Ref<Engine::TextRenderer> dynamicText;
    Engine::Ref<Engine::TextRenderer> maxNumberText;
    Engine::Ref<Engine::ParticleSystem> particles;
    int count = 0;
};

}  // namespace SIMMERLY
