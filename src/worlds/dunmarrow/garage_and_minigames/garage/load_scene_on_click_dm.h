#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"
#include "worlds/dunmarrow/driving/world/constants.h"

namespace Engine {
class Button;
class Collider;
class Renderer;
}  // namespace Engine

namespace DM {

class BeepScale;
class FollowCameraDM;

/// A house on the road. A tap notes where the vehicle will come back, and opens the house's scene.
class LoadSceneOnClickDM : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<LoadSceneOnClickDM>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    void OnPlayButtonUIClicked();
    /// Whether fingers drive the player's vehicle: not while one presses the house.
    void AllowCarMovement(bool allowed);
    void AllowCarMovementTrue() { AllowCarMovement(true); }

    Engine::Ref<Engine::Collider> col2D;       ///< found when not set
    Engine::Ref<Engine::Button> playButtonUI;  ///< opens the house in place of the collider
    bool useTransformToAssignComebackHexleyPos = true;
    Engine::Ref<Engine::Transform> HexleyComebackPos;  ///< only its x counts
    Engine::Vec2 hexleyComebackAbsoultePos{0};         ///< with neither, the vehicle comes back where it is
    Constants::Scenes::ScenesNames sceneNameToLoad = Constants::Scenes::ScenesNames::ScenesManager;
    bool goesToMinigame = true;
    bool resetMaterialColor = false;
    Engine::Ref<Engine::Renderer> skeletonRenderer;
    std::string cloudScreenToLoadName = Constants::Cloud::kScreenRoad;
    ScreenTypeDunmarrow cloudScreenToLoadType = ScreenTypeDunmarrow::Game;
    bool setPopupScreen = false;
    std::string popupScreenName = "secondMenu";
    Engine::Ref<BeepScale> beepScale;
    float scaleTime = 0.2f;  ///< seconds each way of the tap's bounce
    float multiplyTargetScale = 1.3f;
    SoundString loadSceneSound;

private:
    void Start() override;
    void OnDestroy() override;

    bool IsBlocked() const;
    bool IsUnderFinger() const;
    void CancelPress();
    void Accept();
    void Bounce();
    void OpenScene();
    /// False when it names no place.
    bool StoreComebackPosition(const FollowCameraDM& camera) const;

    bool firstClick = true;
    bool m_pressed = false;
};

}  // namespace DM
