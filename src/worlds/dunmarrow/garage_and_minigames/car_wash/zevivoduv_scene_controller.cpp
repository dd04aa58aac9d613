/*
 * Washes one vehicle after another as a state machine. Once the saved data exists, a vehicle is
 * drawn and then taken from `m_loadedCars` or loaded; `OnCarInstantiated` drives it in and fits
 * the wash shape to it. `Update` then follows `lavomatic`: the roller soaps, the tools change
 * places, the shower rinses until no bubble is on show, and the car drives off and is stored
 * before the next draw. While `m_car` is null, as during loading, or the screen fades, `Update`
 * does nothing.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/zevivoduv_scene_controller.h"

#include "engine/math/random.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/transform_utility.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_controller.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace DM {
namespace {

using Managers::DataDunmarrow;
using Managers::GaManagerDunmarrow;
using Wash = ZevivoduvSceneController;

constexpr int kExcavator = 2;
// Vehicles share one numbering, player cars first. A friend's place in `pnjNames` is its index
// less 4, so index 6 loads entry 2. `carNames` must therefore hold four names, or the two ranges
// overlap or leave a gap.
constexpr int kFirstFriend = 4;
constexpr int kCarWithoutGear = 6;

constexpr Vec2 kBackButtonCorner{10, 85};  // percent of the screen
constexpr float kPlayerCoastDistance = 2.5f;
constexpr float kFriendCoastDistance = 1;
constexpr float kDrive = 0.5f;  // shares of top speed
constexpr float kHeavyDrive = 0.3f;
constexpr float kHeavyMass = 15;
constexpr float kBucketDelay = 0.8f;
constexpr float kBucketSeconds = 1.2f;
constexpr float kHeadReturnSeconds = 0.5f;
constexpr float kRollerClearOfScreen = 5;
constexpr float kCarClearOfScreen = 0.1f;

bool IsPlayerCar(int index) { return index < std::ssize(DataDunmarrow::Instance()->carNames); }

int CacheSize() {
    const auto data = DataDunmarrow::Instance();
    return static_cast<int>(data->pnjNames.size() + (data->isMinigameMap ? data->carNames.size() : 1));
}

Ref<Transform> ChildOf(const Node& parent, std::string_view name) {
    return QY::TransformUtils::GetChild(parent.GetTransform(), name, QY::TransformUtils::Comparison::IgnoreCase);
}

template <class Tool>
void FindUnlessSet(Ref<Tool>& tool, const Node& from) {
    if (!tool) tool = QY::Functions::ComponentUtility::GetComponentInAll<Tool>(from);
    if (!tool) tool = FindComponent<Tool>();
}

Vec2 PlaceOf(const Node& node) { return node.GetTransform().Position(); }

// Sets the depth to 0, and so does every `Slide`.
void Place(const Node& node, Vec2 position) { node.GetTransform().SetPosition({position, 0}); }

void Slide(const Node& node, Vec2 velocity) { Place(node, PlaceOf(node) + velocity * Time::Delta()); }

}  // namespace

void Wash::CustomPnjScaleInfo::Describe(Type<CustomPnjScaleInfo>& type) {
    type.Field("name", &CustomPnjScaleInfo::name);
    type.Field("scale", &CustomPnjScaleInfo::scale);
}

void Wash::Describe(Type<Wash>& type) {
    type.Field("lavomatic", &Wash::lavomatic);
    type.Field("carPosition", &Wash::carPosition);
    type.Field("outsideCarPosition", &Wash::outsideCarPosition);
    type.Field("carColliders", &Wash::carColliders);
    type.Field("pnjScaleInfo", &Wash::pnjScaleInfo);
    type.Field("specialToolPos", &Wash::specialToolPos);
    type.Field("shower", &Wash::shower);
    type.Field("rollCleaner", &Wash::rollCleaner);
    type.Field("rollCleanerStart", &Wash::rollCleanerStart).Required();
    type.Field("rollCleanerLimit", &Wash::rollCleanerLimit);
    type.Field("checkRollerDistanceFromLimit", &Wash::checkRollerDistanceFromLimit);
    type.Field("rollCleanerTakeinSpeed", &Wash::rollCleanerTakeinSpeed);
    type.Field("rollCleanerTakeoutSpeed", &Wash::rollCleanerTakeoutSpeed);
    type.Field("showerStartPlacingSpeed", &Wash::showerStartPlacingSpeed);
    type.Field("showerLeavingPlacingSpeed", &Wash::showerLeavingPlacingSpeed);
    type.Field("rollerActiveSound", &Wash::rollerActiveSound);
    type.Field("rollerOnCarSound", &Wash::rollerOnCarSound);
    type.Field("bubblesOnScreenSound", &Wash::bubblesOnScreenSound);
    type.Field("showerSound", &Wash::showerSound);
    type.Field("onFinishedSound", &Wash::onFinishedSound);
}
ENGINE_REGISTER(Wash);

bool Wash::IsOpen() {
    const auto scenes = QY::ScenesManager::Instance();
    // A missing scene manager counts as closed too, which also makes the shower ignore its
    // touches.
    return scenes && !scenes->IsFading();
}

bool Wash::AllowInteraction(Vec3 touchPos) {
    const Vec3 percent = ScreenInfo::GetScreenPositionInPorcentage(touchPos, true, false);
    // Only the corner itself is barred: (5, 90) is refused, while (5, 50) and (20, 90) are
    // allowed.
    return percent.x >= kBackButtonCorner.x || percent.y <= kBackButtonCorner.y;
}

void Wash::Wake() {
    FindUnlessSet(shower, *this);
    FindUnlessSet(rollCleaner, *this);
    if (!carPosition) carPosition = FindChild("CarPosition");
    if (!rollCleanerLimit) Log::Error("Please assign a rollcleaner limit");
}

void Wash::Start() {
    if (DataDunmarrow::Instance()) return SetUp();
    // The data may come up after this object, in which case setting up waits for its event.
    DataDunmarrow::OnInitializedSingleton().Add(this, &Wash::SetUp);
}

void Wash::SetUp() {
    if (!DataDunmarrow::Instance()) return Log::Error("no saveParams found for gameObject");
    ScreenInfo::Calculate();
    // `PlaceProperCarAsync` looks its index up here with `at`, so the slots have to exist before
    // the first draw.
    m_loadedCars.resize(CacheSize());
    PlaceProperCarAsync();
}

int Wash::DrawCarIndex(int current) {
    const auto data = DataDunmarrow::Instance();
    // A negative index means that no vehicle has been washed yet: the saved car comes first, or
    // the first friend if none is saved.
    if (current < 0) return data->carID < 0 ? kFirstFriend : data->carID;

    std::vector<int> candidates;
    for (int index = 0; index < CacheSize() - 1; ++index) {
        // On the minigame map, the only player car that can turn up is the chosen one.
        const bool leftInGarage = data->isMinigameMap && IsPlayerCar(index) && index != data->carID;
        if (index != current && !leftInGarage) candidates.push_back(index);
    }
    return Random::Pick(candidates);
}

void Wash::PlaceProperCarAsync() {
    // Stored before loading starts, because `OnCarInstantiated` reads it to tell which vehicle has
    // arrived.
    const int index = m_currentCarIndex = DrawCarIndex(m_currentCarIndex);
    if (const Ref<WheelJointCarMovement> cached = m_loadedCars.at(index)) {
        // Its motion was switched off at the end of its last wash.
        cached->EnableMotion(true);
        return OnCarInstantiated(cached);
    }
    const auto data = DataDunmarrow::Instance();
    const DataDunmarrow::OnCar onLoaded{this, &Wash::OnCarInstantiated};
    if (IsPlayerCar(index)) {
        DataDunmarrow::InstantiateCar(index, data->carNames, DataDunmarrow::kDrivablesFolder, onLoaded);
    } else {
        DataDunmarrow::InstantiateCar(index - kFirstFriend, data->pnjNames, DataDunmarrow::kPnjFolder, onLoaded);
    }
}

void Wash::OnCarInstantiated(Ref<WheelJointCarMovement> carScript) {
    m_car = carScript;
    // Needed only on the first visit, since a stored car keeps its parts hidden.
    if (m_currentCarIndex == kCarWithoutGear && !m_loadedCars.at(kCarWithoutGear)) HideTowingGear();
    KeepShowerOffCar();
    DriveIn();
    // Must come before `LateStart`, which is given the shape and its dirt and needs them already
    // in place on this vehicle.
    FitWashShape();
    rollCleaner->LateStart(WashShape(), ChildOf(WashShape(), "Dirt"));
    GaManagerDunmarrow::StartMinigameLevel("minigame_carwash", true);
    HideShower();
    PoseBucket();
}

void Wash::HideTowingGear() {
    for (const char* name : {"Poulie", "Rope", "Pince"}) {
        if (const Ref<Transform> part = ChildOf(*m_car, name)) part->SetActive(false);
    }
}

void Wash::KeepShowerOffCar() {
    std::vector<Ref<CircleCollider>> parts = shower->ChainsCollider();
    parts.push_back(shower->HeadCollider());
    // Without this, the head and the chain would bump against the car and its wash shape instead
    // of passing over them.
    for (const Ref<CircleCollider>& part : parts) {
        Physics::IgnoreCollision(*part, *m_car->GetMainCollider());
        Physics::IgnoreCollision(*part, WashShape());
    }
}

void Wash::DriveIn() {
    if (const auto input = m_car->GetComponentInChildren<MoveCarInput>()) input->allowCarMovement = false;
    m_car->allowLifting = false;
    m_car->SetIsInteractable(false);
    // A stored car left its last wash under automatic drive, so that is cancelled before it is
    // placed.
    m_car->SetAutomaticDrive(false, 0);
    m_car->SetInWashingMode(true);
    m_car->GetTransform().SetParent(carPosition);
    m_car->GetTransform().SetPosition((outsideCarPosition ? outsideCarPosition : carPosition)->Position());
    m_car->SetActive(true);
    // Without an outside position the car already stands at its washing place and has nothing to
    // follow.
    if (!outsideCarPosition) return;

    rollCleaner->SetIsInteractable(false);
    const float mass = m_car->carRigidbody2D->Mass();
    m_car->transformToFollow = carPosition;
    m_car->autoFollowPos = true;
    m_car->followDist = IsPlayerCar(m_currentCarIndex) ? kPlayerCoastDistance : kFriendCoastDistance;
    // Up to a mass of 15 the share is 0.5. Above that it grows with the mass: 20 gives 0.4, and 30
    // gives 0.6.
    m_car->followSpeed = mass <= kHeavyMass ? kDrive : mass * kHeavyDrive / kHeavyMass;
}

void Wash::FitWashShape() {
    Transform& car = m_car->GetTransform();
    Ref<Transform> body;
    if (IsPlayerCar(m_currentCarIndex)) {
        car.SetLocalScale(1);
    } else {
        const auto custom = std::ranges::find_if(pnjScaleInfo, [&](const CustomPnjScaleInfo& info) {
            // Matches part of the object's name, and the first entry that fits wins, so a longer
            // name must be listed before a shorter one that it contains.
            return car.Name().find(info.name) != std::string::npos;
        });
        if (custom != pnjScaleInfo.end()) car.SetLocalScale(custom->scale);
        if (const auto load = car.GetComponentInChildren<DynamicGroundMesh>()) load->SetEnabled(false);
        body = ChildOf(car, "Body");
    }

    Transform& shape = WashShape().GetTransform();
    shape.SetParent(car, Keep::Local);
    // The body's local place and scale are copied, so the shape lines up with it when both hang
    // directly from the car. Without a body it sits at the car's origin.
    shape.SetLocalPosition(body ? body->LocalPosition() : Vec3(0));
    shape.SetLocalScale(body ? body->LocalScale() : Vec3(1));
    // Still lit if this shape has been washed before; `Rinse` shows them again.
    if (const Ref<Transform> stars = ChildOf(shape, "Stars")) stars->SetActive(false);
    shape.SetActive(true);
    // The limit belongs to the shape, so it replaces the previous one for each vehicle. `Soap`
    // reads it without a check, so every shape needs an "End" child.
    rollCleanerLimit = ChildOf(shape, "End");
}

void Wash::HideShower() {
    // Measured for the first vehicle only. Later the shower is already out of sight, and measuring
    // again would make that its working place.
    if (!showerStartPosition) {
        showerStartPosition = PlaceOf(*shower);
        const float headHeight = shower->showerMover->GetComponentInChildren<SpriteRenderer>()->WorldBounds().Size().y;
        // High enough for the whole chain and head: a screen top of 5, a reach of 3 and a head of
        // 1 give 9.
        showerOutsideScreenPos = {showerStartPosition->x,
                                  ScreenInfo::Visible().maxY + shower->maxDistance + headHeight};
    }
    Place(*shower, showerOutsideScreenPos);
    showerOutsideScreen = true;
    shower->canUseTool = false;
}

void Wash::PoseBucket() {
    if (m_currentCarIndex != kExcavator || !specialToolPos) return;
    QY::Tween::Launch(Tweens::MoveLocal(m_car->toolTransform, specialToolPos->LocalPosition(), kBucketSeconds)
                          .Easing(Ease::InOutSine)
                          .Delay(kBucketDelay));
}

void Wash::Update() {
    if (!m_car || !IsOpen()) return;
    switch (lavomatic) {
        case LavomaticState::dirtyCar:
            return Soap();
        case LavomaticState::replacingTools:
            return SwapTools();
        case LavomaticState::placingShower:
            return;
        case LavomaticState::showering:
            return Rinse();
        case LavomaticState::cleaned:
            return SendCarOff();
        case LavomaticState::endScene:
            GaManagerDunmarrow::EndMinigameLevel(LogEventCallback::Finished, false);
            m_car->EnableMotion(false);
            lavomatic = LavomaticState::waitEnd;
            return;
        case LavomaticState::waitEnd:
            // Has to come first: it stores the car under the current index, which the next draw
            // overwrites.
            PutCarAway();
            return PlaceProperCarAsync();
    }
}

void Wash::Soap() {
    // Read after `HideShower` has moved the shower out of sight, so this is where `SendCarOff`
    // sends the head once the shower is up there again.
    if (!m_showerHeadStart) m_showerHeadStart = PlaceOf(*shower->showerMover);
    // The car comes in from the left; until it gets to its place, nothing else happens.
    if (PlaceOf(*m_car).x < PlaceOf(*carPosition).x) return;

    m_car->EnableMotion(false);
    // The bubbles get world positions and do not follow the car, so they are spread only when it
    // has stopped.
    if (!rollCleaner->IsBubblesPositionSet()) rollCleaner->GenerateNewRandomPositionForBubbles();
    if (rollerOutsideScreen) BringRollerIn();
    // The roller works leftwards. With the limit at -3 and a distance of 0.5, soaping ends once it
    // reaches -2.5.
    if (PlaceOf(*rollCleaner).x > PlaceOf(*rollCleanerLimit).x + checkRollerDistanceFromLimit) return;

    rollCleaner->canUseTool = false;
    rollCleaner->DisplayDirt(false);
    shower->canUseTool = false;
    lavomatic = LavomaticState::replacingTools;
}

void Wash::BringRollerIn() {
    if (PlaceOf(*rollCleaner).x > PlaceOf(*rollCleanerStart).x)
        return Slide(*rollCleaner, {-rollCleanerTakeinSpeed, 0});
    rollCleaner->SetIsInteractable(true);
    // The last slide may overshoot, so the roller is set exactly on its start before the hint
    // begins.
    rollCleaner->GetTransform().SetPosition(rollCleanerStart->Position());
    rollerOutsideScreen = false;
    rollCleaner->Animate();
}

void Wash::SwapTools() {
    // With the screen's edge at 9 and a half-width of 1, the line is at 15.
    const float exitLine =
        ScreenInfo::Visible().maxX + rollCleaner->rollCollider->WorldBounds().extents.x + kRollerClearOfScreen;
    rollerOutsideScreen = PlaceOf(*rollCleaner).x >= exitLine;
    if (!rollerOutsideScreen) Slide(*rollCleaner, {rollCleanerTakeoutSpeed, 0});

    // Tested before moving, so a shower that has slid past its working height is set back exactly
    // on it.
    if (PlaceOf(*shower).y <= showerStartPosition->y) {
        Place(*shower, *showerStartPosition);
        showerOutsideScreen = false;
    } else if (PlaceOf(*rollCleaner).x > exitLine / 3) {
        Slide(*shower, {0, -showerStartPlacingSpeed});
    }
    // Either tool may finish first; rinsing waits for both.
    if (showerOutsideScreen || !rollerOutsideScreen) return;

    shower->canUseTool = true;
    shower->ScaleHead(true);
    lavomatic = LavomaticState::showering;
}

void Wash::Rinse() {
    // While the shower has no finger, it claims one from anywhere on the screen, so the player
    // need not touch the head.
    if (!Interfaces::VBTouchInfo::GetCurrentTouchInfo(*shower)) {
        Interfaces::VBTouchInfo::AssignTouchAccordingToDistance(*shower, WashTool::kWholeScreen);
    }
    if (!rollCleaner->visibleBubbles.empty()) return;

    shower->canUseTool = false;
    if (const Ref<Transform> stars = ChildOf(WashShape(), "Stars")) {
        stars->SetActive(true);
    } else {
        QY::Trace("Player", "no stars to show when car cleaned");
    }
    onFinishedSound.Play();
    m_car->PlayPonctualAnimation("wink");
    lavomatic = LavomaticState::cleaned;
}

void Wash::SendCarOff() {
    // `showerOutsideScreen` makes this block run its last part once. The car waits until the
    // shower has risen out of sight.
    if (!showerOutsideScreen) {
        if (PlaceOf(*shower).y < showerOutsideScreenPos.y) return Slide(*shower, {0, showerLeavingPlacingSpeed});
        shower->MoveTo(*m_showerHeadStart, kHeadReturnSeconds);
        shower->ScaleHead(false);
        showerOutsideScreen = true;
        // `Soap` stopped the car and it still follows `carPosition`, so it must be let go before
        // it can drive off.
        ReleaseCar();
    }
    m_car->SetAutomaticDrive(true, kDrive);
    const float halfLength = m_car->GetComponentInChildren<PolygonCollider>()->WorldBounds().extents.x;
    // The whole car has to be out: with the edge at 9 and a half-length of 2, its middle must pass
    // 11.1.
    if (PlaceOf(*m_car).x <= ScreenInfo::Visible().maxX + halfLength + kCarClearOfScreen) return;

    GaManagerDunmarrow::SetCurrentScreen("road", ScreenTypeDunmarrow::Game);
    Interfaces::VBTouchInfo::ForceTouchEnd(*shower);
    lavomatic = LavomaticState::endScene;
}

void Wash::ReleaseCar() {
    m_car->transformToFollow = nullptr;
    m_car->autoFollowPos = false;
    m_car->followSpeed = 1;
    m_car->followDist = 1;
    m_car->EnableMotion(true);
}

void Wash::PutCarAway() {
    m_car->SetInWashingMode(false);
    m_car->SetActive(false);
    // Stores the car for a later visit and clears `m_car`, which keeps `Update` idle until the
    // next one arrives.
    m_loadedCars.at(m_currentCarIndex) = std::exchange(m_car, nullptr);
    WashShape().SetActive(false);
    rollCleaner->canUseTool = true;
    rollCleaner->ResetToInitialState();
    // A last touch on the back button would otherwise leave this false until a finger is read
    // again.
    shower->allowInteraction = true;
    lavomatic = LavomaticState::dirtyCar;
}

}  // namespace DM
