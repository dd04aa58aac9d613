#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "worlds/zephyro/flight/flight_map/camera_zephyro_data.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace ZEPHYRO {

/// The one camera of a flight map or the paint shop. It follows a shared target toward a shared size: the plane's
/// position while `IsFollowingPlayer` is set, else `CustomTargetPosition`. It zooms in once as a map opens, widens with
/// the plane's speed, and can sway, shake once and slide cinematic bands in.
class CameraControllerMapZephyro : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraControllerMapZephyro>& type);

    void FollowPlayer();
    /// Only writes where the camera is taken to be; the next step glides from there.
    void PlaceCameraToStartPosition(Engine::Vec3 position);
    void ResetCameraOrtographicSize();
    void SetShakeOnceParams(Engine::Vec4 params);
    void ResetShakeOnceParams();
    void ShakeOnce(bool reset);
    void PlaySteadicamEffect() { isPlayingSteadicamShake = true; }
    void StopSteadicamEffect() { isPlayingSteadicamShake = false; }
    void ShowCinematicBands();
    void HideCinematicBands();

    float StartCamSize() const { return m_startCamSize; }

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> camAwakePositioner;
    Engine::AssetRef<CameraZephyroData> CameraModules;
    Engine::AssetRef<QY::Modular::Vector3Variable> playerPosition;
    Engine::AssetRef<QY::Modular::FloatVariable> playerSpeed;
    Engine::AssetRef<QY::Modular::BoolVariable> isBalloonPlayer;
    Engine::AssetRef<QY::Modular::BoolVariable> isInPrimaryEvent;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsMovingTouch;
    float mapCamTargetSize = 45;
    bool useModularMinMaxPosition = true;
    Engine::AssetRef<QY::Modular::FloatVariable> minYPos;
    Engine::AssetRef<QY::Modular::FloatVariable> maxYPos;
    float minYPosVar = 0;
    float maxYPosVar = 0;
    float camZPos = -10;
    Engine::Vec2 minMaxPlayerSpeedExtraSize{1, 5};
    float maxFollowingPlayerExtraSize = 2;
    float startExtraSize = 5;
    float startExtraSizeTweenTime = 2;  ///< seconds
    float startExtraSizeTweenDelay = 2;
    Engine::Ref<Engine::RectTransform> bandsParent;
    Engine::Ref<Engine::RectTransform> topBand;
    Engine::Ref<Engine::RectTransform> bottomBand;
    float cinematicTweenTime = 0.5f;
    Engine::Ref<Engine::Transform> shakeOnceTransform;
    bool testShakeOnce = false;
    Engine::Ref<Engine::Transform> shakeTransform;
    bool isPainthopCam = false;
    float paintshopCamMinXPos = 0;
    bool isPlayingSteadicamShake = false;

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Engine::Routine StartRoutineCR();
    bool Running() const;
    void MoveStep();
    void SizeStep();
    void SwayStep();

    Engine::AssetRef<QY::Modular::Vector3Variable> m_currentFollowingPosition;
    bool m_lastIsFollowingPlayer = true;
    bool m_lastUpdatingSteadicam = false;
    bool m_isIpadRatio = false;
    float m_timeToChangeShakTimer = 0;
    float m_currentSizeVelocity = 0;
    float m_startCamSize = 12;
    float m_startMapExtraSize = 0;
    float m_smoothSize = 0;
    Engine::Vec3 m_smoothedLocalPosition{0};
    Engine::Vec3 m_currentLocalPosVelocity{0};
    Engine::Vec3 m_targetLocalPos{0};
    Engine::Vec3 m_targetPosition{0};
    Engine::Vec3 m_currentPosVelocity{0};
    Engine::Tween m_startZoom;
};

}  // namespace ZEPHYRO
