/*
 * Compares the colour each frame with the last one it took up, and reaches for the graphic's
 * material only when they differ.
 */
#include "components/looks/skeleton_sum_color_shader_controller.h"

#include "engine/skeleton/skeleton_graphic.h"

using namespace Engine;

void SkeletonSumColorShaderController::Describe(Type<SkeletonSumColorShaderController>& type) {
    type.Field("color", &SkeletonSumColorShaderController::color);
}
ENGINE_REGISTER(SkeletonSumColorShaderController);

void SkeletonSumColorShaderController::Update() {
    // The remembered colour starts clear, so a colour left clear writes nothing.
    if (Approximately(color, m_lastColor)) return;
    m_lastColor = color;
    const Ref<SkeletonGraphic> graphic = GetComponent<SkeletonGraphic>();
    if (graphic && graphic->material) graphic->material->SetColor("_SumColor", color);
}
