/*
 * Moves and turns the submarine, either after the child's finger or to a destination given by
 * code. The touch handlers, GoToPosition and LookAtTarget mostly store targets and flags; Update
 * reads them every frame and serves one: the finger while touch movement is allowed, else the
 * destination, else the look target. A short tap becomes a scripted move, and the next touch takes
 * control back. Targets are held between a top and a bottom line, found or loaded when a map
 * opens. SetHexleyMoving keeps the speed ramp, the propeller animation and the motor sound in
 * step.
 */
#include "worlds/marisel/map/player/player_movement_marisel.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/camera/clamper_top_bottom_positions.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_triggerer_marisel.h"
#include "worlds/marisel/map/player/player_wave_marisel.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/world/layers.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kArrivalDistance = 0.25f;  // world units
constexpr float kLevelTurnDistance = 5;    // within this of a scripted destination it turns level
constexpr float kAlignedDegrees = 4;
constexpr float kShortTouchSeconds = 0.75f;
constexpr float kDragSmoothSeconds = 0.1f;
constexpr float kDragMarginRange = 20;   // world units from the camera over which the drag margin grows
constexpr float kSlowDownFactor = 1.5f;  // the speed factor falls this much faster than it rises
constexpr float kMotorStoppedVolume = 0.1f;
constexpr float kMotorStartSmoothing = 0.5f;  // seconds
constexpr float kMotorFadeOnRemoval = 0.8f;   // seconds
constexpr float kXPivotRateFactor = 2.5f;
// Starting below zero keeps the pace up near the goal: at 2.25 units the factor is (2.25 + 0.5) /
// 5.5 = 0.5, and at the arrival distance of 0.25 it is still about 0.14.
constexpr Vec2 kCustomTargetRange{-0.5f, 5};  // world units over which a scripted move reaches full pace

constexpr char kClampFolder[] = "Marisel/Addressable_Resources/Prefabs/Maps/player_clamp_positions";
constexpr char kTemplateEnding[] = ".prefab";

// Vec3(0) stands for "no target" in the position fields, so a target at the exact origin counts as
// none.
bool IsZero(Vec3 position) { return position == Vec3(0); }

bool PrimaryPlaying() { return SkeletonAnimationBase::InPrimaryAnimation(); }

}  // namespace

void PlayerMovementMarisel::Describe(Type<PlayerMovementMarisel>& type) {
    using Self = PlayerMovementMarisel;
    type.Field("player", &Self::player);
    type.Field("rotationZPivot", &Self::rotationZPivot);
    type.Field("rotationXPivot", &Self::rotationXPivot);
    type.Field("camPositionMenu", &Self::camPositionMenu);
    type.Field("followingSlotsParent", &Self::followingSlotsParent);
    type.Field("motorSound", &Self::motorSound);
    type.Field("motorTargetVolumePitchAndFadeStep", &Self::motorTargetVolumePitchAndFadeStep);
    type.Field("targetDragPitch", &Self::targetDragPitch);
    type.Field("allowMovementAfterPlacingInAnimation", &Self::allowMovementAfterPlacingInAnimation);
    type.Field("allowDragAfterPlacingInAnimation", &Self::allowDragAfterPlacingInAnimation);
    type.Field("targetSpeed", &Self::targetSpeed);
    type.Field("targetRotationSpeed", &Self::targetRotationSpeed);
    type.Field("accelerationTime", &Self::accelerationTime);
    type.Field("minMaxStartFollowingFingerRange", &Self::minMaxStartFollowingFingerRange);
    type.Field("m_distanceToPassToDragMode", &Self::m_distanceToPassToDragMode);
    type.Field("m_useMarginDistance", &Self::m_useMarginDistance);
    type.Field("m_dragMarginsDistance", &Self::m_dragMarginsDistance);
    type.Field("clampPositions", &Self::clampPositions);
    type.Operation("OnDragStarted", &Self::OnDragStarted);
    type.Operation("OnDragEnded", &Self::OnDragEnded);
}
ENGINE_REGISTER(PlayerMovementMarisel);

