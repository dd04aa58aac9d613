/*
 * Declares a component whose two operations share one step: UpdateColors passes its own list to
 * Show, and ResetColors an empty one.
 */
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

/// Swaps colours in the vector picture on its object.
class SVGColorSubstitution : public Engine::Behaviour {
public:
    using TwoColors = Engine::ColorSubstitution;

    static void Describe(Engine::Type<SVGColorSubstitution>& type);

    void UpdateColors() { Show(ColorsToChange); }
    void ResetColors() { Show({}); }

    bool changeColorsAtStart = true;
    // After an edit, UpdateColors has to be called to hand it over.
    std::vector<TwoColors> ColorsToChange;

private:
    void Start() override;
    void Show(const std::vector<TwoColors>& colors);
};
