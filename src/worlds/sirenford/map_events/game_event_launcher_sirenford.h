#pragma once

#include <vector>

#include "framework/modular/list_variables.h"
#include "framework/sound/sound_string.h"
#include "worlds/sirenford/map_events/game_event_controller_base.h"
#include "worlds/sirenford/map_events/ingame_animation.h"

namespace Sirenford {

/// Turns the truck's arrival at an event block into the block's event: one event at a time on the whole map. It
/// sends the truck to its place, binds the event to the block's passer-by, plays the start animation, and once the
/// event is over the ending, before handing control back to driving.
class GameEventLauncherSirenford : public QY::Modular::GameEventListener {
public:
    static void Describe(Engine::Type<GameEventLauncherSirenford>& type);

    /// Nothing while another event runs, or once this block's event has been played.
    void TriggerEvent();
    void PlayStartEvent();
    void PlayEndingAndExitEvent();
    void TryEndEvent();

    static Engine::Ref<GameEventLauncherSirenford> CurrentEvent();
    static void SetCurrentEvent(Engine::Ref<GameEventLauncherSirenford> launcher);
    int NPCIndex = -1;

    Engine::Ref<Engine::Transform> m_playerStartEventTargetPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> m_startTargetPositionVar;
    Engine::AssetRef<QY::Modular::BoolListVariable> m_activeNPCsVariable;
    Engine::AssetRef<QY::Modular::GameEvent> m_movePlayerToTarget;
    Engine::AssetRef<QY::Modular::GameEvent> m_onEventLaunched;
    Engine::AssetRef<QY::Modular::GameEvent> m_onMapEventFinished;
    Engine::Ref<IngameAnimation> m_startAnimation;
    Engine::AssetRef<QY::Modular::TransformListVariable> m_eventTransforms;
    Engine::Ref<GameEventControllerBase> m_eventController;
    Engine::Ref<IngameAnimation> m_endingAnimation;
    Engine::Ref<Engine::VirtualCamera> m_startCamera;
    SoundString eventStartSfx;

private:
    static constexpr float kStartDelay = 0.5f;    ///< seconds, while the truck drives to its place
    static constexpr float kCamerasOffDelay = 1;  ///< seconds after the ending

    void Start() override;
    bool IsCurrent() const { return CurrentEvent().GetHandle() == GetHandle(); }
    Engine::Routine StartSequence(float delay);
    Engine::Routine Exit();

    std::vector<Engine::Ref<Engine::VirtualCamera>> m_allCams;
};

}  // namespace Sirenford