// Raised for the first touch after a scene load, even while touch movement is off; OnSceneLoaded
// arms it again.
Event<Vec3>& PlayerMovementMarisel::OnFirstSceneTouch() {
    struct Shared {
        Event<Vec3> event;
    };
    return State<Shared>().event;
}

void PlayerMovementMarisel::Wake() {
    if (!player) player = &GetTransform();
    m_startTargetSpeed = targetSpeed;
    followingSlots.clear();
    if (followingSlotsParent) {
        for (const Ref<Transform>& child : followingSlotsParent->Children()) followingSlots.push_back({true, child});
    }
}

void PlayerMovementMarisel::Start() {
    allowTouch = true;
    if (const auto scene = Scenes::Active()) OnSceneLoaded(scene->Name());
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PlayerMovementMarisel::OnBeforeSceneUnloaded);
    QY::ScenesManager::OnSceneLoaded().Add(this, &PlayerMovementMarisel::OnSceneLoaded);
    QY::TouchManager::AddTouchListener(this);
    if (rotationXPivot) m_startXRotationCorrection = rotationXPivot->LocalEulerAngles().x;
}

void PlayerMovementMarisel::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    // The motor is faded out here, because no further Update will run to end it.
    if (m_SMMotorSound) QY::SoundManager::StopLoopSound(m_SMMotorSound, true, kMotorFadeOnRemoval);
    QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this);
    QY::ScenesManager::OnSceneLoaded().Remove(this);
}

void PlayerMovementMarisel::SetAllowTouchMovement(bool allow) {
    QY::Trace("Player", "Changed State Allow Touch Movement: {}", allow);
    m_allowTouchMovement = allow;
    if (!allow) {
        m_touchWorldPos = Vec3(0);
        // A tap's mark must not hand the finger back over whoever has just taken it.
        ClearShortTouch();
    }
}

void PlayerMovementMarisel::SetAllowDragMode(bool allow) {
    QY::Trace("Player", "Changed State Allow Drag: {}", allow);
    m_allowDragMode = allow;
}

// Takes control from the finger and leaves the travelling to Update. Callbacks still waiting are
// dropped without being called, the look callback too, so LookAtTarget has to come after this call
// when both are wanted. The position is taken by value, which matters: OnTouchEnded passes
// m_touchWorldPos, and SetAllowTouchMovement(false) zeroes that field.
void PlayerMovementMarisel::GoToPosition(Vec3 worldPosition, Callback<> onEnded, bool lerpSpeedFollowingCustomTarget) {
    m_inPosition = false;
    m_onTargetPositioned = {};
    m_onTargetLookingAt = {};
    m_lerpFollowingCustomTarget = lerpSpeedFollowingCustomTarget;
    SetAllowTouchMovement(false);
    SetHexleyMoving(true);
    m_hexleyTargetCustomPosition = worldPosition;
    QY::Trace("Player", "go to position: {}, {}", worldPosition.x, worldPosition.y);
    m_onTargetPositioned = std::move(onEnded);
}

// Only stores the request. The turn starts once touch movement is off and no destination is
// pending, so after GoToPosition the submarine first arrives and then turns.
void PlayerMovementMarisel::LookAtTarget(Ref<Transform> targetToLookAt, Callback<> onEnded) {
    m_hexleyTargetCustomLookAt = targetToLookAt;
    m_onTargetLookingAt = std::move(onEnded);
}

void PlayerMovementMarisel::SetNotInPosition() {
    m_inPosition = false;
    m_onTargetPositioned = {};
    m_onTargetLookingAt = {};
}

void PlayerMovementMarisel::ShiftTargets(Vec3 offset) {
    // A field at zero is left alone, as adding the offset would turn "no target" into a real one.
    if (!IsZero(m_hexleyTargetCustomPosition)) m_hexleyTargetCustomPosition += offset;
    if (!IsZero(m_touchWorldPos)) m_touchWorldPos += offset;
    if (!IsZero(m_currentTargetPosition)) m_currentTargetPosition += offset;
}

