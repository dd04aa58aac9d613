/*
 * Finds a renderer and runs `UpdateShaderInternal` on it, then on each secondary renderer that is
 * set.
 */
#include "components/looks/shader_controller_base.h"

using namespace Engine;

void ShaderControllerBase::Describe(Type<ShaderControllerBase>& type) {
    type.Field("rend", &ShaderControllerBase::rend);
    type.Field("applyValuesOnStart", &ShaderControllerBase::applyValuesOnStart);
    type.Field("secondaryRenderers", &ShaderControllerBase::secondaryRenderers);
    type.Operation("UpdateShader", &ShaderControllerBase::UpdateShader);
}

void ShaderControllerBase::Start() {
    // Only a note, because `UpdateShader` searches again and reports an error itself.
    if (!FindRenderer()) Log::Info("renderer not found for shader controller: {}", Name());
    if (applyValuesOnStart) UpdateShader();
}

void ShaderControllerBase::UpdateShader() {
    // The main renderer is required: without it the secondary ones are not updated either.
    if (!FindRenderer()) return Log::Error("ERROR! renderer not found for shader controller: {}", Name());
    UpdateShaderInternal(*rend);
    for (const Ref<Renderer>& secondary : secondaryRenderers) {
        if (secondary) UpdateShaderInternal(*secondary);
    }
}

bool ShaderControllerBase::FindRenderer() {
    // A renderer that was assigned wins; one found here is kept for later calls.
    if (!rend) rend = GetComponent<Renderer>();
    return static_cast<bool>(rend);
}
