/*
 * Supplies building blocks for special endings but leaves PlayInternal as it is in the base class,
 * so played by itself it finishes at once. A subclass puts the pieces together: the camera move,
 * the hops with their sounds, and the outline, which it has to fade in itself. The outline's scale
 * is recorded in OnStart, and SetUpOutline goes back to it when there is no custom position.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_ending_special.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr int kHops = 3;
// Seconds for the three hops together, about 0.44 each.
constexpr float kHopsSeconds = 1.33f;
constexpr float kHopHeight = 1;

}  // namespace

void ZephyroMapEventEndingSpecial::Describe(Type<ZephyroMapEventEndingSpecial>& type) {
    using Self = ZephyroMapEventEndingSpecial;
    type.Base<ZephyroMapEventAnimation>();
    type.Field("camTargetPosition", &Self::camTargetPosition);
    type.Field("endingCustomOutlinePosition", &Self::endingCustomOutlinePosition);
    type.Field("outlineHighlightColor", &Self::outlineHighlightColor);
    type.Field("freePlayerTime", &Self::freePlayerTime);
}
ENGINE_REGISTER(ZephyroMapEventEndingSpecial);

void ZephyroMapEventEndingSpecial::OnStart() {
    // The base class has looked for MapEvent before it calls OnStart, so the outline can be
    // reached here.
    if (const auto outline = Outline()) m_startOutlinerLocalScale = outline->GetTransform().LocalScale();
}

Ref<SpriteRenderer> ZephyroMapEventEndingSpecial::Outline() const {
    return MapEvent ? MapEvent->outlinerRenderer : Ref<SpriteRenderer>();
}

void ZephyroMapEventEndingSpecial::MoveCamera() const {
    if (camTargetPosition) MapEvent->camCurrentPosition->SetPosition(camTargetPosition->Position());
    MapEvent->camCurrentTargetSize = camAnimationTargetSize;
}

// Gives an empty Tween when there is no character. PlayJumpSounds needs the same delay to stay in
// step with the hops.
Tween ZephyroMapEventEndingSpecial::JumpInPlace(float delay) const {
    if (!MapEvent->mainCharacterTransform) return {};
    const auto character = MapEvent->mainCharacterTransform;
    return Tweens::JumpLocal(character, character->LocalPosition(), kHopHeight, kHops, kHopsSeconds)
        .Easing(Ease::Linear)
        .Delay(delay);
}

void ZephyroMapEventEndingSpecial::PlayJumpSounds(float delay) const {
    // A delay of 1 puts the sounds at 1, about 1.44 and about 1.89 seconds.
    for (int hop = 0; hop < kHops; ++hop) jumpSound.Play(delay + float(hop) * kHopsSeconds / kHops);
}

void ZephyroMapEventEndingSpecial::SetUpOutline(const Ref<SpriteRenderer>& outline) const {
    if (endingCustomOutlinePosition) {
        outline->GetTransform().SetPosition(endingCustomOutlinePosition->Position());
        // A custom scale of exactly 1 is taken as not set.
        if (endingCustomOutlinePosition->LocalScale() != Vec3(1))
            outline->GetTransform().SetLocalScale(endingCustomOutlinePosition->LocalScale());
    } else {
        outline->GetTransform().SetLocalScale(m_startOutlinerLocalScale);
    }
    outline->color = Color(outlineHighlightColor.r, outlineHighlightColor.g, outlineHighlightColor.b, 0);
    outline->Owner().SetActive(true);
}

}  // namespace ZEPHYRO
