#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/list_variables.h"
#include "framework/modular/variables.h"

namespace Engine {
class Template;
}

class CarCharacterAnimation;

/// Vehicles that drive past behind the car wash, one at a time, now this way and now that.
class ZephyroZevivoduvRollingCarsBackground : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroZevivoduvRollingCarsBackground>& type);

    bool IsWaitingForCar() const { return m_waitingForCar; }
    bool HasStopped() const { return m_stopped; }
    Engine::Ref<CarCharacterAnimation> Character() const { return m_character; }

    Engine::Vec2 carTweenMinMaxSpeed{8, 12};          ///< units a second
    float carDistance = 10;                           ///< the lane's length along local x
    Engine::Vec2 randomMinMaxTimesToLaunchCar{2, 6};  ///< seconds between two vehicles
    Engine::AssetRef<QY::Modular::StringVariable> carsPath;
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> carsAddress;

private:
    void Start() override;
    void Update() override;

    void OnCarLoaded(Engine::AssetRef<Engine::Template> loaded);

    float m_time = 0;
    float m_timer = 0;
    bool m_waitingForCar = true;
    bool m_goingForward = true;
    bool m_stopped = false;  ///< a vehicle that could not come ends the parade for the visit
    Engine::Ref<CarCharacterAnimation> m_character;
};
