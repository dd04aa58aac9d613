#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/modular/list_variables.h"

/// Switches a list of objects off or on, for the data to call; at the start too, if asked.
class SceneObjectDisabler : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SceneObjectDisabler>& type);

    void Disable() { SetAll(false); }
    void Enable() { SetAll(true); }

    bool disableAtStart = false;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

protected:
    void Start() override {
        if (disableAtStart) Disable();
    }

private:
    void SetAll(bool active);
};

/// Switches another's objects off on its first frame.
class DisableSceneObjectOnStart : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DisableSceneObjectOnStart>& type);

    Engine::Ref<SceneObjectDisabler> utility;

private:
    void Start() override {
        if (utility) utility->Disable();
    }
};

/// The same, after a delay. A pending change is not asked for again, but an enabling and a disabling may both wait.
class DisableSceneObjectOnStartUsingDelay : public SceneObjectDisabler {
public:
    static void Describe(Engine::Type<DisableSceneObjectOnStartUsingDelay>& type);

    void EnableUsingDelay();
    void DisableUsingDelay();

    float enableDelay = 1;  ///< seconds, both ways

private:
    bool m_isEnabling = false;
    bool m_isDisabling = false;
};

/// Fades its children out, and in again.
class ChildrenHiderSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ChildrenHiderSirenford>& type);

    void Hide();
    /// Stops a fade of `Hide` that is still under way, which would switch the children off after it.
    void UnHide();

    float duration = 1;  ///< seconds

private:
    void Wake() override;

    std::map<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::SpriteRenderer>> dictionary;
    bool m_currHidden = false;
};

namespace Sirenford {

/// Puts one object, drawn by chance from a pool of addresses, under itself.
class SpawnRandomObjectFromStringPool : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpawnRandomObjectFromStringPool>& type);

    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> pool;

private:
    void Start() override;
};

}  // namespace Sirenford
