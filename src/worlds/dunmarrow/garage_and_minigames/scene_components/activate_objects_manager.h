#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// Marks an object for the `ActivateObjectsManager`.
class ActivateOnDistance : public Engine::Behaviour {};

/// Keeps only the marked objects near the player's vehicle active. It takes stock five seconds after the vehicle has
/// come, and looks again whenever that passes a multiple of `updateDistance`; so keep `distance` above that.
class ActivateObjectsManager : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ActivateObjectsManager>& type);

    int updateDistance = 200;
    int distance = 100;

private:
    void Update() override;
    void TakeStock(float carX);
    void SwitchObjects(float carX);

    std::vector<Engine::Ref<ActivateOnDistance>> activateOnDistanceSceneObjects;
    bool firstStartDone = false;
    bool calculated = false;  ///< at the multiple where the vehicle now is
    float timer = 0;
};

}  // namespace DM
