/*
 * Masks in one of two ways: an image is given a fixed colour, a renderer is switched off, and the
 * scene object itself stays active.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/debug_renderer_masker.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace DM {

void DebugRendererMasker::Describe(Type<DebugRendererMasker>& type) {
    type.Field("isCanvas", &DebugRendererMasker::isCanvas);
    type.Operation("MaskRenderer", &DebugRendererMasker::MaskRenderer);
}
ENGINE_REGISTER(DebugRendererMasker);

void DebugRendererMasker::Wake() {
    // One of the two must be there at waking; otherwise this component goes, but its object stays.
    if (GetComponent<Image>() || GetComponent<Renderer>()) return;
    Log::Error("For DebugRenderer to work, please add an Image or a Renderer component. Destroying this");
    Destroy(this);
}

void DebugRendererMasker::MaskRenderer(bool mask) {
    const auto image = GetComponent<Image>();
    const auto renderer = GetComponent<Renderer>();
    if (image && (isCanvas || !renderer)) {
        // Unmasking gives white, not the colour the image had before masking.
        image->color = mask ? QY::Constants::Colors::Invisible : QY::Constants::Colors::White;
    } else if (renderer) {
        renderer->SetEnabled(!mask);
    }
}

}  // namespace DM
