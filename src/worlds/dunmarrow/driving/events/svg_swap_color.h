#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace DM {

/// Shows the picture of its `VectorRenderer` in one of several colourings. The art lists the colours in `data-colors`.
class SVGSwapColor : public Engine::Behaviour {
public:
    struct ColorsAndSubstitutes {
        static void Describe(Engine::Type<ColorsAndSubstitutes>& type);

        Engine::Color originalColor;
        std::vector<Engine::Color> newColors;  ///< one for each colouring
    };

    static void Describe(Engine::Type<SVGSwapColor>& type);

    // With `tweenColors` they fade, always from the picture's own colours.
    /// Shows the present colouring, or one drawn at random.
    void UpdateColors(bool random, bool tweenColors);
    /// An index past the last colouring wraps round.
    void UpdateColors(int index, bool tweenColors);

    bool changeColorAtStart = true;
    std::vector<ColorsAndSubstitutes> colorsToChange;
    bool useRandom = true;
    int currentIndex = 0;

private:
    void Start() override;
    /// Those that every colour has.
    int ColoringCount() const;
    Engine::Routine LerpColors();
    void Show(int index, float blend);
};

}  // namespace DM
