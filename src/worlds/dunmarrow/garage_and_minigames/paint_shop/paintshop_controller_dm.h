#pragma once

#include <vector>

#include "framework/sound/sound_loader.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/end_minigame_button.h"

namespace DM {

class CarPainter;
class WheelJointCarMovement;

/// Runs the paint shop, from the root above its pots. The disguise only counts once the child has pressed the end
/// button; the vehicle then drives off to the right and the road comes back.
class PaintshopControllerDM : public Engine::Behaviour, public IEndableMinigame, public ISoundLoader {
public:
    static void Describe(Engine::Type<PaintshopControllerDM>& type);

    void Select(CarPainter& painter);
    void PlaceBrush(const CarPainter& painter);
    /// A splash, a happy truck, and the pot's own sound unless another's is still playing.
    void Cheer(const SoundString& potSound);
    /// After the end button, the pots stay locked whatever is asked.
    void AllowPainters(bool allow);
    void OnEndButtonUsed(EndMinigameButton& button) override;
    void EndScene(bool isFinished);

    int disguiseID = 0;  ///< the one that shows
    Engine::Ref<Engine::Transform> brush;
    Engine::Ref<Engine::Transform> carPosition;     ///< with a `PlaceObjectInScreenSpaceDM`
    Engine::Ref<Engine::Transform> specialToolPos;  ///< where the excavator holds its bucket
    float carSpeed = 0.75f;                         ///< the drive value with which it leaves
    std::vector<SoundString> bucketSounds;

private:
    void Start() override { StartRoutine(Open()); }
    Engine::Routine Open();
    void OnCarInstantiated(Engine::Ref<WheelJointCarMovement> car);
    void ParkCar(int carID);
    void PoseTool(int carID);
    Engine::Routine DriveOff();
    bool CarHasLeft() const;

    Engine::Ref<WheelJointCarMovement> carScript;
    std::vector<Engine::Ref<CarPainter>> painters;
    Engine::Ref<CarPainter> selectedPainter;
    Engine::Vec3 brushStartScale{1};
    SoundRef selectedSound;
    bool m_closing = false;
};

}  // namespace DM
