/*
 * Takes a block's event from trigger to exit, with one shared slot that names the launcher in
 * charge. TriggerEvent claims the slot, and StartSequence then prepares the controller, plays the
 * start animation and starts the event. Ending the controller's event does not free the slot: Exit
 * does, after the ending animation, and PlayEndingAndExitEvent starts it. Both routines return at
 * once for a launcher that does not hold the slot.
 */
#include "worlds/sirenford/map_events/game_event_launcher_sirenford.h"

#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace Sirenford {
namespace {

// Shared by all launchers, which is what keeps two blocks from running events together.
struct Slot {
    Ref<GameEventLauncherSirenford> current;  ///< empty again once its scene is gone
};

}  // namespace

void GameEventLauncherSirenford::Describe(Type<GameEventLauncherSirenford>& type) {
    using Self = GameEventLauncherSirenford;
    type.Base<QY::Modular::GameEventListener>();
    type.Field("m_playerStartEventTargetPosition", &Self::m_playerStartEventTargetPosition).Required();
    type.Field("m_startTargetPositionVar", &Self::m_startTargetPositionVar).Required();
    type.Field("m_activeNPCsVariable", &Self::m_activeNPCsVariable);
    type.Field("m_movePlayerToTarget", &Self::m_movePlayerToTarget).Required();
    type.Field("m_onEventLaunched", &Self::m_onEventLaunched);
    type.Field("m_onMapEventFinished", &Self::m_onMapEventFinished);
    type.Field("m_startAnimation", &Self::m_startAnimation).Required();
    type.Field("m_eventTransforms", &Self::m_eventTransforms).Required();
    type.Field("m_eventController", &Self::m_eventController).Required();
    type.Field("m_endingAnimation", &Self::m_endingAnimation).Required();
    type.Field("m_startCamera", &Self::m_startCamera);
    type.Field("eventStartSfx", &Self::eventStartSfx);
    type.Operation("TriggerEvent", &Self::TriggerEvent);
    type.Operation("PlayStartEvent", &Self::PlayStartEvent);
    type.Operation("PlayEndingAndExitEvent", &Self::PlayEndingAndExitEvent);
    type.Operation("TryEndEvent", &Self::TryEndEvent);
}
ENGINE_REGISTER(GameEventLauncherSirenford);

Ref<GameEventLauncherSirenford> GameEventLauncherSirenford::CurrentEvent() { return State<Slot>().current; }

void GameEventLauncherSirenford::SetCurrentEvent(Ref<GameEventLauncherSirenford> launcher) {
    State<Slot>().current = launcher;
}

// Collects the cameras under the parent, inactive ones included, so that Exit can also switch off
// those activated later.
void GameEventLauncherSirenford::Start() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (parent) m_allCams = parent->GetComponentsInChildren<VirtualCamera>(Inactive::Include);
}

void GameEventLauncherSirenford::TriggerEvent() {
    if (CurrentEvent() || !m_eventController) return;
    // Driving back into a finished block: its event keeps its end state, and would never end again.
    if (m_eventController->HasFinished()) return;
    // Claimed before StartSequence is started, because that routine gives up unless this launcher
    // is the current one.
    SetCurrentEvent(this);
    NPCIndex = m_eventTransforms->GetIndex(GetTransform());
    // An index outside the list skips the flag but does not stop the launch.
    if (m_activeNPCsVariable && NPCIndex >= 0 && NPCIndex < m_activeNPCsVariable->Count()) {
        m_activeNPCsVariable->SetTrue(NPCIndex);
    }
    eventStartSfx.PlayImmediate();
    // The target is stored before the signal is raised, so whoever moves the player on it reads
    // this block's position and not the last one's.
    m_startTargetPositionVar->Set(m_playerStartEventTargetPosition);
    m_movePlayerToTarget->Raise();
    if (m_startCamera) CameraRigUtility::MoveToTopAndSetActive(m_startCamera);
    StartTask(StartSequence(kStartDelay));
}

void GameEventLauncherSirenford::PlayStartEvent() { StartTask(StartSequence(0)); }

Routine GameEventLauncherSirenford::StartSequence(float delay) {
    if (!IsCurrent()) co_return;
    // Comes before the delay and the animation, so work that the event begins here, such as
    // looking up its passer-by, can go on while they run.
    m_eventController->InitEvent();
    if (delay > 0) co_await Seconds(delay);
    if (m_onEventLaunched) m_onEventLaunched->Raise();
    co_await m_startAnimation->PlayAsync();
    m_eventController->StartEvent();
}

void GameEventLauncherSirenford::PlayEndingAndExitEvent() { StartTask(Exit()); }

Routine GameEventLauncherSirenford::Exit() {
    if (!IsCurrent()) co_return;
    co_await m_endingAnimation->PlayAsync();
    // Raised while the slot is still held, so a listener that runs at once can still ask
    // CurrentEvent which block has finished.
    if (m_onMapEventFinished) m_onMapEventFinished->Raise();
    // From here another block may be triggered, although this routine still waits a second before
    // turning its own cameras off.
    SetCurrentEvent(nullptr);
    co_await Seconds(kCamerasOffDelay);
    for (const Ref<VirtualCamera>& camera : m_allCams) {
        if (camera) camera->Owner().SetActive(false);
    }
}

// Harmless during the start animation: the launcher is already current then, but EndEvent ignores
// an event that has not started.
void GameEventLauncherSirenford::TryEndEvent() {
    if (IsCurrent() && m_eventController) m_eventController->EndEvent();
}

}  // namespace Sirenford
