/*
 * Polls a shared boolean each frame and turns its changes into events. Start takes the value it
 * finds as the baseline, so one that is already true by then raises nothing; Update compares
 * against that baseline and moves it on after raising.
 */
#include "worlds/zephyro/flight/player/zephyro_player_modular_events_triggerer.h"

using namespace Engine;

namespace ZEPHYRO {

void ZephyroPlayerModularEventsTriggerer::Describe(Type<ZephyroPlayerModularEventsTriggerer>& type) {
    using Self = ZephyroPlayerModularEventsTriggerer;
    type.Field("playerIsInEvent", &Self::playerIsInEvent).Required();
    type.Field("onMainEventStarted", &Self::onMainEventStarted);
    type.Field("onMainEventFinished", &Self::onMainEventFinished);
}
ENGINE_REGISTER(ZephyroPlayerModularEventsTriggerer);

void ZephyroPlayerModularEventsTriggerer::Start() { m_lastPlayerIsInEvent = playerIsInEvent->IsTrue(); }

void ZephyroPlayerModularEventsTriggerer::Update() {
    const bool inEvent = playerIsInEvent->IsTrue();
    if (inEvent == m_lastPlayerIsInEvent) return;
    const auto& raised = inEvent ? onMainEventStarted : onMainEventFinished;
    // Either event may be left unset; the change still counts as seen.
    if (raised) raised->Raise();
    m_lastPlayerIsInEvent = inEvent;
}

}  // namespace ZEPHYRO
