#pragma once

#include "engine/ui/button.h"
#include "framework/sound/sound_string.h"

namespace DM {

class EndGameAnimationController;

/// Leaves the road for the garage. The scene has one for the city and one for the roads; the other one hides.
class GarageUIButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GarageUIButton>& type);

    void ButtonClicked();
    /// Slides it off the screen, during work.
    void HideButton();
    void ShowButton();

    bool isCityButton = false;
    SoundString sound{"SFX/UI/UI_Return_02"};
    Engine::Ref<EndGameAnimationController> endingController;  ///< by default, that of the road that was built

private:
    void Wake() override;
    void Start() override { StartRoutine(ShowIfItBelongs()); }
    void OnDestroy() override;

    Engine::Routine ShowIfItBelongs();
    void SlideTo(float anchoredX);
    bool RoadWasFinished() const;

    Engine::Ref<Engine::Button> button;
    float startAnchoredXPos = 0;
};

}  // namespace DM
