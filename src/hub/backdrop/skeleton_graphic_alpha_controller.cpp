/*
 * Copies the alpha field to the skeleton graphic in Update, and only when it has changed, so
 * SetAlpha shows at the next update.
 */
#include "hub/backdrop/skeleton_graphic_alpha_controller.h"

using namespace Engine;

namespace KV {

void SkeletonGraphicAlphaController::Describe(Type<SkeletonGraphicAlphaController>& type) {
    type.Field("alpha", &SkeletonGraphicAlphaController::alpha);
    type.Field("updateColor", &SkeletonGraphicAlphaController::updateColor);
    type.Operation("SetAlpha", &SkeletonGraphicAlphaController::SetAlpha);
}
ENGINE_REGISTER(SkeletonGraphicAlphaController);

void SkeletonGraphicAlphaController::OnEnable() {
    skeleton = GetComponent<SkeletonGraphic>();
    if (skeleton) color = skeleton->color;
}

void SkeletonGraphicAlphaController::Update() {
    if (!skeleton) skeleton = GetComponent<SkeletonGraphic>();
    // The null test comes first, so a change made while there is no graphic isn't marked as
    // applied. Since m_lastAlpha starts at 1, an alpha left at 1 never touches the graphic's own.
    if (!skeleton || std::exchange(m_lastAlpha, alpha) == alpha) return;
    if (updateColor) color = skeleton->color;
    skeleton->color = color;
    skeleton->color.a = alpha;
}

}  // namespace KV
