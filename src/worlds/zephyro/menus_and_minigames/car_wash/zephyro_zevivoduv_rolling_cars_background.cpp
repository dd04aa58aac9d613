/*
 * Drives one vehicle at a time along a lane behind the car wash, in a loop of waiting, loading and
 * driving. Update counts down the gap and asks for a random vehicle; OnCarLoaded places it at one
 * end and starts its tweens; Update then watches its position, destroys it at the far end and
 * waits again. m_waitingForCar and m_character tell the phases apart, and m_stopped ends the loop
 * for good.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zephyro_zevivoduv_rolling_cars_background.h"

#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"

using namespace Engine;

namespace {

using Parade = ZephyroZevivoduvRollingCarsBackground;

constexpr char kFarLayer[] = "FarBackground";
constexpr int kFarOrder = 1;
constexpr float kBackLaneDrop = -0.33f;  // units: the vehicles coming back drive a little lower
constexpr float kWheelTurnSeconds = 1;
constexpr float kWheelTurn = 360;  // degrees
// Draws of 51 to 100 go forward and 0 to 50 come back, so forward has 50 of the 101 values.
constexpr int kForwardAbove = 50;  // of a draw from 0 to 100

}  // namespace

void Parade::Describe(Type<Parade>& type) {
    type.Field("carTweenMinMaxSpeed", &Parade::carTweenMinMaxSpeed);
    type.Field("carDistance", &Parade::carDistance);
    type.Field("randomMinMaxTimesToLaunchCar", &Parade::randomMinMaxTimesToLaunchCar);
    type.Field("carsPath", &Parade::carsPath).Required();
    type.Field("carsAddress", &Parade::carsAddress).Required();
    type.Field("m_waitingForCar", &Parade::m_waitingForCar);
    type.Field("m_goingForward", &Parade::m_goingForward);
}
ENGINE_REGISTER(Parade);

void Parade::Start() { m_time = Random::Range(randomMinMaxTimesToLaunchCar); }

void Parade::Update() {
    if (m_stopped) return;
    if (m_waitingForCar) {
        m_timer += Time::Delta();
        if (m_timer < m_time) return;
        m_timer = 0;
        // Cleared before the load starts, so the following frames do not ask for another vehicle.
        // Until this one arrives m_character is empty and Update has nothing to do.
        m_waitingForCar = false;
        const auto& names = carsAddress->value();
        if (names.empty() || !carsPath) {
            m_stopped = true;
            return;
        }
        const auto& name = names[Random::Index(names.size())];
        QY::AddressablesManager::LoadAssetAsync<Template>(carsPath->text() + (name ? name->text() : std::string()),
                                                          {this, &Parade::OnCarLoaded},
                                                          {this, [this](const std::string&) { m_stopped = true; }});
        // Drawn now but not counted yet: the timer runs only while waiting, so the gap starts when
        // this vehicle has gone.
        m_time = Random::Range(randomMinMaxTimesToLaunchCar);
        return;
    }
    if (!m_character) return;
    const float x = m_character->GetTransform().LocalPosition().x;
    // With a distance of 10, a forward vehicle starts at x 0 and is done at 10 or more; one coming
    // back starts at 10 and is done at 0 or less.
    if (m_goingForward ? x >= carDistance : x <= 0) {
        Destroy(m_character->Owner());
        m_character = nullptr;
        m_waitingForCar = true;
    }
}

void Parade::OnCarLoaded(AssetRef<Template> loaded) {
    const Ref<SceneObject> instance = Instantiate(loaded);
    m_character = instance->GetComponent<CarCharacterAnimation>();
    // A template without the component could not be tracked to the lane's end, so its instance is
    // removed and the parade stops.
    if (!m_character) {
        Destroy(instance);
        m_stopped = true;
        return;
    }
    m_goingForward = Random::Range(0, 101) > kForwardAbove;
    const float speed = Random::Range(carTweenMinMaxSpeed);
    Transform& car = instance->GetTransform();
    // The lane's own scale sets how far off the parade drives, so the vehicle takes it on.
    car.SetParent(GetTransform(), Keep::Local);
    // Set after the parenting, since both ends are measured in the lane's own space.
    car.SetLocalPosition(m_goingForward ? Vec3(0) : Vec3(carDistance, kBackLaneDrop, 0));
    m_character->AssignRenderers();
    m_character->SetInverted(!m_goingForward);
    m_character->SetOrderInLayer(kFarOrder, kFarLayer);
    // The value is a speed, not a duration: 10 units take 1.25 seconds at 8 and about 0.83 at 12.
    // The target is the same x that Update tests for the end of the lane.
    Tweens::MoveLocalX(car, m_goingForward ? carDistance : 0, speed).BySpeed().Easing(Ease::Linear);
    // The sign follows the direction of travel. Each wheel makes a full turn a second, whatever
    // the vehicle's speed, and incremental loops without end carry on from the angle reached.
    const float turn = m_goingForward ? -kWheelTurn : kWheelTurn;
    for (const Ref<Transform>& wheel : m_character->wheels) {
        if (wheel)
            Tweens::RotateBy(wheel, Vec3(0, 0, turn), kWheelTurnSeconds)
                .Easing(Ease::Linear)
                .Loops(-1, Loop::Incremental);
    }
}
