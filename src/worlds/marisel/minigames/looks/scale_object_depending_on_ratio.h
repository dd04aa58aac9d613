#pragma once

#include "engine/scene/behaviour.h"

/// Gives its object one of two scales, or three with the very wide screens, by the screen's shape.
class ScaleObjectDependingOnRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScaleObjectDependingOnRatio>& type);

    enum ScreenSize { kSmall = 0, kBig = 1, kVeryWide = 2 };

    /// Applies the scale of the present class of screen.
    void SetScale();
    int CurrentScreenSize() const { return m_currentScreenSize; }

    bool useThirdScaleForIphoneX = false;
    bool updateEachOnEnable = true;
    bool updateValuesInGame = false;
    float scaleInSmallRatio = 1;
    float scaleInBigRatio = 1;
    float scaleIphoneX = 1;
    float smallToMediumThreshold = 1.55f;     ///< width over height
    float mediumToIphoneXThreshold = 2.189f;  ///< width over height

private:
    void OnEnable() override;
    void Update() override;

    float m_ratio = 0;
    int m_currentScreenSize = kSmall;
    int m_lastScreenSize = -1;
    bool m_firstUpdateDone = false;
};
