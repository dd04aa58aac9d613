/*
 * Passes `cutoff` to the renderer as "_CutoffY", but only in frames where it differs from the last
 * one seen.
 */
#include "components/looks/fill_texture_shader_controller.h"

#include <utility>

#include "engine/render/renderer.h"

using namespace Engine;

void FillTextureShaderController::Describe(Type<FillTextureShaderController>& type) {
    type.Field("cutoff", &FillTextureShaderController::cutoff);
    type.Shorthand("cutoff");
}
ENGINE_REGISTER(FillTextureShaderController);

void FillTextureShaderController::Update() {
    // Enabling empties the optional, and an empty one equals no number, so the first update after
    // it writes even 0.
    if (std::exchange(m_lastCutoff, cutoff) == cutoff) return;
    if (const Ref<Renderer> rend = GetComponent<Renderer>()) rend->properties.SetFloat("_CutoffY", cutoff);
}
