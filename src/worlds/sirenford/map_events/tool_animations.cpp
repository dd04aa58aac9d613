/*
 * Moves a rescue tool on and off the truck around an event, and runs the closing screen of a map.
 * The play tasks of the start animations only raise a camera and wait; the tool itself is moved by
 * EquipToolToPlayer, either directly or at the end of VoltraxDisguise. Equipping stores the tool's
 * resting place in a shared variable, and the end animation reads such a variable to send the
 * tool's holder back, so the start has to come first. The closing screen keeps a list of actions
 * run once a frame, which GameOver fills and SetModeVoid empties.
 */
#include "worlds/sirenford/map_events/tool_animations.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace Sirenford {

void ToolStartGameEventAnimationSirenford::Describe(Type<ToolStartGameEventAnimationSirenford>& type) {
    using Self = ToolStartGameEventAnimationSirenford;
    type.Field("playerArrivalTime", &Self::playerArrivalTime);
    type.Field("arrivalToolTime", &Self::arrivalToolTime);
    type.Field("equipToolTime", &Self::equipToolTime);
    type.Field("inToolPosition", &Self::inToolPosition);
    type.Field("outToolAngle", &Self::outToolAngle);
    type.Field("animationCam", &Self::animationCam);
    type.Field("tool", &Self::tool);
    type.Operation("EquipToolToPlayer", &Self::EquipToolToPlayer);
}
ENGINE_REGISTER(ToolStartGameEventAnimationSirenford);

// Lasts as long as the truck's arrival and both tool times added up, 1.5 + 1.2 + 0.8 = 3.5 seconds
// with the defaults. It does not start the tool's movement, so changing one of these times also
// changes when the awaiting code goes on.
Task<> ToolStartGameEventAnimationSirenford::PlayInternalAsync() {
    if (animationCam) CameraRigUtility::MoveToTopAndSetActive(animationCam);
    QY::Trace("Debug", "WAIT FOR PLAYER IN POSITION");
    co_await Seconds(playerArrivalTime + arrivalToolTime + equipToolTime);
}

void ToolStartGameEventAnimationSirenford::EquipToolToPlayer() {
    if (!tool) return;
    // The end animation disables the tool and may deactivate its object, so both are switched on
    // again before the tool is used.
    tool->SetEnabled(true);
    tool->Owner().SetActive(true);
    // Saved before the tween starts, because afterwards the tool has left its resting place.
    if (inToolPosition) inToolPosition->Set(tool->GetTransform().Position());
    DoToolSequence(tool, tool->OutToolPosition());
}

// Only the pivot turns, while the tool's own transform travels. Join runs the two side by side, so
// the sequence takes the longer of the times: 1.2 seconds with the defaults, not 2.
void ToolStartGameEventAnimationSirenford::DoToolSequence(Ref<SirenfordToolController> used, Vec3 position) {
    if (!used || !used->pivot) return;
    Tweens::NewSequence(this)
        .Append(Tweens::RotateLocal(used->pivot, outToolAngle, arrivalToolTime))
        .Join(Tweens::Move(used->GetTransform(), position, equipToolTime));
}

void VoltraxStartGameEventAnimationSirenford::Describe(Type<VoltraxStartGameEventAnimationSirenford>& type) {
    type.Base<ToolStartGameEventAnimationSirenford>();
    type.Field("waitBeforeEquip", &VoltraxStartGameEventAnimationSirenford::waitBeforeEquip);
    type.Field("m_hexley", &VoltraxStartGameEventAnimationSirenford::m_hexley);
    type.Operation("VoltraxDisguise", &VoltraxStartGameEventAnimationSirenford::VoltraxDisguise);
}
ENGINE_REGISTER(VoltraxStartGameEventAnimationSirenford);

Task<> VoltraxStartGameEventAnimationSirenford::PlayInternalAsync() {
    co_await ToolStartGameEventAnimationSirenford::PlayInternalAsync();
}

// Chains the steps by callbacks: the disguise first, then a pause of waitBeforeEquip, then the
// tool. A Hexley found in the scene is kept for later calls; with none at all the method returns
// early and the tool is not equipped.
void VoltraxStartGameEventAnimationSirenford::VoltraxDisguise() {
    if (!m_hexley) m_hexley = FindComponent<GameEventHexley>();
    if (!m_hexley) return;
    m_hexley->Init();
    m_hexley->WearDisguise({this, [this] {
                                QY::Trace("Debug", "NO");
                                CallAfter(waitBeforeEquip, [this] { EquipToolToPlayer(); });
                            }});
}

