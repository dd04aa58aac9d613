#pragma once

#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// The base of components that feed a gradient material. They follow their colours, and write only what changed.
class GradientController : public Engine::Behaviour {
public:
    using ColorVariable = Engine::AssetRef<QY::Modular::ColorVariable>;

    static void Describe(Engine::Type<GradientController>& type);

    void SetAlpha(float value);
    void TweenAlpha(float target, float animTime);

    /// Writes to the material of the object's image, for all that share it, and not to the object's renderer.
    bool isUIImage = false;
    float alpha = 1;

protected:
    /// One of the gradient's colours.
    struct Stop {
        Engine::PropertyId property;
        Engine::Color last = Engine::Colors::kClear;  ///< as `Follow` saw it
    };

    /// Once a frame. False skips the alpha too.
    virtual bool FollowColors() = 0;
    /// Writes it if it has changed.
    void Follow(Stop& stop, Engine::Color color);
    void Write(const Stop& stop, Engine::Color color);

private:
    void Start() override { SetAlpha(alpha); }
    void Update() override;
    Engine::PropertyBlock* Target() const;

    float m_lastAlpha = 1;
};
