#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

class PaintshopControllerDM;
class WheelJointCarMovement;

/// A pot of paint, below the shop's controller. A touch repaints the vehicle at once.
class CarPainter : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<CarPainter>& type);

    void OnTouchBegan() override;
    /// Selects this pot without a sound, and paints the vehicle as soon as there is one.
    void SetDefaultDisgise();
    void OnCarAssigned(Engine::Ref<WheelJointCarMovement> car);

    Engine::Ref<Engine::Transform> brushPosition;
    int disguiseID = 1;
    std::string cloudName;  ///< for the analytics
    SoundString selectedSound;
    Engine::Event<> onPainted;  ///< by the child's touch

private:
    void Start() override { StartRoutine(Prepare()); }
    Engine::Routine Prepare();
    void Bump();

    Engine::Ref<PaintshopControllerDM> paintshop;
};

}  // namespace DM
