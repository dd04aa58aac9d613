#pragma once

#include <string>

#include "engine/camera/virtual_camera.h"
#include "framework/input/update_depends_on_player_distance.h"
#include "framework/modular/game_event.h"

/// The base of the map's events. The block's launcher starts it; it runs while its box is on screen, and ends itself
/// when its goal is reached.
class GameEventControllerBase : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<GameEventControllerBase>& type);

    void OnUpdate() override;
    bool UseCustomBounds() const override { return true; }

    /// Before the start animation.
    virtual void InitEvent() {}
    void StartEvent();
    /// Only an event under way can end.
    void EndEvent();

    Engine::Ref<Engine::VirtualCamera> GetVirtualCam() const { return m_eventVirtualCam; }
    const Engine::AssetRef<QY::Modular::GameEvent>& OnEventFinished() const { return m_onEventFinished; }
    bool InEvent() const { return m_inEvent; }
    /// It has ended once; its block does not play it again.
    bool HasFinished() const { return m_finished; }

    Engine::AssetRef<QY::Modular::GameEvent> m_onEventFinished;
    Engine::Ref<Engine::VirtualCamera> m_eventVirtualCam;
    std::string eventId = "event_unknown";
    Engine::Bounds m_bounds;  ///< relative to the object's position

protected:
    virtual void OnEventStartedInternal() {}
    virtual void OnEventUpdateInternal() {}
    virtual void OnUpdateOutsideEventInternal() {}
    virtual void OnEventEndedInternal() {}
    void OnDestroy() override;

    bool m_inEvent = false;
    bool m_updaterAdded = false;

private:
    bool m_finished = false;
};
