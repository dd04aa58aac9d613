/*
 * Assembles a fish from lists of body shapes, part pictures and colour pairs. Start picks an index
 * for each list at random, Build applies the picks to the renderers, and the lists are then
 * emptied. CreateFishWithValues takes the indexes from its caller, goes through the same Build and
 * keeps the lists. Because the random path empties them, any later attempt to build stops at the
 * error about missing options, unless the lists are filled again.
 */
#include "worlds/marisel/map/fish/fish_creator.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"

using namespace Engine;

namespace WX {
namespace {

// An empty list gives index 0, which is harmless for the parts because Clamped returns null for an
// empty list.
int PickFrom(size_t count) { return count == 0 ? 0 : Random::Range(0, static_cast<int>(count)); }

// Pulls a stray index to the nearest end: with three pictures, 7 becomes 2 and -1 becomes 0. The
// empty case has to leave first, since the upper limit would be -1, below the lower one. The
// result points into the caller's list and is valid only while that list is unchanged.
const AssetRef<Sprite>* Clamped(const FishCreator::Pictures& options, int index) {
    if (options.empty()) return nullptr;
    return &options[std::clamp(index, 0, static_cast<int>(options.size()) - 1)];
}

}  // namespace

void FishCreator::BodyOptions::Describe(Type<BodyOptions>& type) {
    type.Field("bodySprite", &BodyOptions::bodySprite);
    type.Field("bodySVG", &BodyOptions::bodySVG);
    type.Field("finLocalPosition", &BodyOptions::finLocalPosition);
    type.Field("tailLocalPosition", &BodyOptions::tailLocalPosition);
    type.Field("dorsalLocalPosition", &BodyOptions::dorsalLocalPosition);
    type.Field("eyeLocalPosition", &BodyOptions::eyeLocalPosition);
}

void FishCreator::ColorCombination::Describe(Type<ColorCombination>& type) {
    type.Field("bodyColor", &ColorCombination::bodyColor);
    type.Field("detailsColor", &ColorCombination::detailsColor);
}

void FishCreator::Describe(Type<FishCreator>& type) {
    using Self = FishCreator;
    type.Field("body", &Self::body);
    type.Field("fin", &Self::fin);
    type.Field("dorsal", &Self::dorsal);
    type.Field("tail", &Self::tail);
    type.Field("eye", &Self::eye);
    type.Field("coloredDetails", &Self::coloredDetails);
    type.Field("useBodySVG", &Self::useBodySVG);
    type.Field("bodyOptions", &Self::bodyOptions);
    type.Field("colorOptions", &Self::colorOptions);
    type.Field("fin_useSVG", &Self::fin_useSVG);
    type.Field("dorsal_useSVG", &Self::dorsal_useSVG);
    type.Field("tail_useSVG", &Self::tail_useSVG);
    type.Field("eye_useSVG", &Self::eye_useSVG);
    type.Field("finOptions", &Self::finOptions);
    type.Field("dorsalOptions", &Self::dorsalOptions);
    type.Field("tailOptions", &Self::tailOptions);
    type.Field("eyeOptions", &Self::eyeOptions);
    type.Field("svg_finOptions", &Self::svg_finOptions);
    type.Field("svg_dorsalOptions", &Self::svg_dorsalOptions);
    type.Field("svg_tailOptions", &Self::svg_tailOptions);
    type.Field("svg_eyeOptions", &Self::svg_eyeOptions);
    type.Operation("CreateRandomFish", &Self::CreateRandomFish);
}
ENGINE_REGISTER(FishCreator);

void FishCreator::Start() { CreateRandomFish(); }

void FishCreator::CreateRandomFish() {
    // With no body assigned, the first child serves as one.
    if (!body && GetTransform().ChildCount() > 0) body = GetTransform().Child(0);
    // Only colours and bodies are mandatory, as Build reads an entry of both. A part whose list is
    // empty keeps the picture it has.
    if (colorOptions.empty() || bodyOptions.empty()) {
        return Log::Error("please assign at least one color and body options combinations");
    }
    colorIndex = PickFrom(colorOptions.size());
    bodyIndex = PickFrom(bodyOptions.size());
    // A part's index is drawn from the list that its SVG flag selects, the same one SetPart will
    // read, because the two lists may differ in length.
    tailIndex = PickFrom(tail_useSVG ? svg_tailOptions.size() : tailOptions.size());
    eyeIndex = PickFrom(eye_useSVG ? svg_eyeOptions.size() : eyeOptions.size());
    dorsalIndex = PickFrom(dorsal_useSVG ? svg_dorsalOptions.size() : dorsalOptions.size());
    finIndex = PickFrom(fin_useSVG ? svg_finOptions.size() : finOptions.size());
    Build();
    // Has to follow Build, which still reads the lists.
    DeleteReferences();
}

// The body and colour indexes must be within their lists, because Build reads them with at(),
// while the part indexes are clamped when used. The lists stay filled, so this can be called again
// to give the same fish another look.
void FishCreator::CreateFishWithValues(int newBody, int newColor, int newFin, int newDorsal, int newTail, int newEye) {
    bodyIndex = newBody;
    colorIndex = newColor;
    finIndex = newFin;
    dorsalIndex = newDorsal;
    tailIndex = newTail;
    eyeIndex = newEye;
    if (!body && GetTransform().ChildCount() > 0) body = GetTransform().Child(0);
    if (colorOptions.empty() || bodyOptions.empty()) {
        return Log::Error("please assign at least one color and body options combinations");
    }
    Build();
}

void FishCreator::Build() {
    // A reference into bodyOptions, so the list must not change until Build is done. The shape
    // also decides where the fin, tail, dorsal and eye sit, which is why a change of body places
    // them all again.
    const BodyOptions& shape = bodyOptions.at(bodyIndex);
    const Color bodyColor = colorOptions.at(colorIndex).bodyColor;
    if (body && useBodySVG) {
        const auto vector = GetSVGRenderer(body);
        vector->sprite = shape.bodySVG;
        vector->color = bodyColor;
    } else if (body) {
        const auto sprite = GetSpriteRenderer(body);
        sprite->sprite = shape.bodySprite;
        sprite->color = bodyColor;
    }
    SetPart(fin, fin_useSVG, finOptions, svg_finOptions, finIndex, shape.finLocalPosition, true);
    SetPart(dorsal, dorsal_useSVG, dorsalOptions, svg_dorsalOptions, dorsalIndex, shape.dorsalLocalPosition, true);
    SetPart(tail, tail_useSVG, tailOptions, svg_tailOptions, tailIndex, shape.tailLocalPosition, true);
    // The eye is the one part that is not tinted here, so its renderer keeps its own colour.
    SetPart(eye, eye_useSVG, eyeOptions, svg_eyeOptions, eyeIndex, shape.eyeLocalPosition, false);
    // Comes after the parts, so an eye that is also listed in coloredDetails does end up in the
    // details colour.
    SetColorToDetails(colorIndex);
}

// Sends the part to the sprite or the vector path with the matching list. The shape's flat
// position gets a z of 0, which replaces whatever z the part had.
void FishCreator::SetPart(Ref<Transform> part, bool useSVG, const Pictures& sprites, const Pictures& vectors, int index,
                          Vec2 position, bool setColor) {
    if (useSVG) {
        SetVectorRendererOptions(part, vectors, index, true, Vec3(position, 0), setColor, colorIndex);
    } else {
        SetRendererOptions(part, sprites, index, true, Vec3(position, 0), setColor, colorIndex);
    }
}

// A missing part is skipped and gives null. An empty picture list leaves the renderer's picture
// alone, but the position and the colour are still applied. The colour index has to be valid only
// when setColor is true.
Ref<SpriteRenderer> FishCreator::SetRendererOptions(Ref<Transform> part, const Pictures& options, int index,
                                                    bool setLocalPosition, Vec3 localPosition, bool setColor,
                                                    int color) {
    if (!part) return nullptr;
    const auto renderer = GetSpriteRenderer(part);
    if (const auto* picture = Clamped(options, index)) renderer->sprite = *picture;
    if (setLocalPosition) part->SetLocalPosition(localPosition);
    if (setColor) renderer->color = colorOptions.at(color).detailsColor;
    return renderer;
}

// Follows the same rules as SetRendererOptions, for a vector renderer.
Ref<VectorRenderer> FishCreator::SetVectorRendererOptions(Ref<Transform> part, const Pictures& options, int index,
                                                          bool setLocalPosition, Vec3 localPosition, bool setColor,
                                                          int color) {
    if (!part) return nullptr;
    const auto renderer = GetSVGRenderer(part);
    if (const auto* picture = Clamped(options, index)) renderer->sprite = *picture;
    if (setLocalPosition) part->SetLocalPosition(localPosition);
    if (setColor) renderer->color = colorOptions.at(color).detailsColor;
    return renderer;
}

// Tints extra pieces with the colour that the parts get. It only looks for renderers and adds
// none, unlike the getters below: a piece with both kinds has just its sprite tinted, and one with
// neither is left as it is.
void FishCreator::SetColorToDetails(int color) {
    for (const Ref<Transform>& detail : coloredDetails) {
        if (!detail) continue;
        if (const auto sprite = detail->Owner().GetComponent<SpriteRenderer>()) {
            sprite->color = colorOptions.at(color).detailsColor;
        } else if (const auto vector = detail->Owner().GetComponent<VectorRenderer>()) {
            vector->color = colorOptions.at(color).detailsColor;
        }
    }
}

// Adds the renderer if the part has none, so null comes back only for a null part. Build relies on
// this when it uses the result unchecked after testing body.
Ref<SpriteRenderer> FishCreator::GetSpriteRenderer(Ref<Transform> part) {
    return part ? part->Owner().GetOrAddComponent<SpriteRenderer>() : nullptr;
}

Ref<VectorRenderer> FishCreator::GetSVGRenderer(Ref<Transform> part) {
    return part ? part->Owner().GetOrAddComponent<VectorRenderer>() : nullptr;
}

// Drops this object's references to all the pictures, chosen or not; the chosen ones have been
// handed to the renderers by then. The index fields keep their values, so the picks can still be
// read.
void FishCreator::DeleteReferences() {
    bodyOptions.clear();
    colorOptions.clear();
    for (Pictures* list : {&finOptions, &dorsalOptions, &tailOptions, &eyeOptions, &svg_finOptions, &svg_dorsalOptions,
                           &svg_tailOptions, &svg_eyeOptions}) {
        list->clear();
    }
}

}  // namespace WX
