#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "worlds/zephyro/flight/world/game_zephyro_state.h"

namespace Engine {
class CanvasGroup;
class Material;
class RectTransform;
}  // namespace Engine

class SceneLoadButton;

namespace ZEPHYRO {

/// The overlay of a flight map: a top bar that slides in when the plane stops, the way home, a map menu and a
/// minigames menu. Opening a menu takes the game out of flight: the camera leaves the plane and frames a spot beside
/// it, the plane may not move, and the scene's materials darken so that the menu stands out. Scene buttons and game
/// events call most of this.
class ZephyroMapUIController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroMapUIController>& type);

    void OpenTopMenu();
    void CloseTopMenu();
    void OpenTopMenuIfNotMovingPlayer();
    /// The first stop of a map comes as it opens, and the bar is already in.
    void OnPlayerStoppedMoving();
    void ShowMainMenu();
    void HideMainMenu();
    void OpenMapMenu();
    void CloseMapMenu();
    void OpenMinigamesMenu();
    void CloseMinigamesMenu();
    void ZoomOutAndLoadScene(Engine::Ref<SceneLoadButton> button);
    void ZoomOut();
    void ReturnToGameplay();
    void CloseAllMenus();
    void SetAllowMovementPlayer(bool allow);

    bool TopMenuRequestedOpen() const { return m_openTopMenu; }

    Engine::AssetRef<GameZephyroState> gameState;
    Engine::AssetRef<QY::Modular::BoolVariable> isMovingPlayer;
    Engine::AssetRef<QY::Modular::BoolVariable> allowPlayerMovement;
    Engine::AssetRef<QY::Modular::FloatVariable> cameraTargetSizeVariable;
    Engine::AssetRef<QY::Modular::FloatVariable> cameraSizeSmoothTimeVariable;
    Engine::AssetRef<QY::Modular::FloatVariable> cameraPositionSmoothTimeVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> cameraIsFollowingPlayerVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsInEvent;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsInEventZone;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsGoingForward;
    Engine::AssetRef<QY::Modular::Vector3Variable> cameraTargetPositionVariable;
    Engine::AssetRef<QY::Modular::Vector3Variable> cameraCurrentPositionVariable;
    Engine::AssetRef<QY::Modular::GameEvent> onMenuOpened;
    Engine::AssetRef<QY::Modular::GameEvent> onMenuClosed;
    bool isDirectToMinigamesMenu = false;
    float timeToShowAndHideTopMenu = 0.75f;  ///< seconds
    float tweenTime = 0.5f;
    float cameraTargetSizeValue = 12;
    float cameraSizeSmoothTimeValue = 0.45f;
    float cameraPositionSmoothTimeValue = 0.45f;
    Engine::Vec2 cameraSumTargetPosition{3, -4};
    float returnToGameplayTweenDelay = 0.5f;
    Engine::Ref<Engine::CanvasGroup> topMenu;
    Engine::Ref<Engine::CanvasGroup> mainMenuGroup;
    Engine::Ref<Engine::CanvasGroup> fakeMenuGroup;
    Engine::Ref<Engine::CanvasGroup> minigamesMenu;
    Engine::Ref<Engine::CanvasGroup> minigamesMenuBackground;
    Engine::Ref<Engine::SceneObject> mapMenuParent;
    Engine::Ref<Engine::CanvasGroup> mapMenuBack;
    Engine::Ref<Engine::CanvasGroup> mapMenuFront;
    Engine::Ref<Engine::CanvasGroup> goHomeGroup;
    Engine::Ref<Engine::Transform> paintshopPivot;
    std::vector<Engine::AssetRef<Engine::Material>> tintedMaterials;
    Engine::AssetRef<Engine::Material> metaballsMaterial;
    std::vector<Engine::AssetRef<Engine::Material>> skeletonMaterials;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenMenuShared();
    void CloseMenuShared();
    void TweenMaterials(bool toBlack);
    void BlockAllCanvasGroups();
    void SetInteractableAllCanvasGroups();
    void ResetCamSizeSmoothTime();
    void SetGroupsInteractable(bool interactable);
    void RestoreMaterials();

    Engine::Ref<Engine::RectTransform> m_minigamesRT;
    Engine::Ref<Engine::RectTransform> m_mapRT;
    Engine::Ref<Engine::RectTransform> m_topMenuRT;
    Engine::Color m_metaballsStartColor;
    float m_cameraTargetSizeWhenOpeningMenu = 6;
    bool m_openTopMenu = false;
    float m_topMenuTimer = 0;
    bool m_lastOpenTopMenu = true;
    float m_anchoredTopMenuYPos = 0;
    Engine::Ease m_closeTopMenuEase = Engine::Ease::OutQuad;
    float m_closeTopMenuTweenTime = 1;
    bool m_firstStoppedMoving = true;
};

}  // namespace ZEPHYRO
