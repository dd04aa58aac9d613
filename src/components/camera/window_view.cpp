#include "components/camera/window_view.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"

using namespace Engine;

void WindowView::Describe(Type<WindowView>& type) {
    type.Field("size", &WindowView::size);
    type.Field("seenSize", &WindowView::seenSize);
    type.Field("camera", &WindowView::camera).Required();
    type.Field("view", &WindowView::view).Required();
    type.Check([](const WindowView& self, Checker& checker) {
        if (!(self.size.x > 0 && self.size.y > 0 && self.seenSize > 0)) checker.Fail("a window needs a size");
    });
}
ENGINE_REGISTER(WindowView);

// After the cameras have moved, so that the far one looks through the window as the main one sees it now.
void WindowView::LateUpdate() {
    const Ref<Camera> eye = Camera::Main();
    if (!camera || !view || !eye || eye == camera || eye->orthographicSize <= 0) return;

    const float pixelsPerUnit = Screen::Size().y / (2 * eye->orthographicSize);
    const Vec2Int pixels{std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit))),
                         std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)))};
    if (!m_picture || m_picture->Size() != Vec2(pixels)) {
        m_picture = Texture::CreateRenderTarget(pixels.x, pixels.y);
        view->sprite = Sprite::Create(m_picture, Vec2(0.5f), static_cast<float>(pixels.y) / size.y);
    }
    camera->target = m_picture;
    camera->orthographic = true;

    // What lies at a point of the screen is what the far camera would show there across the whole screen.
    const float farPerNear = seenSize / eye->orthographicSize;
    const Vec2 fromMiddle = Vec2(GetTransform().Position()) - Vec2(eye->GetTransform().Position());
    camera->orthographicSize = size.y / 2 * farPerNear;
    camera->GetTransform().SetLocalPositionXY(fromMiddle * farPerNear);
}
