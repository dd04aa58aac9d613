/*
 * Declares the component that places the player at its own position, waiting for the player if
 * need be.
 */
#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// Where the submarine appears when its scene opens.
class SetPlayerStartPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetPlayerStartPosition>& type);

    void SetPlayerToStartPosition();

    bool allowPlayerMovementOnStart = true;
    bool setHexleyStartScale = false;
    // Used only with setHexleyStartScale; otherwise the scale becomes 1.
    Engine::Vec3 startScale{1};

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine RepositionLoopPieces();

    bool addedToAction = false;
};

}  // namespace WX
