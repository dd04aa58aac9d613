/*
 * Paints the child sprites from a gradient according to their height and blends them to other
 * colours and back. AssignClouds has to run first: it collects the sprites, their heights and the
 * range that PlaceOf measures against. Each tween stores the colour every cloud has at that
 * moment, then calls the member Blend with a progress from 0 to 1, which mixes from the stored
 * colour to a new gradient or to the cloud's default. One tween handle is shared, so a new blend
 * replaces the one before.
 */
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Mixes each channel, alpha included, and holds t within 0 and 1. A channel going from 0.2 to 1 is
// at 0.4 when t is 0.25.
Color Blend(Color from, Color to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return Color(Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t));
}

}  // namespace

void ZephyroSetCloudsColors::Describe(Type<ZephyroSetCloudsColors>& type) {
    using Self = ZephyroSetCloudsColors;
    type.Field("setAtStart", &Self::setAtStart);
    type.Field("setAlpha", &Self::setAlpha);
    type.Field("isForegroundClouds", &Self::isForegroundClouds);
    type.Field("gradient", &Self::gradient);
    type.Operation("SetColorsToDefault", &Self::SetColorsToDefault);
}
ENGINE_REGISTER(ZephyroSetCloudsColors);

void ZephyroSetCloudsColors::Start() {
    AssignClouds();
    // Painting here also makes the gradient colours the defaults. With setAtStart off, the
    // defaults are the colours the sprites already had.
    if (setAtStart) SetColors(true);
}

void ZephyroSetCloudsColors::AssignClouds() {
    // Starting values beyond the expected heights, so that the first cloud replaces both.
    m_minHeight = 999999;
    m_maxHeight = -999999;
    m_clouds.clear();
    // Inactive sprites are included, so a hidden cloud also stretches the range and has the right
    // colour when it is shown.
    for (const auto& renderer : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        const float height = renderer->GetTransform().LocalPosition().y;
        m_clouds.push_back({renderer, renderer->color, renderer->color, height});
        m_minHeight = std::min(m_minHeight, height);
        m_maxHeight = std::max(m_maxHeight, height);
    }
    m_toGradient = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 1));
}

// With the lowest cloud at -2 and the highest at 6, a height of 0 gives 2 / 8 = 0.25. The test for
// a zero span avoids dividing by zero. Heights are those read by AssignClouds, so a cloud that
// moves later keeps its place.
float ZephyroSetCloudsColors::PlaceOf(float height) const {
    const float span = m_maxHeight - m_minHeight;
    return span == 0 ? 0 : (height - m_minHeight) / span;
}

void ZephyroSetCloudsColors::SetColors(bool setColorAsDefault) {
    for (auto& cloud : m_clouds) {
        if (!cloud.renderer) continue;
        Color color = gradient.Evaluate(PlaceOf(cloud.height));
        if (!setAlpha) color.a = cloud.renderer->color.a;
        cloud.renderer->color = color;
        if (setColorAsDefault) cloud.defaultColor = color;
    }
}

void ZephyroSetCloudsColors::TweenColors(Color color, float tweenTime, float delay, std::function<void()> onComplete) {
    TweenColors(color, color, tweenTime, delay, std::move(onComplete));
}

void ZephyroSetCloudsColors::TweenColors(Color top, Color bottom, float tweenTime, float delay,
                                         std::function<void()> onComplete) {
    m_tweener.Kill();
    m_tweenCurrentTime = 0;
    // The gradient runs from the bottom up, so the arguments are passed in the reverse of this
    // method's order.
    m_toGradient = Gradient(bottom, top);
    // Read after the old tween is killed, so a blend that is cut short goes on from the colours on
    // screen without a jump.
    for (auto& cloud : m_clouds)
        if (cloud.renderer) cloud.currentColorBeforeTween = cloud.renderer->color;
    m_tweener = Tweens::Between(this, 0.f, 1.f, tweenTime, [this](float t) { Blend(t, false); })
                    .Easing(Ease::InOutSine)
                    .Delay(delay)
                    .WithTarget(this)
                    .OnComplete(this, [onComplete] {
                        // The callback is optional, and calling an empty std::function would
                        // throw.
                        if (onComplete) onComplete();
                    });
}

// Works like TweenColors, but each cloud heads for its own default and m_toGradient is left alone.
void ZephyroSetCloudsColors::TweenColorsToDefault(float tweenTime, float delay, std::function<void()> onComplete) {
    m_tweener.Kill();
    m_tweenCurrentTime = 0;
    for (auto& cloud : m_clouds)
        if (cloud.renderer) cloud.currentColorBeforeTween = cloud.renderer->color;
    m_tweener = Tweens::Between(this, 0.f, 1.f, tweenTime, [this](float t) { Blend(t, true); })
                    .Easing(Ease::InOutSine)
                    .Delay(delay)
                    .WithTarget(this)
                    .OnComplete(this, [onComplete] {
                        if (onComplete) onComplete();
                    });
}

void ZephyroSetCloudsColors::Blend(float t, bool toDefault) {
    m_tweenCurrentTime = t;
    for (auto& cloud : m_clouds) {
        if (!cloud.renderer) continue;
        const Color target = toDefault ? cloud.defaultColor : m_toGradient.Evaluate(PlaceOf(cloud.height));
        // Mixes from the stored colour and not the current one, so the steps do not add up. The
        // namespace is spelled out because the member of the same name hides the free function.
        cloud.renderer->color = ZEPHYRO::Blend(cloud.currentColorBeforeTween, target, m_tweenCurrentTime);
    }
}

}  // namespace ZEPHYRO
