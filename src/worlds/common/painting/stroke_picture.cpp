/*
 * Draws strokes into a render target and shows it as a single textured quad. Repaint fixes the
 * rectangle that the target covers, in the strokes' space, and Add relies on that rectangle to
 * paint more strokes over the same pixels. Draw stretches the quad over it and applies the
 * parent's current transform, so moving the parent needs no repaint.
 */
#include "worlds/common/painting/stroke_picture.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

using namespace Engine;

namespace VBSCRIVEL {

void StrokePicture::Describe(Type<StrokePicture>& type) { type.Base<Renderer>(); }
ENGINE_REGISTER(StrokePicture);

bool StrokePicture::NeedsRepaint() const { return !m_picture || m_screenSize != Screen::Size(); }

bool StrokePicture::Add(std::span<Renderer* const> strokes) {
    if (NeedsRepaint()) return false;
    // No clear colour is given, unlike in Repaint, so what is already in the picture stays.
    Graphics::DrawInto(*m_picture, strokes, SpaceToPicture() * glm::inverse(m_space->LocalToWorld()));
    return true;
}

bool StrokePicture::Repaint(std::span<Renderer* const> strokes) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_space) return false;
    // The picture covers the camera's view pixel for pixel, so that it looks just as the strokes did.
    const Rect seen = camera->VisibleRect(m_space->Position().z);
    Bounds local = Bounds::FromMinMax(m_space->InverseTransformPoint(Vec3(seen.Min(), 0)),
                                      m_space->InverseTransformPoint(Vec3(seen.Max(), 0)));
    // The parent may be turned, so two corners are not enough: for a square view turned by 45
    // degrees, opposite corners can share an x or a y and span no area.
    local.Encapsulate(m_space->InverseTransformPoint(Vec3(seen.Left(), seen.Top(), 0)));
    local.Encapsulate(m_space->InverseTransformPoint(Vec3(seen.Right(), seen.Bottom(), 0)));
    m_rect = local.ToRect();
    // Both sizes are divided by, here or in SpaceToPicture.
    if (m_rect.IsEmpty() || seen.IsEmpty()) return false;

    const Vec2 pixels = glm::round(camera->PixelSize() * m_rect.Size() / seen.Size());
    if (!m_picture || m_picture->Size() != pixels)
        m_picture = Texture::CreateRenderTarget(int(pixels.x), int(pixels.y));
    m_screenSize = Screen::Size();
    Graphics::DrawInto(*m_picture, strokes, SpaceToPicture() * glm::inverse(m_space->LocalToWorld()), Colors::kClear);
    return true;
}

Mat4 StrokePicture::SpaceToPicture() const {
    Mat4 toClip(1);
    toClip[0].x = 2 / m_rect.width;
    toClip[1].y = 2 / m_rect.height;
    toClip[2].z = 0;  // whatever their depth, the strokes lie in the picture
    // Maps the rectangle to -1..1. With x = 2 and width = 4 the scale is 0.5 and the offset -2, so
    // 2 goes to -1 and 6 to 1.
    toClip[3] = {-1 - 2 * m_rect.x / m_rect.width, -1 - 2 * m_rect.y / m_rect.height, 0, 1};
    return toClip;
}

Bounds StrokePicture::LocalBounds() const { return Bounds::FromRect(m_rect); }

Bounds StrokePicture::WorldBounds() const {
    return m_space ? LocalBounds().Transformed(m_space->LocalToWorld()) : LocalBounds();
}

void StrokePicture::Draw(DrawList& list) {
    if (!m_picture || !m_space) return;
    const Vec2 low = m_rect.Min(), high = m_rect.Max();
    const Vertex corners[] = {{low, {0, 0}}, {{high.x, low.y}, {1, 0}}, {high, {1, 1}}, {{low.x, high.y}, {0, 1}}};
    list.Add({.vertices = corners, .indices = kQuadIndices, .texture = m_picture.Get()}, m_space->LocalToWorld(),
             MakePaint());
}

}  // namespace VBSCRIVEL
