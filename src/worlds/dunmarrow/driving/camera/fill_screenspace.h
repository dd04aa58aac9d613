#pragma once

#include "engine/scene/behaviour.h"
#include "framework/input/screen_info.h"

namespace DM {

/// Fits a backdrop, a sprite or a UI rectangle, to the view: once each time it is enabled.
class FillScreenspace : public Engine::Behaviour {
public:
    using BoundPosition = QY::Functions::ScreenInfo::BoundPosition;

    static void Describe(Engine::Type<FillScreenspace>& type);

    void FillScreenRect();
    /// Goes to those percentages of the view. Filling only one way keeps the sprite's proportions.
    void FillScreenTrans(BoundPosition boundsPivot, const Engine::Bounds& bounds, float xPos, float yPos,
                         bool fillWidth, bool fillHeight, bool recalculateBounds);
    /// Here the axis that is not filled keeps its scale.
    void FillScreenTrans(bool recenter, bool fillWidth, bool fillHeight);

    bool fillScreenAtStart = true;
    bool scaleWidth = true;
    bool scaleHeight = true;
    bool useDifferentsDependingOnRatio = false;  ///< the next two hold on a tablet
    bool scaleWidthSmallRatio = true;
    bool scaleHeightSmallRatio = true;
    BoundPosition pivot = BoundPosition::center;
    float xPosInPorcentage = 0;
    float yPosInPorcentage = 0;

private:
    void Update() override;
    /// The scales at which the sprite is as wide, and as high, as the view.
    std::optional<Engine::Vec2> FillingScale() const;
};

}  // namespace DM
