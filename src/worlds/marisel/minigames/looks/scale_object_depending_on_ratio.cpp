/*
 * Sorts the screen's aspect ratio into a size class and sets the object's scale to match. Update
 * does the sorting and calls SetScale only when the class changes; after the first time it stops
 * measuring unless updateValuesInGame is set.
 */
#include "worlds/marisel/minigames/looks/scale_object_depending_on_ratio.h"

#include "framework/input/screen_info.h"

using namespace Engine;

void ScaleObjectDependingOnRatio::Describe(Type<ScaleObjectDependingOnRatio>& type) {
    using Self = ScaleObjectDependingOnRatio;
    type.Field("useThirdScaleForIphoneX", &Self::useThirdScaleForIphoneX);
    type.Field("updateEachOnEnable", &Self::updateEachOnEnable);
    type.Field("updateValuesInGame", &Self::updateValuesInGame);
    type.Field("scaleInSmallRatio", &Self::scaleInSmallRatio);
    type.Field("scaleInBigRatio", &Self::scaleInBigRatio);
    type.Field("scaleIphoneX", &Self::scaleIphoneX);
    type.Field("smallToMediumThreshold", &Self::smallToMediumThreshold);
    type.Field("mediumToIphoneXThreshold", &Self::mediumToIphoneXThreshold);
    type.Operation("SetScale", &Self::SetScale);
}
ENGINE_REGISTER(ScaleObjectDependingOnRatio);

void ScaleObjectDependingOnRatio::OnEnable() {
    if (!updateEachOnEnable) return;
    m_firstUpdateDone = false;
    // No class has the value -1, so the next Update sees a change and applies the scale again.
    m_lastScreenSize = -1;
}

void ScaleObjectDependingOnRatio::Update() {
    if (m_firstUpdateDone && !updateValuesInGame) return;
    m_ratio = QY::Functions::ScreenInfo::GetAspectRatio();
    // With the default thresholds 4:3 (1.33) is small and 16:9 (1.78) is big; a ratio equal to a
    // threshold falls in the larger class.
    m_currentScreenSize = m_ratio < smallToMediumThreshold ? kSmall : kBig;
    // Tested second so that it overrides big: 20:9 (2.22) is very wide with the flag set and stays
    // big without it.
    if (useThirdScaleForIphoneX && m_ratio >= mediumToIphoneXThreshold) m_currentScreenSize = kVeryWide;
    if (m_currentScreenSize != m_lastScreenSize) SetScale();
}

// Uses the class found by the last Update and does not measure the screen itself; before any
// Update that class is kSmall.
void ScaleObjectDependingOnRatio::SetScale() {
    const float scale = m_currentScreenSize == kSmall ? scaleInSmallRatio
                        : m_currentScreenSize == kBig ? scaleInBigRatio
                                                      : scaleIphoneX;
    GetTransform().SetLocalScale(Vec3(scale));
    m_firstUpdateDone = true;
    m_lastScreenSize = m_currentScreenSize;
}
