#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/singleton.h"
#include "framework/modular/variables.h"
#include "worlds/zephyro/flight/world/game_zephyro_state.h"

class BackgroundParallaxV2;

namespace ZEPHYRO {

class CameraControllerMapZephyro;
class ZephyroMainEventsController;
class ZephyroSetCloudsColors;

/// Brings a flight map up: waits for the world, writes the map's code in the game state, sets the plane and the
/// camera on the start point, starts the parallax and lifts the loading screen. Through it the map's parts reach the
/// camera, the cloud groups and the sky, space and ground colours.
class MapZephyroController : public Singleton<MapZephyroController> {
public:
    using Done = std::function<void()>;

    static void Describe(Engine::Type<MapZephyroController>& type);

    void PlacePlayerToStartPosition();
    void InitParallaxForPaintshop();

    /// The missions' controller among the map's own children, when it has one there.
    Engine::Ref<ZephyroMainEventsController> mapEventsController() const { return m_mapEventsController; }
    const std::vector<Engine::Ref<ZephyroSetCloudsColors>>& cloudControllers() const { return m_cloudControllers; }
    void SetCloudControllers(std::vector<Engine::Ref<ZephyroSetCloudsColors>> groups) {
        m_cloudControllers = std::move(groups);
    }

    // The map's mood. Each colour goes from where it is to the target, and the callbacks run when the whole change
    // completes or is cut off.
    void TweenSkyColors(Engine::Color color, float tweenTime, Done onComplete = {}, Done onKilled = {});
    void TweenSkyColors(Engine::Color top, Engine::Color middle, Engine::Color bottom, float tweenTime,
                        Done onComplete = {}, Done onKilled = {});
    void TweenSpaceColors(Engine::Color top, Engine::Color middle, float tweenTime, Done onComplete = {},
                          Done onKilled = {});
    void TweenGroundColors(Engine::Color color, float tweenTime, Done onComplete = {}, Done onKilled = {});
    void TweenGroundColors(Engine::Color top, Engine::Color bottom, float tweenTime, Done onComplete = {},
                           Done onKilled = {});
    void TweenSkyColorsToDefault(float tweenTime, Done onComplete = {}, Done onKilled = {});
    void TweenSpaceColorsToDefault(float tweenTime, Done onComplete = {}, Done onKilled = {});
    void TweenGroundColorsToDefault(float tweenTime, Done onComplete = {}, Done onKilled = {});
    void ResetSkyColorsToDefault();
    void ResetGroundColorsToDefault();
    void TweenForegroundCloudsToAlphaZero();
    void TweenForegroundCloudsToDefault();

    bool GroundColorsEqualsInitial() const { return m_groundColorsEqualsInitial; }

    Engine::AssetRef<QY::Modular::StringVariable> mapCode;
    bool isTutorialMap = false;
    Engine::AssetRef<GameZephyroState> gameState;
    Engine::Ref<CameraControllerMapZephyro> cameraController;
    Engine::Ref<Engine::Transform> playerStartPosition;
    Engine::Ref<BackgroundParallaxV2> parallax;
    Engine::AssetRef<QY::Modular::BoolVariable> camUpdating;
    Engine::AssetRef<QY::Modular::ColorVariable> skyTopColor;
    Engine::AssetRef<QY::Modular::ColorVariable> skyCenterColor;
    Engine::AssetRef<QY::Modular::ColorVariable> skyBottomColor;
    Engine::AssetRef<QY::Modular::ColorVariable> topGroundColor;
    Engine::AssetRef<QY::Modular::ColorVariable> bottomGroundColor;
    Engine::AssetRef<QY::Modular::ColorVariable> spaceCenterColor;
    Engine::AssetRef<QY::Modular::ColorVariable> spaceTopColor;
    Engine::AssetRef<QY::Modular::StringVariable> analyticsMapId;

private:
    using ColorVariable = Engine::AssetRef<QY::Modular::ColorVariable>;
    struct ColorTarget {
        const ColorVariable* variable;
        Engine::Color color;
    };

    void Start() override;
    void OnDestroy() override;

    Engine::Routine StartSequence();
    Engine::Routine InitParallaxAfterTwoFrames();
    Engine::Tween TweenColor(const ColorVariable& variable, Engine::Color target, float tweenTime);
    Engine::Sequence NewColorSequence(std::initializer_list<ColorTarget> targets, float tweenTime, Done onComplete,
                                      Done onKilled);

    Engine::Ref<ZephyroMainEventsController> m_mapEventsController;
    std::vector<Engine::Ref<ZephyroSetCloudsColors>> m_cloudControllers;
    Engine::Sequence m_skySequence;
    Engine::Sequence m_spaceSequence;
    Engine::Sequence m_groundSequence;
    bool m_groundColorsEqualsInitial = true;
};

}  // namespace ZEPHYRO
