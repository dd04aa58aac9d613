/*
 * Eases the camera towards a target and its view towards a size, once per frame in LateUpdate. The
 * other methods only set the target, the size, the callbacks and the two arrival flags that
 * LateUpdate works from, so nothing moves at the moment of the call. Start picks the base size
 * from the screen's shape, finds the lines that bound the view, and places the rig on the player.
 * A custom target is a one-time errand with an arrival check, while a custom size stays in force
 * until it is released.
 */
#include "worlds/marisel/map/camera/camera_map_marisel.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/screen_info.h"
#include "worlds/marisel/map/camera/cinematic_widescreen_effect.h"
#include "worlds/marisel/map/camera/clamper_top_bottom_positions.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX::Manager {
namespace {

constexpr float kArrivedDistance = 1;  // world units
constexpr float kSizeArrivedMargin = 0.2f;
constexpr char kClampAddress[] = "Prefabs/Maps/camera_clamp_positions_";

}  // namespace

void CameraMapMarisel::Describe(Type<CameraMapMarisel>& type) {
    using Self = CameraMapMarisel;
    type.Field("cam", &Self::cam);
    type.Field("clampPositions", &Self::clampPositions);
    type.Field("target", &Self::target);
    type.Field("WidescreenEffect", &Self::WidescreenEffect);
    type.Field("smoothTime", &Self::smoothTime);
    type.Field("dragSmoothTime", &Self::dragSmoothTime);
    type.Field("marginsSmoothTime", &Self::marginsSmoothTime);
    type.Field("hexleyMovingIncreasedOrtographicSize", &Self::hexleyMovingIncreasedOrtographicSize);
    type.Field("ortographicSizeBigRatio", &Self::ortographicSizeBigRatio);
    type.Field("ortographicSizeSmallRatio", &Self::ortographicSizeSmallRatio);
    type.Operation("FollowPlayer", &Self::FollowPlayer);
}
ENGINE_REGISTER(CameraMapMarisel);

void CameraMapMarisel::Start() {
    Init();
    if (!cam) cam = GetComponent<Camera>();
    if (!cam) cam = GetComponentInChildren<Camera>();
    // A 4:3 screen has a ratio of about 1.33 and counts as narrow; 16:9, at about 1.78, does not.
    usingSmallRatio = QY::Functions::ScreenInfo::GetAspectRatio() < kSmallRatio;
    m_ortographicSize = usingSmallRatio ? ortographicSizeSmallRatio : ortographicSizeBigRatio;
    if (cam) cam->orthographicSize = m_ortographicSize;
    m_startingOrtographicSize = m_ortographicSize;

    if (!clampPositions) {
        for (const Ref<ClamperTopBottomPositions>& clamper : FindComponents<ClamperTopBottomPositions>()) {
            // Clampers for the player's steering are the same component, so the type decides. If
            // several are meant for the camera, the last one found is used.
            if (clamper->Type == ClamperType::Camera) clampPositions = clamper;
        }
    }
    if (clampPositions) {
        UseClamper(*clampPositions);
    } else if (const auto scene = Scenes::Active()) {
        // The prefab's address ends with the scene's name, so renaming a scene means renaming its
        // prefab's address too. Until the load finishes the two lines are null and LateUpdate
        // follows the player without limits.
        QY::AddressablesManager::LoadAssetAsync<Template>(
            kClampAddress + scene->Name(),
            {this, [this](AssetRef<Template> loaded) {
                 const auto made = Instantiate(loaded);
                 if (const auto clamper = made->GetComponent<ClamperTopBottomPositions>()) {
                     UseClamper(*clamper);
                 }
             }});
    }
    // Starts on the player at once, so the view doesn't sweep across the map in the first frames.
    // The rig keeps its own z.
    if (const auto player = PlayerControllerMarisel::Transform()) {
        const Vec3 at = player->Position();
        GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    }
    if (!target && PlayerControllerMarisel::Instance()) FollowPlayer();
}

void CameraMapMarisel::UseClamper(ClamperTopBottomPositions& clamper) {
    clampPositions = &clamper;
    // Placed at the origin so that the heights of its lines are counted from there, wherever the
    // prefab or scene object stood.
    clamper.GetTransform().SetPosition(Vec3(0));
    m_camTopPosition = clamper.topPos;
    m_camBottomPosition = clamper.bottomPos;
}

