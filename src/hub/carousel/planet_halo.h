#pragma once

#include "engine/ui/graphic.h"

namespace KV {

/// The glow round a planet on the carousel: bands of light, one outside the other, that end in a soft edge. The planet
/// covers the middle, so nothing is drawn inside `innerRadius`; a picture of the whole disc would fill it all, most of
/// it under the planet. Radii are in the units of its rectangle, round its middle.
class PlanetHalo : public Engine::Graphic {
public:
    struct Band {
        static void Describe(Engine::Type<Band>& type);

        float outerRadius = 0;
        float alpha = 0;  ///< of `color`, from the band inside it to this radius
    };

    static void Describe(Engine::Type<PlanetHalo>& type);

    bool KeepsToRectangle() const override { return false; }

    float innerRadius = 0;
    std::vector<Band> bands;  ///< from the inside out
    /// How wide the step from one band to the next is, and the fade at the outer edge.
    float edgeWidth = 1;
    int segments = 96;

private:
    void BuildMesh(Engine::GraphicMesh& mesh) override;
};

}  // namespace KV
