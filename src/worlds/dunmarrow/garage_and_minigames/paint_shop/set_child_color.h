#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace DM {

/// Gives its children the ground's colour from the world's settings, which is snow at Christmas.
class SetChildColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetChildColor>& type);

    bool isGroundColor = true;       ///< there is no other colour to give
    bool isSprite = false;           ///< tints sprite renderers, not materials
    bool onlyFirst = false;          ///< of the sprites
    bool useSharedMaterial = false;  ///< the first child's, and so everything that shares it

private:
    void OnEnable() override;
    Engine::Routine Apply();
    void Tint(Engine::Color color) const;

    bool init = false;
};

}  // namespace DM
