#pragma once

// Components that give their own object a scale to suit the screen.

#include "engine/scene/behaviour.h"

/// One scale for screens shaped like a tablet, optionally another for long phones, and 1 for the rest.
class CanvasScalerByRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CanvasScalerByRatio>& type);

    bool updateOnUpdate = false;  ///< follows the screen's shape; otherwise it acts once
    float scaleMultiplier = 1;    ///< below the threshold
    bool useCustomChangeableRatioThreshold = false;
    float customRatioThreshold = 1.55f;
    bool scaleIphoneXRatio = false;
    float iphoneXRatio = 1;  ///< the scale from 2:1 on

private:
    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    float ScaleFor(float ratio) const;

    float m_lastRatio = 0;
};

/// `scaleMultiplier` on screens of 2:1 and longer, else 1.
class UICanvasScaleIphoneXCorrector : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UICanvasScaleIphoneXCorrector>& type);

    float scaleMultiplier = 1;

private:
    void OnEnable() override;
};

/// Goes by the screen's diagonal in inches, not by its shape.
class ScaleTransformDependingOnDevicePhysicSize : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScaleTransformDependingOnDevicePhysicSize>& type);

    float smartphoneScale = 1;
    float tabletScale = 1;

private:
    void OnEnable() override { Apply(); }
    void Start() override;
    void Apply();
};

/// For what was shrunk to make room for a banner. The app shows none, so it restores scale 1 and goes.
class EngineAdsSpecialScaler : public Engine::Behaviour {
private:
    void Start() override;
};
