#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

/// Scales its object so that its picture spans a percentage of the view. With one of `scaleX` and `scaleY` the picture
/// keeps its proportions; with both it is stretched. It switches itself off once fitted, unless `updateValuesInGame`.
class ScaleObjectInScreenSpace : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScaleObjectInScreenSpace>& type);

    /// Scales now, enabled or not. False when there is no camera, or nothing to measure.
    bool UpdateScale();
    // For every shape of screen.
    void SetXProportion(float value) { xProportion = smallRatioXProportion = value; }
    void SetYProportion(float value) { yProportion = smallRatioYProportion = value; }
    // Those for this screen's shape.
    float GetXProportion() const { return useSmallRatioProportion ? smallRatioXProportion : xProportion; }
    float GetYProportion() const { return useSmallRatioProportion ? smallRatioYProportion : yProportion; }

    bool isMeshRenderer = false;  ///< a mesh is measured at its present scale
    bool updateValuesInGame = false;
    bool scaleX = false;
    bool scaleY = false;
    float xProportion = 50;
    float yProportion = 50;
    float smallRatioXProportion = 50;
    float smallRatioYProportion = 50;
    bool useRandomRange = false;
    float plusMinusRange = 5;                  ///< percent
    bool useIphoneXSpecialMultiplier = false;  ///< on screens of 2:1 and wider
    float iphoneXScaleMultiplier = 1;
    bool useSpecialScaleMultiplier = false;  ///< distorts the fitted axis, and is logged as a mistake
    float specialScaleMultiplier = 1;
    bool useCustomSpriteRenderer = false;
    Engine::Ref<Engine::SpriteRenderer> customRenderer;
    bool firstUpdateDone = false;

private:
    /// All that the scale depends on.
    struct Request {
        bool scaleX = false;
        bool scaleY = false;
        Engine::Vec2 proportions{0};
        float cameraSize = 0;

        bool operator==(const Request&) const = default;
    };

    void OnEnable() override;
    void Update() override;

    void FollowChanges();
    /// Zero when there is nothing to measure.
    Engine::Vec2 PictureSize() const;
    Engine::Vec2 Shares() const;
    Engine::Vec2 Multipliers() const;

    bool useSmallRatioProportion = false;
    int triedTimes = 0;
    Request m_lastRequest;
    Engine::Ref<Engine::Camera> m_cam;
};
