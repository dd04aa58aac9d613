#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/references.h"

/// A button of the kitchen's menus that loads the scene at its address. It pulses while it waits, and a press that
/// slides off it, or that the menu scrolls away from, is no click.
class SimmerlySceneSelector : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlySceneSelector>& type);

    void OnButtonClicked();
    void LoadScene();
    void OnClickedUpdateSprite();
    void OnReleasedUpdateSprite();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    QY::Modular::StringParam sceneAddress;
    float delayToLoadScene = 0;    ///< seconds
    float distanceToEndTouch = 2;  ///< world units that the camera may travel during a press
    Engine::Ref<Engine::SpriteRenderer> playButtonRend;
    Engine::AssetRef<Engine::Sprite> playSprite;
    Engine::AssetRef<Engine::Sprite> playSpriteClicked;
    Engine::Event<> OnLoadSceneEvent;
    bool logButtonClicked = true;
    std::string analyticsButtonName;
    bool logLevelQuit = false;
    bool logLevelComplete = false;
    std::string quitReason = "unknown";

private:
    void Start() override { StartTask(FindCameraAsync()); }
    void OnEnable() override;
    void OnDisable() override;

    Engine::Task<> FindCameraAsync();
    Engine::Task<> LoadSceneAsync();
    Engine::Vec3 CameraPosition() const;
    bool IsUnderFinger(Engine::Vec3 worldPos);

    bool m_touchedObject = false;
    float m_dist = 0;
    Engine::Vec3 m_startTouchCamPosition{0};
    Engine::Ref<Engine::Collider> m_collider2d;
    Engine::Ref<Engine::Collider> m_touchedCollider2D;
    Engine::Ref<Engine::Transform> cvcTransform;
    Engine::Tween m_tweener;
};
