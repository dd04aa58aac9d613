#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace SIMMERLY {

/// A piece of pasta: it hops from its box into the pan and bobs while it boils.
class SimmerlyPasta : public Engine::Behaviour {
public:
    using PastaEvent = Engine::Event<Engine::Ref<SimmerlyPasta>>;

    static void Describe(Engine::Type<SimmerlyPasta>& type);

    const Engine::Ref<Engine::SpriteRenderer>& PastaRenderer() const { return _pastaRenderer; }
    virtual void FallWithTween();
    virtual void OnFallCompleted();
    void StartBoilEffect();
    virtual void BoilEffect();
    void StopBoildEffect();

    float _time = 0;  ///< seconds of the fall
    float _delay = 0;
    float _parentRotation = 0;  ///< degrees
    Engine::Ref<Engine::Transform> _fallPlacement;
    Engine::Ref<Engine::Transform> _parentAfterFall;
    Engine::Vec2 _minMaxXOffSet{-0.5f, 0.5f};
    Engine::Vec2 _minMaxYOffSet{-0.1f, 0.1f};
    PastaEvent onFallCompleted;

protected:
    virtual void OnStart() {}
    void Start() override;
    float JumpPower(Engine::Vec3 to) const;
    Engine::Ref<SimmerlyPasta> Self() { return Engine::Ref<SimmerlyPasta>(this); }

    Engine::Vec3 startPosition{0};
    Engine::Ref<Engine::SpriteRenderer> _pastaRenderer;
    Engine::Tween boilTween;
};

/// A bundle of dry spaghetti, which softens into cooked spaghetti as it boils.
class SimmerlyPastaSpaghetti : public SimmerlyPasta {
public:
    static void Describe(Engine::Type<SimmerlyPastaSpaghetti>& type);

    void FallWithTween() override;
    void OnFallCompleted() override;
    void BoilEffect() override;

    Engine::Ref<Engine::SpriteRenderer> unHeatedRenderer;
    Engine::Ref<Engine::SpriteRenderer> heatedSpaghetti;

protected:
    void OnStart() override;
};

}  // namespace SIMMERLY