void PlayerMovementMarisel::ResetDeltaSpeed() {
    m_inDragMode = false;
    m_deltaSpeed = 0;
    m_currentSpeed = 0;
}

void PlayerMovementMarisel::ResetTargetSpeed() {
    if (m_startTargetSpeed == 0) m_startTargetSpeed = targetSpeed;
    targetSpeed = m_startTargetSpeed;
}

// Only starts the fade. Update ends the loop and drops the reference once the volume is down to
// 0.1.
void PlayerMovementMarisel::StopMotorSound() {
    if (!m_SMMotorSound) return;
    m_stoppingSound = true;
    m_SMMotorSound->SetTargetVolume(0);
}

int PlayerMovementMarisel::PlayerDirection() const {
    return player->Position().x <= m_currentTargetPosition.x ? 1 : -1;
}

// Scenes.

void PlayerMovementMarisel::OnSceneLoaded(const std::string& sceneName) {
    m_allowDragMode = true;
    m_isFirstSceneTouch = true;
    m_touchWorldPos = Vec3(0);
    m_hexleyTargetCustomPosition = Vec3(0);
    m_hexleyTargetCustomLookAt = nullptr;
    ClearShortTouch();
    LookAtAngle(0, false);
    if (!Constants::SceneNames::IsMap(sceneName)) return;
    clampPositions = nullptr;
    m_topPlayerPosition = m_bottomPlayerPosition = nullptr;
    // A clamper already in the scene wins over one loaded by address.
    for (const Ref<ClamperTopBottomPositions>& clamper : FindComponents<ClamperTopBottomPositions>()) {
        if (clamper->Type == ClamperType::Player) return UseClamper(*clamper);
    }
    LoadClamper(sceneName, true);
}

// Tries the scene's own file first, "player_clamp_positions_" plus the scene name plus ".prefab",
// and on failure the common one without the name. The second try passes false, so another failure
// ends the search and no lines are set.
void PlayerMovementMarisel::LoadClamper(const std::string& sceneName, bool withSceneName) {
    const std::string address =
        std::string(kClampFolder) + (withSceneName ? "_" + sceneName : std::string()) + kTemplateEnding;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        address,
        {this,
         [this](AssetRef<Template> loaded) {
             if (const auto instance = Instantiate(loaded)) {
                 if (const auto clamper = instance->GetComponent<ClamperTopBottomPositions>()) UseClamper(*clamper);
             }
         }},
        {this, [this, sceneName, withSceneName](std::string) {
             if (withSceneName) LoadClamper(sceneName, false);
         }});
}

void PlayerMovementMarisel::UseClamper(ClamperTopBottomPositions& clamper) {
    clampPositions = &clamper;
    // Detached and moved to the origin before use, because the lines are read as world heights and
    // a parent's offset would shift them.
    clamper.GetTransform().SetParent(nullptr);
    clamper.GetTransform().SetPosition(Vec3(0));
    m_topPlayerPosition = clamper.topPos;
    m_bottomPlayerPosition = clamper.bottomPos;
    ClampCurrentPosition();
}

// The submarine may already be outside when the lines arrive: with the top at 8, a height of 10
// becomes 8 at once. A missing line sets no limit on its side.
void PlayerMovementMarisel::ClampCurrentPosition() {
    Vec3 position = player->Position();
    if (m_topPlayerPosition) position.y = std::min(position.y, m_topPlayerPosition->Position().y);
    if (m_bottomPlayerPosition) position.y = std::max(position.y, m_bottomPlayerPosition->Position().y);
    player->SetPosition(position);
}

void PlayerMovementMarisel::OnBeforeSceneUnloaded(const std::string&) {
    m_inDragMode = false;
    targetSpeed = m_startTargetSpeed;
}

// Touches.

