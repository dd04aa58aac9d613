#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Paints into the texture of its object's material, wherever a marker lies over its `BoxCollider3D`. The painting is
/// done by the shader of `paintShader`, and costs two copies of the texture a frame.
class ScrivelTexture : public Engine::Behaviour {
public:
    struct Hit {
        Engine::Vec2 textureCoord{0};
    };

    static void Describe(Engine::Type<ScrivelTexture>& type);

    /// Starts from the material's picture, or else from `clearColour`.
    void Init();
    void HandleClick(Hit hit);
    void PaintAt(Engine::Vec2 uv);
    void ResetScrivel();

    void SelectColor(Engine::Color color) { paintShader->SetColor("_PaintBrushColour", color); }
    void SelecBrush(float brush) { paintShader->SetFloat("_SelectedBrush", brush); }
    void SelectSize(float size) { paintShader->SetFloat("_PaintBrushSize", size); }

    bool allowPainting = true;
    Engine::Color clearColour;
    Engine::AssetRef<Engine::Material> paintShader;
    Engine::Ref<Engine::Transform> brushPosition;  ///< its position is taken as a point of the screen
    Engine::Vec2 uvTextureHit{0};

private:
    void Update() override;

    std::optional<Hit> HitUnderMarker() const;
    Engine::AssetRef<Engine::Texture> ClearTexture() const;

    Engine::AssetRef<Engine::Material> m_material;  ///< none: that of its renderer
    Engine::AssetRef<Engine::Texture> m_paintTarget;
    Engine::AssetRef<Engine::Texture> m_tempRenderTarget;
};