void ToolEndGameEventAnimationSirenford::Describe(Type<ToolEndGameEventAnimationSirenford>& type) {
    using Self = ToolEndGameEventAnimationSirenford;
    type.Field("unequipToolTime", &Self::unequipToolTime);
    type.Field("putToolAwayTime", &Self::putToolAwayTime);
    type.Field("playerRef", &Self::playerRef);
    type.Field("inToolPosition", &Self::inToolPosition);
    type.Field("disableTool", &Self::disableTool);
}
ENGINE_REGISTER(ToolEndGameEventAnimationSirenford);

/// The tool's holder moves, not the tool: a tool on the truck needs a holder of its own.
Task<> ToolEndGameEventAnimationSirenford::PlayInternalAsync() {
    m_player = playerRef ? playerRef->Transform() : nullptr;
    // Stays at one second when there is no truck, no active tool, or a tool without a holder to
    // move.
    float wait = 1;
    // Forgets the tool of an earlier play, so that a play which finds none does not switch that
    // one off.
    m_tool = nullptr;
    if (m_player) {
        QY::Trace("Debug", "Check a better way to do that");
        for (const Ref<SirenfordToolController>& tool : m_player->GetComponentsInChildren<SirenfordToolController>()) {
            // The first tool that is active in the hierarchy counts as the one in use; inactive
            // ones under the truck are passed over.
            if (tool->Owner().ActiveInHierarchy()) {
                m_tool = tool;
                break;
            }
        }
        const Ref<Transform> holder = m_tool ? m_tool->GetTransform().Parent() : nullptr;
        if (m_tool && holder) {
            Sequence away =
                Tweens::NewSequence(this).Append(Tweens::Rotate(m_tool->GetTransform(), 0.f, unequipToolTime));
            if (inToolPosition) away.Join(Tweens::Move(holder, inToolPosition->value(), putToolAwayTime));
            // The turn and the move overlap, so this sum outlasts them both: 2 seconds against 1.2
            // with the defaults. The tool is thus still enabled until its tweens are over.
            wait = unequipToolTime + putToolAwayTime;
        }
    }
    co_await Seconds(wait);
    if (!m_tool) co_return;
    m_tool->SetEnabled(false);
    if (disableTool) m_tool->Owner().SetActive(false);
}

void GameOverScreenSirenford::Describe(Type<GameOverScreenSirenford>& type) {
    using Self = GameOverScreenSirenford;
    type.Field("floatingPrefab", &Self::floatingPrefab).Required();
    type.Field("background", &Self::background);
    type.Field("minSpawnTransform", &Self::minSpawnTransform).Required();
    type.Field("maxSpawnTransform", &Self::maxSpawnTransform).Required();
    type.Field("delayBetweenSprites", &Self::delayBetweenSprites);
    type.Field("gameoverDuration", &Self::gameoverDuration);
    type.Field("backgroundFadeAlpha", &Self::backgroundFadeAlpha);
    type.Field("backgroundFadeDuration", &Self::backgroundFadeDuration);
    type.Operation("GameOver", &Self::GameOver);
    type.Operation("SetModeVoid", &Self::SetModeVoid);
}
ENGINE_REGISTER(GameOverScreenSirenford);

void GameOverScreenSirenford::GameOver() {
    if (background) Tweens::Fade(background, backgroundFadeAlpha, backgroundFadeDuration);
    m_elapsedTime = 0;
    // The count restarts at zero after each spawn, so the gap is at least delayBetweenSprites,
    // rounded up to a whole frame. With 0.4 seconds and frames of 0.3, something appears every 0.6
    // seconds.
    doAction.push_back([this] {
        m_elapsedTime += Time::Delta();
        if (m_elapsedTime < delayBetweenSprites) return;
        Spawn();
        m_elapsedTime = 0;
    });
    // Emptying the list is what ends the spawning; the dimmed background is left as it is.
    CallAfter(gameoverDuration, [this] { SetModeVoid(); });
}

void GameOverScreenSirenford::Update() {
    const auto actions = doAction;  // an action may change the list
    for (const auto& action : actions) action();
}

void GameOverScreenSirenford::Spawn() {
    const Vec3 low = minSpawnTransform->Position(), high = maxSpawnTransform->Position();
    // One random number serves both axes, so things appear on the straight line between the two
    // points, not anywhere in the box they span. From (-4, 0) to (4, 2), 0.25 gives (-2, 0.5).
    const float t = QY::DataManager::GetRandomRange(0.f, 1.f);
    Instantiate(floatingPrefab, {.position = Vec3(low.x + (high.x - low.x) * t, low.y + (high.y - low.y) * t, 0)});
}

}  // namespace Sirenford
