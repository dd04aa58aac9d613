#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "worlds/sirenford/map_events/ingame_animation.h"
#include "worlds/sirenford/map_events/rock_event.h"

namespace Sirenford {

/// Brings a rescue tool from its place to its working place on the truck, once the truck is there.
class ToolStartGameEventAnimationSirenford : public IngameAnimation {
public:
    static void Describe(Engine::Type<ToolStartGameEventAnimationSirenford>& type);

    void EquipToolToPlayer();
    void DoToolSequence(Engine::Ref<SirenfordToolController> tool, Engine::Vec3 position);

    float playerArrivalTime = 1.5f;  ///< seconds
    float arrivalToolTime = 1.2f;
    float equipToolTime = 0.8f;
    Engine::AssetRef<QY::Modular::Vector3Variable> inToolPosition;
    float outToolAngle = 0;  ///< degrees
    Engine::Ref<Engine::VirtualCamera> animationCam;
    Engine::Ref<SirenfordToolController> tool;

protected:
    Engine::Task<> PlayInternalAsync() override;
};

/// The same, after Hexley has become Voltrax.
class VoltraxStartGameEventAnimationSirenford : public ToolStartGameEventAnimationSirenford {
public:
    static void Describe(Engine::Type<VoltraxStartGameEventAnimationSirenford>& type);

    void VoltraxDisguise();

    float waitBeforeEquip = 0.5f;  ///< seconds
    /// Hexley on the truck; the scene's when not given.
    Engine::Ref<GameEventHexley> m_hexley;

protected:
    Engine::Task<> PlayInternalAsync() override;
};

/// Puts the truck's tool back where it was before the event.
class ToolEndGameEventAnimationSirenford : public IngameAnimation {
public:
    static void Describe(Engine::Type<ToolEndGameEventAnimationSirenford>& type);

    float unequipToolTime = 0.8f;  ///< seconds
    float putToolAwayTime = 1.2f;
    Engine::AssetRef<QY::Modular::TransformRefVariable> playerRef;
    Engine::AssetRef<QY::Modular::Vector3Variable> inToolPosition;
    bool disableTool = false;

protected:
    Engine::Task<> PlayInternalAsync() override;

private:
    Engine::Ref<SirenfordToolController> m_tool;
    Engine::Ref<Engine::Transform> m_player;
};

/// The end of a map: the screen dims and things float up for a while.
class GameOverScreenSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameOverScreenSirenford>& type);

    void GameOver();
    void SetModeVoid() { doAction.clear(); }

    Engine::AssetRef<Engine::Template> floatingPrefab;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Transform> minSpawnTransform;
    Engine::Ref<Engine::Transform> maxSpawnTransform;
    float delayBetweenSprites = 0.4f;  ///< seconds
    float gameoverDuration = 5;        ///< seconds
    float backgroundFadeAlpha = 0.75f;
    float backgroundFadeDuration = 0.8f;  ///< seconds

private:
    void Update() override;
    void Spawn();

    std::vector<std::function<void()>> doAction;
    float m_elapsedTime = 0;
};

}  // namespace Sirenford
