#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Camera;
}

namespace DM {

class EndGameAnimationController;
class WheelJointCarMovement;

/// On the main camera: follows the player's vehicle, looking ahead and widening with its speed, and frames the work
/// sites and the end of the road. The road's objects find the vehicle through its `target`.
class FollowCameraDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowCameraDM>& type);

    /// The one on the main camera, if it has one.
    static Engine::Ref<FollowCameraDM> Main();

    /// Starts to follow that vehicle. At rest the camera keeps the size that a `ChangeCameraSizeOnRatioDM` beside it
    /// gives; without one, the scene's camera size is taken to be for a 4:3 screen, and every other screen gets the
    /// same width.
    void OnCarInitialized(Engine::Ref<Engine::Transform> trg);
    void SetCameraMenu();

    /// With `autoCarPos`, the next road starts where vehicle and camera are now.
    void LoadLevel(std::string levelName, bool autoCarPos);
    void RestartLevel();
    /// Restarts with the next of the four trucks.
    void ChangeCar();
    /// Brings out or puts away the tool at a work site.
    void ToolMode();

    void SetGroundCams(bool mainLiquidCam);
    void SetGroundColor(Engine::Color color);

    /// World units a second. Whatever takes the camera over from it, or gives it back, goes on at that speed, so the
    /// picture never jerks.
    Engine::Vec3 Velocity() const { return yVelocity; }
    void SetVelocity(Engine::Vec3 velocity) { yVelocity = velocity; }

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::Camera> mainCam;
    Engine::LayerMask CameraRaycastGroundLayer;
    Engine::Ref<Engine::SceneObject> liquidCam;
    Engine::Ref<Engine::SceneObject> camMinPos;  ///< it never goes left of this; "CamMinPos" by default

    float followTime = 0.3f;  ///< seconds, like the other times
    float inputFollowTime = 0.7f;
    /// In shares of the screen. The vehicle shows halfway between this point and the middle.
    Engine::Vec3 fixedScreenOffset{0.5f, 0.5f, 0};
    float carScreenPosAmplitude = 0.75f;  ///< how far full drive moves that point back

    float zoom = 0;           ///< the size at rest
    float zoomAmplitude = 0;  ///< added at full speed
    float zoomTime = 1;
    bool useCustomCamAmplitude = false;
    float customCamSize = 20;
    float mainMenuStartZoomBigRatio = 16;
    float mainMenuStartZoomSmallRatio = 12;
    float minigamesCitySumSize = 8;

    bool isInEnding = false;
    Engine::Ref<EndGameAnimationController> endingController;

private:
    void Wake() override;
    void Start() override;
    void FixedUpdate() override;

    /// True while it stays where the child left the road.
    bool HoldSavedPosition();
    void Follow();
    float FollowSize() const;
    float PositionRest(const Engine::ViewRest& rest) const;
    void LookAhead();
    float HeightLimit() const;
    void Frame(float size, const Engine::Transform& center);

    float startzoom = 0;
    float calculatedAmplitude = 0;
    int m_holdSteps = 0;
    // Of the easing of the position, the look ahead and the size.
    Engine::Vec3 yVelocity{0};
    float tVelocity = 0;
    float zVelocity = 0;
};

}  // namespace DM
