/*
 * Parks the current vehicle in the paint shop, follows the chosen pot with the brush and, at the
 * end, saves the disguise and drives the vehicle away. Open waits for the world data before asking
 * for the vehicle, and OnCarInstantiated finishes the set-up, so carScript is empty until then. A
 * choice lives in selectedPainter and disguiseID until EndScene copies it to DataDunmarrow.
 * DriveOff comes last and loads the road scene.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/paintshop_controller_dm.h"

#include "engine/physics/polygon_collider.h"
#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/markers.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/world_data_wait.h"
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/car_painter.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

using Car = EditorLevelInitializer::Car;
using Managers::DataDunmarrow;
using Managers::GaManagerDunmarrow;
using Shop = PaintshopControllerDM;

constexpr float kToollessShift = 5;  // percent of the screen; the others need that room for their tools
constexpr float kBucketDelay = 0.8f;
constexpr float kBucketSeconds = 1.2f;
constexpr float kTrolleyX = 9.2f;
constexpr float kTrolleyDelay = 1;
constexpr float kTrolleySeconds = 0.8f;
constexpr float kClearOfScreen = 0.1f;

}  // namespace

void Shop::Describe(Type<Shop>& type) {
    type.Order(-1);  // before the pots, which move the brush
    type.Field("disguiseID", &Shop::disguiseID);
    type.Field("brush", &Shop::brush).Required();
    type.Field("carPosition", &Shop::carPosition).Required();
    type.Field("specialToolPos", &Shop::specialToolPos);
    type.Field("carSpeed", &Shop::carSpeed);
    type.Field("bucketSounds", &Shop::bucketSounds);
    type.Operation("EndScene", &Shop::EndScene);
}
ENGINE_REGISTER(Shop);

// The brush's scale is read before the wait because PlaceBrush reparents the brush and needs that
// scale to restore it. If the world data can't be had, the routine stops here: no level is started
// and no vehicle is requested.
Routine Shop::Open() {
    painters = FindComponents<CarPainter>();
    brushStartScale = brush->LocalScale();
    if (!co_await RequireWorldData()) co_return;
    GaManagerDunmarrow::StartMinigameLevel("minigame_paintshop", true);
    DataDunmarrow::InstantiateCar({this, &Shop::OnCarInstantiated});
}

void Shop::OnCarInstantiated(Ref<WheelJointCarMovement> car) {
    carScript = car;
    // On display the vehicle must not react to the child, so lifting, touch and driving input are
    // each switched off.
    car->allowLifting = false;
    car->SetIsInteractable(false);
    car->GetComponentInChildren<MoveCarInput>()->allowCarMovement = false;
    const auto data = DataDunmarrow::Instance();
    // A pot may be chosen while the vehicle is still on its way, and that choice must survive.
    // Otherwise the saved disguise is taken over, so that leaving without a choice writes back the
    // same value.
    if (!selectedPainter) disguiseID = data->disguiseID;
    ParkCar(data->carID);
    PoseTool(data->carID);
}

void Shop::ParkCar(int carID) {
    const bool isToolless = Car(carID) == Car::Default;
    const auto placer = carPosition->GetComponent<PlaceObjectInScreenSpaceDM>();
    // The shift is added to whatever the placer holds, so 40 becomes 45, and a second call would
    // make it 50. ParkCar is meant to run once per visit.
    if (isToolless) placer->SetXPosition(placer->GetXPosition() + kToollessShift);
    // The vehicle copies carPosition's position below, so the placer has to move it first.
    placer->UpdatePosition();

    Transform& car = carScript->GetTransform();
    car.SetParent(carPosition);
    // As a child of carPosition the vehicle already inherits its scale. The toolless one adds
    // nothing to that, while the others apply it twice: at 0.8 they show at 0.8 * 0.8 = 0.64.
    car.SetLocalScale(isToolless ? Vec3(1) : carPosition->LocalScale());
    car.SetPosition(carPosition->Position());
}

// Vehicles other than these two keep their pose, as does one whose target or tool transform isn't
// set. With the constants above, the bucket is in place after 0.8 + 1.2 = 2 seconds and the
// trolley after 1.8.
void Shop::PoseTool(int carID) {
    if (Car(carID) == Car::Pelleteuse && specialToolPos) {
        Tweens::Move(carScript->toolTransform, specialToolPos->Position(), kBucketSeconds)
            .Easing(Ease::InOutSine)
            .Delay(kBucketDelay);
    } else if (Car(carID) == Car::Grue && carScript->additionalToolTransform) {
        Tweens::MoveLocalX(carScript->additionalToolTransform, kTrolleyX, kTrolleySeconds)
            .Easing(Ease::InSine)
            .Delay(kTrolleyDelay);
    }
}

void Shop::Select(CarPainter& painter) {
    selectedPainter = painter;
    disguiseID = painter.disguiseID;
    PlaceBrush(painter);
}

// A pot without a brushPosition leaves the brush where it is. The scale is set last, since a
// change of parent can alter the local scale.
void Shop::PlaceBrush(const CarPainter& painter) {
    if (const Ref<Transform> place = painter.brushPosition) {
        brush->SetParent(place);
        brush->SetPosition(place->Position());
        brush->SetRotation(place->Rotation());
    }
    brush->SetLocalScale(brushStartScale);
}

void Shop::Cheer(const SoundString& potSound) {
    QY::SoundManager::PlayRandomSound(bucketSounds);
    // A sound that is still loading counts as playing, so quick taps on several pots don't stack
    // their sounds.
    if (!selectedSound->Source && !selectedSound->IsLoading) selectedSound = potSound.Play();
    // Pots can be used before the vehicle has arrived.
    if (carScript) carScript->PlayPonctualAnimation("happy");
}

void Shop::AllowPainters(bool allow) {
    for (const Ref<CarPainter>& painter : painters) painter->SetIsInteractable(allow && !m_closing);
}

void Shop::OnEndButtonUsed(EndMinigameButton& button) {
    m_closing = true;
    AllowPainters(false);
    // The scene ends only when the button has faded, which leaves the pots locked in the meantime.
    button.FadeOut({this, [this] { EndScene(true); }});
}

// The disguise is saved whatever isFinished says; the flag only selects the event that is logged.
// Saving has to come before DriveOff, which leads out of this scene.
void Shop::EndScene(bool isFinished) {
    if (selectedPainter) GaManagerDunmarrow::LogSelectedObject("paintshop", selectedPainter->cloudName);
    GaManagerDunmarrow::EndMinigameLevel(isFinished ? LogEventCallback::Finished : LogEventCallback::Return, false);
    DataDunmarrow::Instance()->disguiseID = disguiseID;
    StartRoutine(DriveOff());
}

// Without a vehicle the road loads at once. Otherwise carSpeed must take it to the right, because
// the wait has no other way to end.
Routine Shop::DriveOff() {
    if (carScript) {
        carScript->SetAutomaticDrive(true, carSpeed);
        co_await Until([this] { return CarHasLeft(); });
    }
    Tools::Scenes::LoadRoadScene();
}

bool Shop::CarHasLeft() const {
    QY::Functions::ScreenInfo::Calculate();
    const float halfLength = carScript->GetComponentInChildren<PolygonCollider>()->WorldBounds().Size().x / 2;
    return carScript->GetTransform().Position().x >
           QY::Functions::ScreenInfo::Visible().maxX + halfLength + kClearOfScreen;
}

}  // namespace DM
