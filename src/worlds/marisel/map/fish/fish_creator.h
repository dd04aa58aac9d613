/*
 * Declares the component that dresses a fish from lists of options. A body entry carries its
 * pictures together with the places of the fin, tail, dorsal and eye, so the choice of a body also
 * settles where the other parts go. Each of those parts has a flag and two lists of pictures, one
 * plain and one with the svg_ prefix. Colours come in pairs, one for the body and one for the
 * details.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Engine {
// Named here only inside Ref types, so declarations are enough. Code that uses the renderers'
// members has to include their own headers.
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace WX {

/// Gives a fish its look once, as its scene starts: a body shape, a pair of colours and a picture for each fin, tail
/// and eye, the parts moved to where that body needs them.
class FishCreator : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FishCreator>& type);

    struct BodyOptions {
        static void Describe(Engine::Type<BodyOptions>& type);

        Engine::AssetRef<Engine::Sprite> bodySprite;
        Engine::AssetRef<Engine::Sprite> bodySVG;
        Engine::Vec2 finLocalPosition{0};
        Engine::Vec2 tailLocalPosition{0};
        Engine::Vec2 dorsalLocalPosition{0};
        Engine::Vec2 eyeLocalPosition{0};
    };

    struct ColorCombination {
        static void Describe(Engine::Type<ColorCombination>& type);

        Engine::Color bodyColor = Engine::Colors::kWhite;
        Engine::Color detailsColor = Engine::Colors::kWhite;
    };

    using Pictures = std::vector<Engine::AssetRef<Engine::Sprite>>;

    void CreateRandomFish();
    // All six arguments are plain ints, so a wrong order compiles without complaint. Colour comes
    // second here but last among the index fields below.
    void CreateFishWithValues(int bodyIndex, int colorIndex, int finIndex, int dorsalIndex, int tailIndex,
                              int eyesIndex);
    /// Gives the renderer that it used. Nothing for an unset part.
    Engine::Ref<Engine::SpriteRenderer> SetRendererOptions(Engine::Ref<Engine::Transform> part, const Pictures& options,
                                                           int index, bool setLocalPosition, Engine::Vec3 localPosition,
                                                           bool setColor, int colorIndex);
    Engine::Ref<Engine::VectorRenderer> SetVectorRendererOptions(Engine::Ref<Engine::Transform> part,
                                                                 const Pictures& options, int index,
                                                                 bool setLocalPosition, Engine::Vec3 localPosition,
                                                                 bool setColor, int colorIndex);
    void SetColorToDetails(int colorIndex);
    // Static, so it works from the part alone and needs no FishCreator.
    static Engine::Ref<Engine::SpriteRenderer> GetSpriteRenderer(Engine::Ref<Engine::Transform> part);
    static Engine::Ref<Engine::VectorRenderer> GetSVGRenderer(Engine::Ref<Engine::Transform> part);
    /// The pictures that were not chosen need not stay loaded.
    void DeleteReferences();

    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> fin;
    Engine::Ref<Engine::Transform> dorsal;
    Engine::Ref<Engine::Transform> tail;
    Engine::Ref<Engine::Transform> eye;
    std::vector<Engine::Ref<Engine::Transform>> coloredDetails;
    bool useBodySVG = false;
    std::vector<BodyOptions> bodyOptions;
    std::vector<ColorCombination> colorOptions;
    bool fin_useSVG = false;
    bool dorsal_useSVG = false;
    bool tail_useSVG = false;
    bool eye_useSVG = false;
    Pictures finOptions, dorsalOptions, tailOptions, eyeOptions;
    // SetPart takes both lists of a part with a single index, so a list here has to keep the same
    // order as its plain counterpart if the flag is to change only the kind of picture.
    Pictures svg_finOptions, svg_dorsalOptions, svg_tailOptions, svg_eyeOptions;
    // Five parameters of CreateFishWithValues share their names with these fields. A definition
    // that keeps those names has to write this-> to reach the fields.
    int bodyIndex = 0, finIndex = 0, dorsalIndex = 0, tailIndex = 0, eyeIndex = 0, colorIndex = 0;

private:
    void Start() override;
    void Build();
    void SetPart(Engine::Ref<Engine::Transform> part, bool useSVG, const Pictures& sprites, const Pictures& vectors,
                 int index, Engine::Vec2 position, bool setColor);
};

}  // namespace WX
