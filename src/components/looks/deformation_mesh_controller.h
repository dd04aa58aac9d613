#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Sets up a mesh or a sprite that has the material `wave`, each time it is enabled.
class DeformationMeshController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DeformationMeshController>& type);

    /// With false, only the wave's speed, frequency and amplitude.
    void SetValues(bool includeTextureAndEffectTransform);
    /// Like `SetValues(true)`, but the picture stands still.
    void SetDefaultValues();

    // A sprite renderer keeps its own picture and colour, whatever these say.
    bool useSpriteTexture = false;  ///< `sprite` in place of `texture`
    Engine::AssetRef<Engine::Texture> texture;
    Engine::AssetRef<Engine::Sprite> sprite;
    bool useCustomColor = false;
    Engine::Color color = Engine::Colors::kClear;
    bool setTilingAndOffset = false;
    Engine::Vec2 tiling{1};
    Engine::Vec2 offset{0};

    float Speed = 0;      ///< radians a second
    float Frequency = 0;  ///< radians a unit of height
    float Amplitude = 0;  ///< units, at the top
    bool useTransformForBottom = true;
    Engine::Ref<Engine::Transform> bottomEffectPosition;  ///< nothing moves below its local y
    float bottomLocalPosition = -2;                       ///< the same, without a transform

private:
    void OnEnable() override;
    void WritePicture();
    void WriteWave(float speed, float frequency, float amplitude);

    Engine::Ref<Engine::Renderer> m_rend;
};
