#pragma once

// Components that keep one of two layouts as they start. The "WidthHeight" fields are the `match` that goes with each
// layout, for the canvas scaler of the topmost object.

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

/// By the screen's diagonal in inches.
class SwitchCanvasesDependingOnDevicePhysicSize : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SwitchCanvasesDependingOnDevicePhysicSize>& type);

    Engine::Ref<Engine::RectTransform> smartphoneCanvas, tabletCanvas;
    float smartphoneScalerWidthHeight = 0;
    float tabletScalerWidthHeight = 0;

private:
    void Start() override;
};

/// By the screen's shape: big is wider than 1.55.
class SwitchCanvasesDependingOnScreenRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SwitchCanvasesDependingOnScreenRatio>& type);

    Engine::Ref<Engine::CanvasScaler> canvasScaler;  ///< in place of the topmost object's
    Engine::Ref<Engine::RectTransform> bigRatioCanvas, smallRatioCanvas;
    float bigRatioScalerWidthHeight = 0;
    float smallRatioScalerWidthHeight = 0;

private:
    void Start() override;
};
