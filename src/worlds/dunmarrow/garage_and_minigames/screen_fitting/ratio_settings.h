#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/scale_object_in_screen_space.h"

// Components that each choose one measure of their scene by the screen's shape.

/// Gives the camera on its object a size and a place for a phone or a tablet, and then lays out again what depends on
/// them. It does so in its first four frames.
class SetCameraSizeAndPositionDependingOnDevicePhysicalSize : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetCameraSizeAndPositionDependingOnDevicePhysicalSize>& type);

    void PlaceAndScaleScreenDependingGraphics();
    // For these two, only 16:9 and wider is a phone.
    float GetCamOrtographicSize() const;
    Engine::Vec3 GetCamWorldPosition() const;

    float smartphoneSize = 1;
    Engine::Vec3 smartphonePosition{0};
    float tabletSize = 1;
    Engine::Vec3 tabletPosition{0};
    std::vector<Engine::Ref<DM::ScreenSpacePlacer>> placers;
    std::vector<Engine::Ref<ScaleObjectInScreenSpace>> scalers;

private:
    void Update() override;

    int numberOfUpdates = 0;
};

namespace DM {

/// Scales its object once and removes itself.
class SetScaleAccordingToScreenRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetScaleAccordingToScreenRatio>& type);

    float defaultCarMultiplier = 1.25f;  ///< while the child drives the hero truck, which has no tool
    Engine::Vec3 bigRatioScale{1};
    Engine::Vec3 smallRatioScale{1};

private:
    void Start() override { StartRoutine(Apply()); }
    Engine::Routine Apply();
};

/// Sizes the box collider on its object, once each time it is enabled.
class SetColliderSizeDependingOnRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetColliderSizeDependingOnRatio>& type);

    Engine::Vec2 smallRatioSize{1};
    Engine::Vec2 bigRatioSize{1};

private:
    void OnEnable() override;
    void Update() override;
};

}  // namespace DM
