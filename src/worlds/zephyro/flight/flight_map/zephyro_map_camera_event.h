#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// A place of the map that frames the camera otherwise while the plane is in it: wider, to show something large, or
/// between the plane and a landmark.
class ZephyroMapCameraEvent : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroMapCameraEvent>& type);

    void SetInZone() { SetCameraParams(); }
    void SetNotInZone() { FreeCamera(); }
    void SetCameraParams();
    void FreeCamera();

    Engine::AssetRef<QY::Modular::FloatVariable> cameraOrtographicSize;
    Engine::AssetRef<QY::Modular::Vector3Variable> cameraCurrentPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> cameraEventPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> playerCurrentPosition;
    bool setCustomSize = true;
    float cameraCustomSize = 10;
    bool setCustomPosition = false;
    bool setCameraPositionBetweenPlayerAndCustomPosition = false;
    Engine::Ref<Engine::Transform> cameraCustomPositionTransform;
};
