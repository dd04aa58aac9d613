/*
 * Animates the fades of the back sky and the daylight rays, then hands their places, colours and
 * alphas to the sky's material each frame. Start gathers the rays, sets endless tweens on their
 * renderers and, if there is a sky, switches off the renderers it takes over. Those renderers
 * remain the source of the data: the tweens go on changing their colours, and Paint reads them
 * back in LateUpdate. Without a sky the same tweens show directly.
 */
#include "worlds/sirenford/truck/daylight_controller_sirenford.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;
using QY::DataManager;

namespace Sirenford {
namespace {

constexpr Vec2 kFadeSeconds{2, 5};   // each way
constexpr float kMaxFirstDelay = 3;  // seconds
constexpr float kBackSkyFadeSeconds = 5;

/// Bounds included.
float Between(float low, float high) { return low + (high - low) * DataManager::GetRandomRange(0.f, 1.f); }

const PropertyId kPaneAlphas{"_PaneAlphas"};
const PropertyId kPaneSize{"_PaneSize"};
const PropertyId kBackSkyColor{"_BackSkyColor"};
const PropertyId kRayColor{"_RayColor"};
const std::array<PropertyId, 6> kRows{"_Rows0", "_Rows1", "_Rows2", "_Rows3", "_Rows4", "_Rows5"};

}  // namespace

void DaylightControllerSirenford::Describe(Type<DaylightControllerSirenford>& type) {
    type.Field("daylightParent", &DaylightControllerSirenford::daylightParent);
    type.Field("backSky", &DaylightControllerSirenford::backSky);
    type.Field("sky", &DaylightControllerSirenford::sky);
    type.Field("minMaxDaylightRaysAlpha", &DaylightControllerSirenford::minMaxDaylightRaysAlpha);
}
ENGINE_REGISTER(DaylightControllerSirenford);

void DaylightControllerSirenford::Start() {
    if (daylightParent) m_rays = daylightParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& ray : m_rays) {
        const float alpha = Between(minMaxDaylightRaysAlpha.x, minMaxDaylightRaysAlpha.y);
        // The first alpha is the bright end of the fade, and the dim end is at most half of it. A
        // ray that starts at 0.6 swings between 0.6 and some value from 0 to 0.3.
        ray->SetAlpha(alpha);
        Tweens::Fade(ray, Between(0, alpha / 2), Between(kFadeSeconds.x, kFadeSeconds.y))
            .Easing(Ease::InOutSine)
            .Loops(kForever, Loop::Yoyo)
            .Delay(Between(0, kMaxFirstDelay));
    }
    if (backSky) Tweens::Fade(backSky, 0, kBackSkyFadeSeconds).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);

    if (!sky) return;
    m_panes[0] = backSky;
    // Slot 0 belongs to the back sky even when it is missing, so ray i goes to slot i + 1 and at
    // most three rays fit.
    for (size_t i = 0; i < m_rays.size() && i + 1 < kPanes; ++i) m_panes[i + 1] = m_rays[i];
    if (m_rays.size() + 1 > kPanes)
        Log::Warning("The sky draws {} rays of daylight, not {}", kPanes - 1, m_rays.size());
    for (const Ref<SpriteRenderer>& pane : m_panes) {
        if (pane) pane->SetEnabled(false);
    }
    // Fills the material at once, so it has its values before the first LateUpdate.
    Paint();
}

void DaylightControllerSirenford::LateUpdate() {
    if (sky) Paint();
}

// Each pane's pixels, as a point of the sky's picture falls in them: from the sky's own space to the world, then into
// the pane's space and onto its sprite's pixels. A missing pane is faded out.
void DaylightControllerSirenford::Paint() {
    const Mat4& skyToWorld = sky->GetTransform().LocalToWorld();
    // Zeros are what a missing pane leaves behind: alpha 0 keeps it from showing.
    std::array<float, 4> alphas{};
    std::array<float, 6 * 4> rows{};
    Vec2 size{1};
    for (size_t i = 0; i < kPanes; ++i) {
        const Ref<SpriteRenderer>& pane = m_panes[i];
        const Sprite* sprite = pane ? pane->sprite.Get() : nullptr;
        if (!sprite) continue;
        const Mat4 skyToPane = glm::inverse(pane->GetTransform().LocalToWorld()) * skyToWorld;
        // The frame is the art's own rectangle; its pixels are padded round it.
        const float pixelsPerUnit = sprite->PixelsPerUnit();
        const Rect& frame = sprite->Frame();
        // One size serves all panes, so the last pane with a sprite decides it; this holds only
        // while their rectangles are equal.
        size = frame.Size() * pixelsPerUnit;
        for (int axis = 0; axis < 2; ++axis) {
            // Each pane has two rows of three floats, packed without gaps: 4 panes x 2 axes x 3 =
            // 24 floats, or six vectors. Pane 2's y row starts at (2 * 2 + 1) * 3 = 15, the last
            // float of _Rows3, and runs on into _Rows4. The shader must unpack them the same way.
            float* row = &rows[(2 * i + axis) * 3];
            row[0] = skyToPane[0][axis] * pixelsPerUnit;
            row[1] = skyToPane[1][axis] * pixelsPerUnit;
            // Measures from the frame's lower corner instead of the pane's origin. With 100 pixels
            // per unit, an offset of 1 and a frame minimum of -2, this gives (1 + 2) * 100 = 300.
            row[2] = (skyToPane[3][axis] - frame.Min()[axis]) * pixelsPerUnit;
        }
        alphas[i] = pane->color.a;
    }
    PropertyBlock& properties = sky->properties;
    for (size_t i = 0; i < kRows.size(); ++i) {
        properties.SetVector(kRows[i], {rows[4 * i], rows[4 * i + 1], rows[4 * i + 2], rows[4 * i + 3]});
    }
    properties.SetVector(kPaneAlphas, {alphas[0], alphas[1], alphas[2], alphas[3]});
    properties.SetVector(kPaneSize, {size, 0, 0});
    // Alpha is set to 1 here because the fade already travels in _PaneAlphas.
    if (m_panes[0]) properties.SetColor(kBackSkyColor, WithAlpha(m_panes[0]->color, 1));
    if (m_panes[1]) properties.SetColor(kRayColor, WithAlpha(m_panes[1]->color, 1));
}

}  // namespace Sirenford
