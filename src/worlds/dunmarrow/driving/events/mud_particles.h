#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace DM {

class GeneratePNJ;

/// Keeps the lumps that are its children out of the physics until the player is near: until the block's other vehicle
/// has come.
class MudParticles : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MudParticles>& type);

    Engine::Ref<GeneratePNJ> pnjGenerator;  ///< by default the first below its grandparent
    bool changeCamColor = false;            ///< also tints the ground camera
    Engine::Color newColor;

private:
    void Start() override;
    void InitializeParticles();
    void TintGroundCamera() const;
    void SetAwake(bool awake) const;

    bool init = false;
};

}  // namespace DM
