/*
 * Describes a line's fields on top of its stroke base's, and sets whether it loops.
 */
#include "engine/render/line_renderer.h"

namespace Engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<StrokeRenderer>();
    type.Field("positions", &LineRenderer::m_points);
    type.Field("useWorldSpace", &LineRenderer::m_useWorldSpace);
    type.Field("loop", &LineRenderer::m_loop);
}
ENGINE_REGISTER(LineRenderer);

void LineRenderer::SetLoop(bool loop) {
    m_loop = loop;
    // Called for its effect alone: the points stay as they are.
    EditPoints();
}

}  // namespace Engine
