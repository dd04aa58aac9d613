#pragma once

#include "engine/scene/behaviour.h"

/// Eyes that are shut, and open for a moment when asked.
class OpenEyes : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<OpenEyes>& type);

    /// While they are open, it starts the wait anew.
    void Open();

    Engine::Ref<Engine::SceneObject> openedEyes;
    Engine::Ref<Engine::SceneObject> closedEyes;
    float timeToReclose = 1;  ///< seconds

private:
    void Start() override { Show(false); }
    void Show(bool open);

    Engine::RoutineHandle m_reclose;
};
