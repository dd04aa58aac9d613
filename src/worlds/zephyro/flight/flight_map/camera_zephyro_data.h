#pragma once

#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

/// The map camera's shared variables. Whoever wants the camera clears `IsFollowingPlayer` and writes a target and a
/// size; whoever gives it back sets the flag again.
class CameraZephyroData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CameraZephyroData>& type);

    Engine::AssetRef<QY::Modular::BoolVariable> Update;  ///< the camera moves and resizes only while true
    Engine::AssetRef<QY::Modular::Vector3Variable> CustomTargetPosition;
    Engine::AssetRef<QY::Modular::BoolVariable> IsFollowingPlayer;
    Engine::AssetRef<QY::Modular::FloatVariable> SmoothMovementTime;  ///< seconds
    Engine::AssetRef<QY::Modular::FloatVariable> SmoothSizeTime;
    Engine::AssetRef<QY::Modular::FloatVariable> TargetSize;
    Engine::AssetRef<QY::Modular::FloatVariable> IpadRatioExtraSize;  ///< for screens narrower than 1.55
    Engine::AssetRef<QY::Modular::FloatVariable> BalloonExtraSize;
    Engine::AssetRef<QY::Modular::FloatVariable> CurrentExtraSizeFollowingPlayer;
    Engine::AssetRef<QY::Modular::BoolVariable> MoveOnFixedUpdate;
    /// x seconds, y strength, z jolts and randomness.
    Engine::AssetRef<QY::Modular::Vector4Variable> ShakeOnceParams;
    /// x seconds between new offsets, y smoothing seconds, z radius.
    Engine::AssetRef<QY::Modular::Vector3Variable> SteadicamParams;
    Engine::AssetRef<QY::Modular::FloatVariable> CurrentSize;
    Engine::AssetRef<QY::Modular::Vector3Variable> CurrentWorldPosition;
    Engine::AssetRef<QY::Modular::GameEvent> PlaySteadicam;
    Engine::AssetRef<QY::Modular::GameEvent> StopSteadicam;
    Engine::AssetRef<QY::Modular::GameEvent> ShakeOnce;
};

}  // namespace ZEPHYRO