Vec3 PlayerMovementMarisel::FingerTarget(Vec3 worldPos) const { return {worldPos.x, worldPos.y, player->Position().z}; }

void PlayerMovementMarisel::OnTouchBegan(Vec3 worldPos) {
    if (m_isFirstSceneTouch) {
        m_isFirstSceneTouch = false;
        OnFirstSceneTouch().Invoke(worldPos);
    }
    if (!IsZero(worldPos)) m_touchWorldPos = FingerTarget(worldPos);
    // Decided by distance: a finger that lands near the submarine drags it, one farther off is
    // followed.
    m_inDragMode = Distance(m_touchWorldPos, player->Position()) < m_distanceToPassToDragMode;
    // The tap switched touch movement off through GoToPosition, and its mark is what lets the next
    // finger have control again. A move requested by other code leaves no mark, so the finger
    // stays locked out.
    if (m_shortTouch && !PrimaryPlaying()) {
        // The finger takes over from the tap: the tap's destination must not outrank later requests.
        m_hexleyTargetCustomPosition = Vec3(0);
        SetAllowTouchMovement(true);
    }
    if (m_allowTouchMovement) {
        m_timeMovingHexley = 0;
        SetHexleyMoving(true);
    }
    ClearShortTouch();
}

void PlayerMovementMarisel::OnTouchUpdated(Vec3 worldPos) {
    if (!m_allowTouchMovement) return;
    m_touchWorldPos = FingerTarget(worldPos);
    m_timeMovingHexley += Time::Delta();
    // Drag mode begins here but does not end here: once the finger has come near, moving it away
    // again does not leave the mode.
    if (!m_inDragMode && Distance(m_touchWorldPos, player->Position()) < m_distanceToPassToDragMode) {
        if (m_SMMotorSound) m_SMMotorSound->SetTargetPitch(targetDragPitch);
        m_inDragMode = true;
    }
}

void PlayerMovementMarisel::OnTouchEnded(Vec3 worldPos, float, float) {
    if (m_inDragMode) {
        SetHexleyMoving(false);
        m_inDragMode = false;
    }
    if (!m_allowTouchMovement) return;
    // A hold of 0.75 seconds or more stops on release, while a touch of 0.3 seconds becomes a trip
    // to the point touched. During a primary animation a short touch only stops the submarine as
    // well.
    if (m_timeMovingHexley >= kShortTouchSeconds || PrimaryPlaying()) {
        ClearShortTouch();
        SetHexleyMoving(false);
    } else {
        m_touchWorldPos = FingerTarget(worldPos);
        GoToPosition(m_touchWorldPos, {}, true);
        LookAt(m_touchWorldPos);
        // Marked last, since GoToPosition clears the mark on its way through
        // SetAllowTouchMovement(false).
        m_shortTouch = true;
    }
    m_timeMovingHexley = 0;
    LaunchOverlappingActiveAnimations();
}

// Lets a release wake creatures that the submarine already overlaps: colliders within the
// triggerer's radius are looked up directly. Those on other layers are passed over, and a creature
// whose animation is flagged as launched is not launched again.
void PlayerMovementMarisel::LaunchOverlappingActiveAnimations() {
    const auto triggerer = Manager::PlayerControllerMarisel::Triggerer();
    if (!triggerer || !triggerer->CircleCollider) return;
    const float radius = triggerer->CircleCollider->Radius();
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(Vec2(player->Position()), radius)) {
        if (collider->Layer() != Constants::Layers::active_animation) continue;
        const auto scenery = collider->GetComponentInParent<SkeletonAnimationBase>(Inactive::Include);
        if (!scenery) {
            Log::Error("No creature above the active zone {}", collider->Path());
            continue;
        }
        if (!scenery->activeAnimationLaunched) scenery->LaunchActiveAnimation();
    }
}

// Every frame.

