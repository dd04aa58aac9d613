/*
 * Reads and writes the offset of one named texture on the renderer's own material, at once or as
 * an eased slide. Every write ends in SetOffset, which sets both axes together, so the single-axis
 * methods must supply the other axis themselves. Without a renderer or material, reads give zero
 * and writes do nothing.
 */
#include "worlds/marisel/minigames/looks/set_material_offset.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

void SetMaterialOffset::Describe(Type<SetMaterialOffset>& type) {
    type.Field("m_textureName", &SetMaterialOffset::m_textureName);
}
ENGINE_REGISTER(SetMaterialOffset);

void SetMaterialOffset::Wake() { rend = GetComponent<Renderer>(); }

Vec2 SetMaterialOffset::Offset() {
    if (!rend) return Vec2(0);
    const auto& material = rend->OwnMaterial();
    return material ? material->GetTextureOffset(PropertyId(m_textureName)) : Vec2(0);
}

void SetMaterialOffset::SetOffset(Vec2 offset) {
    if (!rend) return;
    if (const auto& material = rend->OwnMaterial()) material->SetTextureOffset(PropertyId(m_textureName), offset);
}

void SetMaterialOffset::SetXOffset(float xOffset) { SetOffset({xOffset, Offset().y}); }

void SetMaterialOffset::SetYOffset(float yOffset) { SetOffset({Offset().x, yOffset}); }

void SetMaterialOffset::TweenOffset(Vec2 targetOffset, float time, float delay) {
    // Moves both axes in one tween, which two single-axis slides cannot do: each would write back
    // its own old value for the other axis.
    QY::Tween::Launch(
        Tweens::To(
            this, [this] { return Offset(); }, [this](Vec2 offset) { SetOffset(offset); }, targetOffset, time)
            .Easing(Ease::InOutSine)
            .Delay(delay)
            .WithTarget(&Owner()));
}

void SetMaterialOffset::TweenXOffset(float targetXOffset, float time, float delay) {
    // Read at the call, before the delay, and y is held at this value throughout. From (0.2, 0.5)
    // to an x of 1, each step writes (x, 0.5), overwriting any change made to y meanwhile.
    const Vec2 start = Offset();
    QY::Tween::LaunchValue(&Owner(), start.x, targetXOffset, time,
                           {this, [this, start, targetXOffset] { SetOffset({targetXOffset, start.y}); }})
        .Easing(Ease::InOutSine)
        .Delay(delay)
        .OnValue(this, [this, start](float x) { SetOffset({x, start.y}); });
}

void SetMaterialOffset::TweenYOffset(float targetYOffset, float time, float delay) {
    SlideY(targetYOffset, time, delay, true);
}

void SetMaterialOffset::TweenYOffset(float startValue, float targetYOffset, float time, float delay) {
    // Has to come before SlideY, which takes its starting point from the material; the other way
    // round, the slide would begin at the old offset.
    SetYOffset(startValue);
    SlideY(targetYOffset, time, delay, false);
}

// Shared by both forms of TweenYOffset; the one without a start value also logs each step. As in
// TweenXOffset, the other axis is frozen at its value from the call.
void SetMaterialOffset::SlideY(float targetYOffset, float time, float delay, bool log) {
    const Vec2 start = Offset();
    QY::Tween::LaunchValue(&Owner(), start.y, targetYOffset, time,
                           {this, [this, start, targetYOffset] { SetOffset({start.x, targetYOffset}); }})
        .Easing(Ease::InOutSine)
        .Delay(delay)
        .OnValue(this, [this, start, log](float y) {
            if (log) Log::Info("value: {}", y);
            SetOffset({start.x, y});
        });
}
