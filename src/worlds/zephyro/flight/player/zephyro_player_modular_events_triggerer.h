#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

/// Raises one event when the plane joins a mission and another when it leaves it: one a change, in the next frame.
class ZephyroPlayerModularEventsTriggerer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroPlayerModularEventsTriggerer>& type);

    Engine::AssetRef<QY::Modular::BoolVariable> playerIsInEvent;
    Engine::AssetRef<QY::Modular::GameEvent> onMainEventStarted;
    Engine::AssetRef<QY::Modular::GameEvent> onMainEventFinished;

private:
    void Start() override;
    void Update() override;

    bool m_lastPlayerIsInEvent = false;
};

}  // namespace ZEPHYRO