void PlayerMovementMarisel::Update() {
    if (m_SMMotorSound && m_stoppingSound && m_SMMotorSound->SelfVolume <= kMotorStoppedVolume) {
        QY::SoundManager::StopLoopSound(m_SMMotorSound, false);
        m_SMMotorSound = nullptr;
    }
    const float rate = Time::Delta() * accelerationTime;
    // A factor from 0 to 1. With an accelerationTime of 2 it climbs by 2 a second and is full
    // after 0.5 seconds; slowing down takes off 3 a second and lasts about 0.33. A larger
    // accelerationTime therefore means a quicker start.
    m_deltaSpeed = Clamp01(m_deltaSpeed + (m_deltaSpeedMoving ? rate : -kSlowDownFactor * rate));

    if (m_allowTouchMovement) {
        if (m_inDragMode && m_allowDragMode) {
            DragHexley(m_touchWorldPos, true);
        } else if (!IsZero(m_touchWorldPos)) {
            FollowTarget(m_touchWorldPos, true, true);
            // With the finger above the top line the submarine stays level and only faces left or
            // right; looking at the finger would tip it upwards.
            if (m_isInTop) {
                LookAtAngle(m_touchWorldPos.x >= player->Position().x ? 0 : 180);
            } else {
                LookAt(m_touchWorldPos);
            }
        }
    } else if (!IsZero(m_hexleyTargetCustomPosition)) {
        MoveToScriptedDestination();
    } else if (m_hexleyTargetCustomLookAt) {
        TurnToScriptedTarget();
    }
    // Stored at the end of the frame, so that the next one can tell crossing a line from staying
    // beyond it.
    m_lastIsInTop = m_isInTop;
    m_lastIsInBottom = m_isInBottom;
}

void PlayerMovementMarisel::MoveToScriptedDestination() {
    m_inDragMode = false;
    m_inPosition = false;
    // Measured to where the lines let it go: a tap above the surface still arrives.
    const Vec3 destination = ClampTargetPositionAndLaunchCallbacks(m_hexleyTargetCustomPosition, true);
    const float distance = Distance(player->Position(), destination);
    if (distance > kArrivalDistance) {
        // FollowTarget gets the unclamped goal because it works out again whether the goal lies
        // beyond a line; the clamped one would count as inside.
        FollowTarget(m_hexleyTargetCustomPosition, true, false);
        if (distance <= kLevelTurnDistance) {
            LookAtAngle(PlayerDirection() == 1 ? 0 : 180);
        } else if (const auto ui = QY::UIManager::Instance(); ui && ui->InMenu) {
            LookAtAngle(0);
        } else {
            LookAt(destination);
        }
        return;
    }
    LookAtAngle(PlayerDirection() == 1 ? 0 : 180, false);
    SetAllowDragMode(allowDragAfterPlacingInAnimation);
    player->SetPosition(destination);
    m_currentSpeed = 0;
    // Taken out of the field before the call, so that it cannot run twice. While a scene is
    // loading it is dropped and not kept for later.
    const auto arrived = std::exchange(m_onTargetPositioned, {});
    const auto scenes = QY::ScenesManager::Instance();
    if (!scenes || !scenes->IsLoadingScene()) arrived();
    QY::Trace("Player", "callback in position");
    SetHexleyMoving(false);
    m_touchWorldPos = Vec3(0);
    m_hexleyTargetCustomPosition = Vec3(0);
    m_inPosition = true;
    m_deltaSpeed = 0;
}

void PlayerMovementMarisel::TurnToScriptedTarget() {
    m_inDragMode = false;
    const Vec3 target = m_hexleyTargetCustomLookAt->Position();
    // Turns a little each frame until both pivots are within 4 degrees, then snaps to the exact
    // angle below.
    if (!LookAt(target, true)) return;
    QY::Trace("Player", "Hexley looking at target");
    LookAt(target, false);
    // The callback and the target are cleared before the call, so that the callback may ask for
    // another look target without losing it.
    const auto turned = std::exchange(m_onTargetLookingAt, {});
    m_touchWorldPos = Vec3(0);
    m_hexleyTargetCustomLookAt = nullptr;
    turned();
    const auto ui = QY::UIManager::Instance();
    if (allowMovementAfterPlacingInAnimation && !(ui && ui->InMenu)) SetAllowTouchMovement(true);
}

