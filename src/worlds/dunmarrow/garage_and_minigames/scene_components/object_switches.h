#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

// Components that switch objects off, or remove them, by themselves.
namespace DM {

/// Hides its object on all but Apple's platforms.
class SetActiveIfOSDeviceDM : public Engine::Behaviour {
private:
    void OnEnable() override;
};

/// Lets hidden objects wake: they are active from this one's waking until its first update.
class EnableAndThenDisableSceneObjectOnStart : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<EnableAndThenDisableSceneObjectOnStart>& type);

    std::vector<Engine::Ref<Engine::SceneObject>> objectsToEnableAndDisable;

private:
    void Wake() override { SetAllActive(true); }
    void Update() override;
    void SetAllActive(bool active);
};

class Deleteaftertime : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Deleteaftertime>& type);

    void DeleteObject() { Engine::Destroy(Owner()); }

    float timer = 1;  ///< seconds from its start

private:
    void Start() override;
};

/// For what is only there to help lay a scene out.
class DestroyOnCreated : public Engine::Behaviour {
private:
    void Wake() override { Engine::Destroy(Owner()); }
};

}  // namespace DM
