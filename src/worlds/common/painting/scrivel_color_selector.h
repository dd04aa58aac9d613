#pragma once

#include "engine/ui/button.h"

namespace VBSCRIVEL {

class ScrivelController;

/// One colour of the canvas's palette.
struct ScrivelColorSelector {
    static void Describe(Engine::Type<ScrivelColorSelector>& type);

    /// The record must stay where it is from here on.
    void Init(ScrivelController& controller);
    void SelectColor(bool isPlayerInteraction = true);

    std::string name;
    Engine::Ref<Engine::Button> button;
    bool assignColorFromImageColor = false;
    Engine::Color color;
    Engine::Color darkerColor;
    Engine::Color brighterColor;
    float selectedSoundPitch = 1;

private:
    Engine::Ref<ScrivelController> m_selector;
};

}  // namespace VBSCRIVEL