// A target strictly beyond a line sets the flag even when it is then clamped: with the top at 8, a
// target at 12 counts as in the top and comes back as 8, while exactly 8 does not count. The enter
// and exit calls go out when a flag differs from the last frame's.
Vec3 PlayerMovementMarisel::ClampTargetPositionAndLaunchCallbacks(Vec3 target, bool clampPosition) {
    if (m_topPlayerPosition) m_isInTop = target.y > m_topPlayerPosition->Position().y;
    if (m_bottomPlayerPosition) m_isInBottom = target.y < m_bottomPlayerPosition->Position().y;
    if (m_isInTop != m_lastIsInTop) m_isInTop ? OnTopScreenEnteredCallback() : OnTopScreenExitCallback();
    if (m_isInBottom != m_lastIsInBottom) m_isInBottom ? OnBottomScreenEnteredCallback() : OnBottomScreenExitCallback();
    if (clampPosition) {
        if (m_topPlayerPosition) target.y = std::min(target.y, m_topPlayerPosition->Position().y);
        if (m_bottomPlayerPosition) target.y = std::max(target.y, m_bottomPlayerPosition->Position().y);
    }
    return target;
}

void PlayerMovementMarisel::FollowTarget(Vec3 target, bool clamp, bool isFollowingFinger) {
    const Vec3 clamped = ClampTargetPositionAndLaunchCallbacks(target, clamp);
    m_currentTargetPosition = clamped;
    const float distance = Distance(player->Position(), clamped);
    float factor = 1;
    if (isFollowingFinger) {
        // Up to the first distance of the range the submarine rests, and from the second on it
        // goes at full pace: for a range of 2 to 6, a finger 4 units away gives 0.5.
        factor = InverseLerp(minMaxStartFollowingFingerRange.x, minMaxStartFollowingFingerRange.y, distance);
    } else if (m_lerpFollowingCustomTarget) {
        factor = InverseLerp(kCustomTargetRange.x, kCustomTargetRange.y, distance);
    }
    m_normalizedDistance = Clamp01(factor);
    m_currentSpeed = targetSpeed * Time::Delta() * m_deltaSpeed * m_normalizedDistance;
    if (!IsZero(clamped)) player->SetPosition(MoveTowards(GetTransform().Position(), clamped, m_currentSpeed));
}

void PlayerMovementMarisel::DragHexley(Vec3 target, bool clamp) {
    const auto camera = QY::Constants::Cam::Main();
    const float cameraX = camera ? camera->GetTransform().Position().x : target.x;
    if (m_useMarginDistance && PlayerDirection() == 1) {
        // The shift to the left applies only when heading right and grows with the finger's
        // distance from the camera: at 10 units it is 10 / 20, half of m_dragMarginsDistance, and
        // from 20 on the whole.
        target.x -= m_dragMarginsDistance * Clamp01(std::abs(cameraX - target.x) / kDragMarginRange);
    }
    const Vec3 clamped = ClampTargetPositionAndLaunchCallbacks(target, clamp);
    m_currentTargetPosition = clamped;
    float angle = 0;
    if (m_isInTop) {
        angle = m_touchWorldPos.x >= player->Position().x ? 0 : 180;
    } else if (camera) {
        const Vec3 from = camera->GetTransform().Position();
        // Measured from the camera to the finger, not from the submarine, which closes in on the
        // finger while dragged and would give an unsteady angle. A finger 3 units right of the
        // camera and 3 above it gives 45 degrees.
        angle = glm::degrees(std::atan2(m_touchWorldPos.y - from.y, m_touchWorldPos.x - from.x));
    }
    LookAtAngle(angle);
    player->SetPosition(SmoothDamp(player->Position(), clamped, m_currentDrag, kDragSmoothSeconds, Time::Delta()));
}

