#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Camera;
}

namespace WX {
class CinematicWidescreenEffect;
class ClamperTopBottomPositions;
}  // namespace WX

namespace WX::Manager {

/// The map's camera rig. It follows the submarine between the map's top and bottom lines, widens its view with the
/// submarine's speed, and can be sent elsewhere, at another size, with a call when it gets there.
class CameraMapMarisel : public Singleton<CameraMapMarisel> {
public:
    static void Describe(Engine::Type<CameraMapMarisel>& type);

    /// Aspect ratios below this are narrow screens.
    static constexpr float kSmallRatio = 1.55f;

    void GoToPosition(Engine::Ref<Engine::Transform> targetPosition, Engine::Callback<> onEnded = {});
    void FollowPlayer();
    /// `time` is not used: the size eases at the camera's own pace.
    void SetOrtographicSize(bool useCustomSize, float size, float time = 0, Engine::Callback<> onEnded = {});
    void SetToStartingOrtographicSize() { m_customOrtographicSize = false; }
    void SetNotInPosition();
    bool InPosition() const { return m_goodPosition && m_goodSize; }
    bool UsingSmallRatio() const { return usingSmallRatio; }

    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<ClamperTopBottomPositions> clampPositions;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<CinematicWidescreenEffect> WidescreenEffect;  ///< the map menu hands it over

    float smoothTime = 0.5f;
    float dragSmoothTime = 1;
    float marginsSmoothTime = 1;
    float hexleyMovingIncreasedOrtographicSize = 2;
    float ortographicSizeBigRatio = 12;
    float ortographicSizeSmallRatio = 12;

private:
    void Start() override;
    void LateUpdate() override;
    void UseClamper(ClamperTopBottomPositions& clamper);

    bool usingSmallRatio = false;
    float m_ortographicSize = 12;
    float m_startingOrtographicSize = 12;
    bool m_customOrtographicSize = false;
    float m_customSize = 14;
    float m_currentSizeVelocity = 0;
    bool m_customTarget = false;
    bool m_goodSize = true;
    bool m_goodPosition = true;
    Engine::Vec3 m_currentPosVelocity{0};
    Engine::Ref<Engine::Transform> m_camTopPosition;
    Engine::Ref<Engine::Transform> m_camBottomPosition;
    Engine::Callback<> m_onPlaceAction;
    Engine::Callback<> m_onCustomSizePlacedAction;
};

}  // namespace WX::Manager
