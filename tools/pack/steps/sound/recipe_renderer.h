#pragma once

#include <map>

#include "pack/steps/sound/measures.h"
#include "pack/steps/sound/recipe.h"
#include "pack/steps/sound/samples.h"
#include "pack/steps/sound/studio.h"

namespace Pack::Sound {

/// Turns recipes into samples. Every layer is brought to one loudness before its `volume` applies, and so is the
/// whole: volumes mean the same whatever the source, and nothing can clip.
class RecipeRenderer {
public:
    explicit RecipeRenderer(Studio& studio) : m_studio(studio) {}

    struct Clip {
        Samples samples;
        bool loops = false;
        Measures measures;
    };

    /// Throws `std::runtime_error` for a recipe that cannot be played, is silent or far too long, or that breaks a
    /// house rule.
    Clip Render(const Recipe& recipe);

private:
    struct Take {
        Samples samples;
        bool loops = false;
        float volume = 1;
    };

    const Take& RenderNamed(const Recipe& recipe);
    /// `period` is the length of the loop that the recipe is a layer of, or 0.
    Take RenderLayer(const Recipe& recipe, std::size_t period);
    Take RenderSource(const Recipe& recipe, std::size_t period);
    Take MixLayers(const Recipe& recipe);
    Samples PlayPhrase(std::string_view directive, std::string_view notes, float tempo);
    void Alter(Samples& samples, const Recipe& recipe);
    void AlterLoop(Samples& loop, const Recipe& recipe);

    Studio& m_studio;
    std::map<const Recipe*, Take> m_named;
};

}  // namespace Pack::Sound
