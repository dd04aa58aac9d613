#include "components/backgrounds/sky_gradient.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

/// Two bands, the bottom one first, from the corners at the bottom (0, 1), the middle (2, 3) and the top (4, 5).
constexpr uint16_t kBandIndices[] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};

}  // namespace

void SkyGradient::Describe(Type<SkyGradient>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SkyGradient::sprite).Required();
    type.Field("size", &SkyGradient::size);
    type.Field("topColor", &SkyGradient::topColor);
    type.Field("middleColor", &SkyGradient::middleColor);
    type.Field("bottomColor", &SkyGradient::bottomColor);
    type.Field("topVariable", &SkyGradient::topVariable);
    type.Field("middleVariable", &SkyGradient::middleVariable);
    type.Field("bottomVariable", &SkyGradient::bottomVariable);
    type.Check([](const SkyGradient& self, Checker& checker) {
        if (self.sprite && !self.sprite->IsOpaque()) checker.Fail("a sky's picture has no clear pixel");
    });
}
ENGINE_REGISTER(SkyGradient);

Vec2 SkyGradient::Size() const { return size.x > 0 && size.y > 0 ? size : sprite ? sprite->Size() : Vec2(0); }

Bounds SkyGradient::LocalBounds() const { return Bounds::FromRect(Rect::FromCenter(Vec2(0), Size())); }

void SkyGradient::LateUpdate() {
    if (topVariable && middleVariable && bottomVariable) {
        SetColors(topVariable->value(), middleVariable->value(), bottomVariable->value());
    }
}

// Without a picture, a software rasteriser reads no texel for any of the sky's pixels, however much of the screen it
// fills again in each frame (while the camera zooms, or in the holes of the still picture).
void SkyGradient::Draw(DrawList& list) {
    if (!sprite) return;
    const Vec2 extent = Size();
    const Color rows[] = {bottomColor, middleColor, topColor};
    bool opaque = true;
    for (size_t row = 0; row < 3; ++row) {
        const float y = (static_cast<float>(row) / 2 - 0.5f) * extent.y;
        const Color32 color = ToColor32(rows[row]);
        opaque = opaque && color.a == 255;
        m_vertices[2 * row] = {.position = {-extent.x / 2, y}, .color = color};
        m_vertices[2 * row + 1] = {.position = {extent.x / 2, y}, .color = color};
    }
    Paint paint = MakePaint();
    if (opaque && !paint.material) paint.blend = BlendMode::Replace;
    const Rect shape = Rect::FromCenter(Vec2(0), extent);
    list.Add({.vertices = m_vertices, .indices = kBandIndices, .opaque = opaque ? shape : Rect{}},
             GetTransform().LocalToWorld(), paint);
}

void SkyGradient::SetColors(Color top, Color middle, Color bottom) {
    topColor = top;
    middleColor = middle;
    bottomColor = bottom;
}

Tween SkyGradient::TweenColors(Color top, Color middle, Color bottom, float seconds) {
    const std::array from{topColor, middleColor, bottomColor};
    return Tweens::Between(this, 0.f, 1.f, seconds, [this, from, top, middle, bottom](float along) {
        SetColors(Lerp(from[0], top, along), Lerp(from[1], middle, along), Lerp(from[2], bottom, along));
    });
}
