#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Renderer;
}

/// Sets or slides the offset of one texture of its renderer's own material, as a pot's soup rising in layers.
class SetMaterialOffset : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetMaterialOffset>& type);

    Engine::Vec2 Offset();
    void SetOffset(Engine::Vec2 offset);
    void SetXOffset(float xOffset);
    void SetYOffset(float yOffset);
    void TweenOffset(Engine::Vec2 targetOffset, float time, float delay);
    void TweenXOffset(float targetXOffset, float time, float delay);
    void TweenYOffset(float targetYOffset, float time, float delay);
    /// Jumps to `startValue` at once, before the delay.
    void TweenYOffset(float startValue, float targetYOffset, float time, float delay);

    std::string m_textureName = "_MainTex";
    Engine::Ref<Engine::Renderer> rend;

private:
    void Wake() override;
    void SlideY(float targetYOffset, float time, float delay, bool log);
};
