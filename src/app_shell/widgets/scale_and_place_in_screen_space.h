#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

/// Puts its object at percentages of the main camera's view, from the bottom left, and scales it so that its picture
/// spans percentages of that view. Narrow and very wide screens can have values of their own.
class ScaleAndPlaceInScreenSpace : public Engine::Behaviour {
public:
    enum class RendererType { SpriteRenderer, SVGRendererOLD };
    enum class ScreenRatio { Small, Medium, Big };

    static void Describe(Engine::Type<ScaleAndPlaceInScreenSpace>& type);

    /// 16:9 without a main camera.
    static float GetAspectRatio();
    ScreenRatio CurrenRatio() const;

    // These two do nothing unless `place`, or `scale`, is set.
    void UpdatePosition();
    void UpdateScale() { UpdateScale(GetXScalePercent(), GetYScalePercent()); }
    void UpdateScale(float xPercent, float yPercent);
    /// What `UpdateScale` would apply: (0, 0, 1) without a camera or a picture.
    Engine::Vec3 GetScale() const { return GetScale(GetXScalePercent(), GetYScalePercent()); }
    Engine::Vec3 GetScale(float xPercent, float yPercent) const;

    // The percentages for this screen.
    float GetXPosition() const;
    float GetYPosition() const;
    float GetXScalePercent() const;
    float GetYScalePercent() const;
    // One value is for all screens.
    void SetXPosition(float value) { SetXPosition(value, value, value); }
    void SetYPosition(float value) { SetYPosition(value, value, value); }
    void SetXScalePercent(float value) { SetXScalePercent(value, value, value); }
    void SetYScalePercent(float value) { SetYScalePercent(value, value, value); }
    void SetXPosition(float value, float smallRatioValue, float bigRatioValue);
    void SetYPosition(float value, float smallRatioValue, float bigRatioValue);
    void SetXScalePercent(float value, float smallRatioValue, float bigRatioValue);
    void SetYScalePercent(float value, float smallRatioValue, float bigRatioValue);

    void CopyFrom(const ScaleAndPlaceInScreenSpace& other, bool copyGeneral, bool copyPlace, bool copyScale);

    bool autoUpdate = true;         ///< follows every change, from its first frame on
    bool updateWhenEnabled = true;  ///< without `autoUpdate`
    bool updateWhenCameraParamsChanges = true;
    float smallToMediumRatioThreshold = 1.55f;
    float mediumToBigRatioThreshold = 2;
    RendererType rendererType = RendererType::SpriteRenderer;  ///< the other is a vector renderer

    bool place = false;
    bool useCustomSmallRatioPosition = false;
    bool useCustomBigRatioPosition = false;
    float xPositionSmall = 50, yPositionSmall = 50;
    float xPositionMed = 50, yPositionMed = 50;
    float xPositionBig = 50, yPositionBig = 50;
    Engine::Event<> OnPositionUpdateComplete;

    bool scale = false;
    bool useCustomSmallRatioScale = false;
    bool useCustomBigRatioScale = false;
    bool scaleX = false;  ///< with both, the picture is stretched
    bool scaleY = true;
    float xScaleSmall = 10, yScaleSmall = 10;
    float xScaleMedium = 10, yScaleMedium = 10;
    float xScaleBig = 10, yScaleBig = 10;
    Engine::Event<> OnScaleScaleComplete;

private:
    void OnEnable() override;
    void Update() override;

    float PositionInUse(float small, float medium, float big) const;
    float ScaleInUse(float small, float medium, float big) const;
    Engine::Vec2 PictureSize() const;
    /// The screen's shape and, if they are followed, the camera's size, x and y.
    Engine::Vec4 View() const;

    std::optional<Engine::Vec2> m_lastPosition;
    std::optional<Engine::Vec2> m_lastScale;
    std::optional<Engine::Vec4> m_lastView;
};
