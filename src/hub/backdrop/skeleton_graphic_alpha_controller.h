#pragma once

#include "engine/scene/behaviour.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace KV {

/// Gives its object's skeleton graphic the alpha in a field, for an animation or a binding to fade.
class SkeletonGraphicAlphaController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SkeletonGraphicAlphaController>& type);

    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }

    float alpha = 1;
    bool updateColor = false;  ///< keeps tints that others have made since it was enabled

private:
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::SkeletonGraphic> skeleton;
    Engine::Color color;
    float m_lastAlpha = 1;
};

}  // namespace KV
