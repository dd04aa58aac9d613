#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class Collider;
}

namespace DM {

class Rollcleaner;
class ShowerController;
class WheelJointCarMovement;

/// The car wash: one dirty vehicle after another drives in, is soaped with the roller, rinsed, and drives off.
/// It sits on the root of the hierarchy that holds both tools.
///
/// A vehicle's index counts the player's vehicles first, and then the friends.
class ZevivoduvSceneController : public Engine::Behaviour {
public:
    enum class LavomaticState { dirtyCar, replacingTools, placingShower, showering, cleaned, endScene, waitEnd };

    struct CustomPnjScaleInfo {
        static void Describe(Engine::Type<CustomPnjScaleInfo>& type);

        std::string name;  ///< a part of the friend's name
        Engine::Vec3 scale{1};
    };

    static void Describe(Engine::Type<ZevivoduvSceneController>& type);

    /// Whether the tools may answer a finger. They rest while the loading screen shows.
    static bool IsOpen();
    /// False for a world point in the corner of the back button.
    static bool AllowInteraction(Engine::Vec3 touchPos);
    /// Any vehicle but `current`. A child who drove here from the city meets no player's vehicle but her own.
    static int DrawCarIndex(int current);

    /// Chooses the next vehicle and brings it in.
    void PlaceProperCarAsync();
    void OnCarInstantiated(Engine::Ref<WheelJointCarMovement> carScript);

    LavomaticState lavomatic = LavomaticState::dirtyCar;
    Engine::Ref<Engine::Transform> carPosition;         ///< the washing spot, at the height of a vehicle's origin
    Engine::Ref<Engine::Transform> outsideCarPosition;  ///< to its left; without it vehicles appear on the spot
    /// By vehicle index. Each has the children "Dirt", "Stars" and "End".
    std::vector<Engine::Ref<Engine::Collider>> carColliders;
    std::vector<CustomPnjScaleInfo> pnjScaleInfo;
    Engine::Ref<Engine::Transform> specialToolPos;  ///< its local position is the bucket's during the wash

    Engine::Ref<ShowerController> shower;
    Engine::Ref<Rollcleaner> rollCleaner;
    Engine::Ref<Engine::Transform> rollCleanerStart;
    Engine::Ref<Engine::Transform> rollCleanerLimit;  ///< the rubbing ends here; each vehicle brings its own
    float checkRollerDistanceFromLimit = 0.4f;

    // Units a second.
    float rollCleanerTakeinSpeed = 3;
    float rollCleanerTakeoutSpeed = 5;
    float showerStartPlacingSpeed = 3;
    float showerLeavingPlacingSpeed = 4;

    SoundString rollerActiveSound;
    SoundString rollerOnCarSound;
    SoundString bubblesOnScreenSound;
    SoundString showerSound;
    SoundString onFinishedSound;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void SetUp();
    Engine::Collider& WashShape() const { return *carColliders.at(m_currentCarIndex); }

    void HideTowingGear();
    void KeepShowerOffCar();
    void DriveIn();
    void FitWashShape();
    void HideShower();
    void PoseBucket();

    void Soap();
    void BringRollerIn();
    void SwapTools();
    void Rinse();
    void SendCarOff();
    void ReleaseCar();
    void PutCarAway();

    Engine::Ref<WheelJointCarMovement> m_car;  ///< empty between two vehicles
    int m_currentCarIndex = -1;
    std::vector<Engine::Ref<WheelJointCarMovement>> m_loadedCars;  ///< those washed before, by index

    std::optional<Engine::Vec2> showerStartPosition;
    Engine::Vec2 showerOutsideScreenPos{0};
    std::optional<Engine::Vec2> m_showerHeadStart;
    bool showerOutsideScreen = false;
    bool rollerOutsideScreen = true;
};

}  // namespace DM
