/*
 * Runs the life cycle shared by map events: start, per-frame update, end and destruction, each
 * passed on to a hook that a subclass overrides. m_inEvent decides which update hook runs and
 * whether an ending or a quit counts. The distance manager's registration outlives the event and
 * is dropped on destruction.
 */
#include "worlds/sirenford/map_events/game_event_controller_base.h"

#include "framework/input/update_on_player_distance_manager.h"
#include "framework/utilities/camera_rig_utility.h"
#include "worlds/sirenford/world_manager/analytics.h"

using namespace Engine;
using QY::UpdateOnPlayerDistanceManager;

void GameEventControllerBase::Describe(Type<GameEventControllerBase>& type) {
    using Self = GameEventControllerBase;
    type.Field("m_onEventFinished", &Self::m_onEventFinished);
    type.Field("m_eventVirtualCam", &Self::m_eventVirtualCam);
    type.Field("eventId", &Self::eventId);
    type.Field("m_bounds", &Self::m_bounds);
    type.Operation("StartEvent", &Self::StartEvent);
    type.Operation("EndEvent", &Self::EndEvent);
}

void GameEventControllerBase::OnUpdate() {
    if (m_inEvent) {
        OnEventUpdateInternal();
    } else {
        OnUpdateOutsideEventInternal();
    }
}

void GameEventControllerBase::StartEvent() {
    // Set before registering, so the manager finds the right box from the first moment.
    UpdaterBounds = m_bounds;
    if (!m_updaterAdded) UpdateOnPlayerDistanceManager::AddListener(this);
    // Set before the start hook runs, so an event that ends itself inside OnEventStartedInternal
    // gets past the check in EndEvent.
    m_inEvent = m_updaterAdded = true;
    Sirenford::Analytics::SendEvent_MapEventStarted(eventId);
    if (m_eventVirtualCam) CameraRigUtility::MoveToTopAndSetActive(m_eventVirtualCam);
    OnEventStartedInternal();
}

void GameEventControllerBase::EndEvent() {
    if (!m_inEvent) return;  // an ending during the launch or a second one would free the slot twice
    m_inEvent = false;
    // Set before the finished signal is raised, so a listener that asks HasFinished gets true.
    m_finished = true;
    Sirenford::Analytics::SendEvent_MapEventCompleted(eventId);
    OnEventEndedInternal();
    if (m_onEventFinished) m_onEventFinished->Raise();
}

void GameEventControllerBase::OnDestroy() {
    // An event that has ended is already out of m_inEvent, so it is reported as completed and not
    // also as quit.
    if (m_inEvent) Sirenford::Analytics::SendEvent_MapEventQuit(eventId);
    m_inEvent = false;
    if (m_updaterAdded) UpdateOnPlayerDistanceManager::RemoveListener(this);
}
