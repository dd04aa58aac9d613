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
    // How it falls, set by its box before each fall.
    float& Time() { return _time; }
    float& Delay() { return _delay; }
    float& ParentRotation() { return _parentRotation; }
    Engine::Ref<Engine::Transform>& FallPlacement() { return _fallPlacement; }
    Engine::Ref<Engine::Transform>& ParentAfterFall() { return _parentAfterFall; }
    Engine::Vec2& MinMaxXOffSet() { return _minMaxXOffSet; }
    Engine::Vec2& MinMaxYOffSet() { return _minMaxYOffSet; }

    virtual void FallWithTween();
    /// The fall into a strainer: wider, and lower, than into a pan.
    virtual void FallWithTweenForStrainer();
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
    /// Lying in what it fell into, behind the rim.
    void SetPlacedLayer();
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
    void FallWithTweenForStrainer() override;
    void OnFallCompleted() override;
    void BoilEffect() override;

    Engine::Ref<Engine::SpriteRenderer> unHeatedRenderer;
    Engine::Ref<Engine::SpriteRenderer> heatedSpaghetti;

protected:
    void OnStart() override;
};

}  // namespace SIMMERLY
