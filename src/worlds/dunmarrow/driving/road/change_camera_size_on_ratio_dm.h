#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Sizes its camera for a phone's or a tablet's screen; a `FollowCameraDM` beside it keeps that size at rest.
class ChangeCameraSizeOnRatioDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ChangeCameraSizeOnRatioDM>& type);

    /// The orthographic size for this screen and the chosen vehicle.
    float Size() const;

    float bigRatioSize = 7.7f;
    float smallRatioSize = 10;
    bool useBigCarsSpecialSize = true;
    float specialGrueSize = 9;  ///< on a tablet, for the crane and the city's truck

private:
    void Start() override;
};

}  // namespace DM