// A null target counts as already reached: the current target stays and onEnded is not called.
// Otherwise a new call replaces both the target and the pending callback of an earlier one.
void CameraMapMarisel::GoToPosition(Ref<Transform> targetPosition, Callback<> onEnded) {
    if (!targetPosition) {
        m_goodPosition = true;
        return;
    }
    target = targetPosition;
    m_goodPosition = false;
    m_onPlaceAction = std::move(onEnded);
    m_customTarget = true;
}

void CameraMapMarisel::FollowPlayer() {
    // Ends the arrival check of a custom target. The smoothing velocity is kept, so the camera
    // turns back without a jolt.
    m_customTarget = false;
    target = PlayerControllerMarisel::Transform();
}

// Without a custom size there is nothing to wait for, so the size counts as reached and onEnded is
// not called. A custom size holds until SetToStartingOrtographicSize clears it.
void CameraMapMarisel::SetOrtographicSize(bool useCustomSize, float size, float, Callback<> onEnded) {
    if (!useCustomSize) {
        m_goodSize = true;
        return;
    }
    m_customOrtographicSize = true;
    m_customSize = size;
    m_onCustomSizePlacedAction = std::move(onEnded);
    m_goodSize = false;
}

void CameraMapMarisel::SetNotInPosition() {
    m_onPlaceAction = {};
    m_goodSize = false;
    m_goodPosition = false;
}

void CameraMapMarisel::LateUpdate() {
    const float delta = Time::Delta();
    const auto movement = PlayerControllerMarisel::Movement();
    if (target) {
        Vec3 goal{target->Position().x, target->Position().y, GetTransform().Position().z};
        float smoothing = movement && movement->InDragMode() ? dragSmoothTime : smoothTime;
        const auto player = PlayerControllerMarisel::Transform();
        // The limits hold for the player only; a custom target may lie beyond them. With lines at
        // -10 and 20, a player at 25 gives a goal of 20.
        if (player && target.GetHandle() == player.GetHandle() && m_camTopPosition && m_camBottomPosition) {
            goal.y = Clamp(goal.y, m_camBottomPosition->Position().y, m_camTopPosition->Position().y);
            // At the top of the map the camera rests on the upper line even if the player is a
            // little lower, except in a drag.
            if (movement && movement->IsInTopMap() && !movement->InDragMode()) {
                goal.y = m_camTopPosition->Position().y;
                smoothing = marginsSmoothTime;
            }
        }
        GetTransform().SetPosition(SmoothDamp(GetTransform().Position(), goal, m_currentPosVelocity, smoothing, delta));
        if (m_customTarget) {
            m_goodPosition = false;
            // SmoothDamp closes in on the goal ever more slowly, so arrival is a distance and not
            // an exact match.
            if (Distance(GetTransform().Position(), goal) < kArrivedDistance) {
                m_goodPosition = true;
                if (m_goodSize && movement && movement->InPosition()) std::exchange(m_onPlaceAction, {})();
                m_customTarget = false;
            }
        }
    }
    if (!PlayerControllerMarisel::Instance() || !cam) return;
    if (m_customOrtographicSize) {
        cam->orthographicSize =
            SmoothDamp(cam->orthographicSize, m_customSize, m_currentSizeVelocity, smoothTime, delta);
        if (std::abs(cam->orthographicSize - m_customSize) < kSizeArrivedMargin) {
            m_goodSize = true;
            m_onCustomSizePlacedAction();
        }
        // A custom size switches off the widening by speed below.
        return;
    }
    float speed = 0;
    // Outside a drag the distance scales the speed. With a base size of 12, an increase of 2, a
    // speed of 0.5 and a distance of 0.5, the goal is 12.5; in a drag it is 13.
    if (movement) speed = movement->DeltaSpeed() * (movement->InDragMode() ? 1 : movement->NormalizedDistance());
    const float size = m_ortographicSize + hexleyMovingIncreasedOrtographicSize * speed;
    cam->orthographicSize = SmoothDamp(cam->orthographicSize, size, m_currentSizeVelocity, smoothTime, delta);
}

}  // namespace WX::Manager
