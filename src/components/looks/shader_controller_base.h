#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// The base of components that hand values to a renderer's shader. They write its own properties, so that many
/// objects share one material and still look different.
class ShaderControllerBase : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ShaderControllerBase>& type);

    /// Writes the present values to every renderer.
    void UpdateShader();

    Engine::Ref<Engine::Renderer> rend;  ///< none: the one on this object
    bool applyValuesOnStart = false;
    std::vector<Engine::Ref<Engine::Renderer>> secondaryRenderers;

protected:
    virtual void UpdateShaderInternal(Engine::Renderer& target) = 0;

private:
    void Start() override;
    bool FindRenderer();
};
