#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Paints its renderer in the world's ground colour, which is white in winter.
class SetGroundColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetGroundColor>& type);

    bool isSprite = false;
    bool isSVGRenderer = false;
    bool useSharedMaterial = false;  ///< for any other renderer: all that use its material take the colour

private:
    void OnEnable() override;
    Engine::Routine Paint();

    bool init = false;
};

}  // namespace DM
