#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace DM {

/// Gives its renderer one of several palettes, as "_Color1" to "_Color5". The renderer needs the `palette` material.
class SwapColour : public Engine::Behaviour {
public:
    struct colorPalettes {
        static void Describe(Engine::Type<colorPalettes>& type);

        std::vector<Engine::Color> colors;
    };

    static void Describe(Engine::Type<SwapColour>& type);

    /// With `tweenColors`, it fades there from the colours shown before.
    void SwapColor(std::vector<Engine::Color> colorArray, bool tweenColors);

    bool swapRandomColourAtStart = true;
    std::vector<Engine::Color> baseColors;  ///< those shown, or being faded to
    std::vector<colorPalettes> palettes;

private:
    void Start() override;
    Engine::Routine LerpColor();
    void Show(float blend);

    std::vector<Engine::Color> oldColors;
};

}  // namespace DM