bool PlayerMovementMarisel::LookAt(Vec3 position, bool lerp) {
    float angle = 0;
    if (!IsZero(position) && rotationZPivot) {
        const Vec3 pivot = rotationZPivot->Position();
        angle = glm::degrees(std::atan2(position.y - pivot.y, position.x - pivot.x));
    }
    return LookAtAngle(angle, lerp);
}

// Turns the Z pivot to the angle and rolls the X pivot, so that heading left does not leave the
// submarine upside down. Returns true when both are within 4 degrees, or at once when a pivot is
// missing, so that a caller waiting for the turn is not held up forever.
bool PlayerMovementMarisel::LookAtAngle(float angle, bool lerp) {
    if (!rotationZPivot || !rotationXPivot) return true;
    const Quat targetZ = FromAngle(angle);
    const Quat appliedZ =
        lerp ? Slerp(rotationZPivot->Rotation(), targetZ, Time::Delta() * targetRotationSpeed) : targetZ;
    rotationZPivot->SetRotation(appliedZ);
    const bool alignedZ = AngleBetween(appliedZ, targetZ) < kAlignedDegrees;

    const float normalised = DeltaAngle(0, angle);
    // Beyond a quarter turn the body is rolled by 180 degrees: an angle of 270 normalises to -90
    // and stays upright, while 135 is rolled over.
    const float roll = std::abs(normalised) <= 90 ? m_startXRotationCorrection : m_startXRotationCorrection + 180;
    const Quat targetX = AngleAxis(roll, Vec3(1, 0, 0));
    const Quat appliedX =
        lerp ? Slerp(rotationXPivot->LocalRotation(), targetX, Time::Delta() * targetRotationSpeed * kXPivotRateFactor)
             : targetX;
    rotationXPivot->SetLocalRotation(appliedX);
    return alignedZ && AngleBetween(appliedX, targetX) < kAlignedDegrees;
}

void PlayerMovementMarisel::OnDragStarted() {
    if (m_SMMotorSound) m_SMMotorSound->SetTargetPitch(targetDragPitch);
}

void PlayerMovementMarisel::OnTopScreenEnteredCallback() {
    const auto animation = Manager::PlayerControllerMarisel::Animation();
    if (animation && animation->TopWave) animation->TopWave->ShowWave(true);
}

void PlayerMovementMarisel::OnTopScreenExitCallback() {
    const auto animation = Manager::PlayerControllerMarisel::Animation();
    if (animation && animation->TopWave) animation->TopWave->ShowWave(false);
}

void PlayerMovementMarisel::SetHexleyMoving(bool moving) {
    QY::Trace("Player", "Set Hexley Moving: {}", moving);
    m_deltaSpeedMoving = moving;
    const auto animation = Manager::PlayerControllerMarisel::Animation();
    const Vec3 motor = motorTargetVolumePitchAndFadeStep;
    if (moving) {
        if (animation) animation->SetHexleyWalkLoopAnimation();
        // Cancels a pending stop; otherwise Update could end the loop while its volume is still
        // low.
        m_stoppingSound = false;
        if (m_SMMotorSound) {
            // A hum that was gliding out comes back up rather than staying silent.
            m_SMMotorSound->SetTargetValues(motor.x, motor.y, motor.z);
        } else if (QY::SoundManager::Settings()) {
            m_SMMotorSound = QY::SoundManager::PlayLoopSound(motorSound, 0, 1, kMotorStartSmoothing, true, true);
            if (m_SMMotorSound) m_SMMotorSound->SetTargetValues(motor.x, motor.y, motor.z);
        }
        return;
    }
    if (animation) animation->SetHexleyIdleLoopAnimation();
    if (m_SMMotorSound) {
        // The loop is kept while it fades, so that a new start in that time can reuse it; Update
        // drops it once it is quiet.
        m_stoppingSound = true;
        m_SMMotorSound->SetTargetVolume(0);
    }
}

}  // namespace WX
