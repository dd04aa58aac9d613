#pragma once

#include "framework/modular/game_event.h"
#include "framework/modular/list_variables.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace ZEPHYRO {

/// The shared variables and signals through which a mission talks to the plane, the camera and the map.
class ZephyroMapEventModulesContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroMapEventModulesContainer>& type);

    Engine::AssetRef<QY::Modular::Vector3Variable> CustomCamPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> CurrentPlayerPosition;
    Engine::AssetRef<QY::Modular::BoolVariable> CamIsFollowingPlayer;
    Engine::AssetRef<QY::Modular::FloatVariable> CamCustomTargetSize;
    Engine::AssetRef<QY::Modular::FloatVariable> PlayerSpeedMultiplier;
    Engine::AssetRef<QY::Modular::FloatVariable> CameraSmoothTime;
    Engine::AssetRef<QY::Modular::FloatVariable> CameraSmoothSizeTime;
    Engine::AssetRef<QY::Modular::BoolVariable> GoingToCustomPosition;
    Engine::AssetRef<QY::Modular::BoolVariable> PlayerInEvent;  ///< one mission at a time
    Engine::AssetRef<QY::Modular::StringVariable> CharactersMainPath;
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> CharactersArray;
    Engine::AssetRef<QY::Modular::GameEvent> PlayIdleAnimationEvent;
    Engine::AssetRef<QY::Modular::GameEvent> OnEventFinishedAnimationToPlayEvent;
    Engine::AssetRef<QY::Modular::GameEvent> OnGoodFeedbackEvent;
    SoundString GoodFeedbackSound;  ///< not played: the missions play their own
};

}  // namespace ZEPHYRO
