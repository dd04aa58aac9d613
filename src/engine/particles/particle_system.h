#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

namespace Engine {

class PhysicsShape;

/// Whether a call also goes to the particle systems on the objects below.
enum class WithChildren { Yes, No };

/// Emits, moves and draws particles. They always lie flat to the screen, and take their size from the object's scale.
/// Every field may be changed at any time.
class ParticleSystem : public Renderer {
public:
    /// `Local` particles move along with the object; `World` ones are left behind.
    enum class Space { World, Local };
    enum class WhenDone { Nothing, Deactivate, Destroy };

    struct Burst {
        static void Describe(Type<Burst>& type);

        FloatRange count;
        float time = 0;  ///< seconds into each pass
    };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning; live particles stay. It resumes a paused system, and changes nothing on a
    /// looping one that is emitting.
    void Play(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    /// Stops emitting; live particles finish their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    /// Removes the live particles.
    void Clear(WithChildren children = WithChildren::Yes);
    void StopAndClear(WithChildren children = WithChildren::Yes);
    /// That many at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return m_emitting && !m_paused; }
    bool IsPaused() const { return m_paused; }
    /// Emitting, or moving live particles.
    bool IsPlaying() const { return !m_paused && IsAlive(WithChildren::No); }
    /// It has particles or will make more.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;

    /// The live particles, oldest first, to read and to write. Not to be kept beyond the frame or an `Emit`.
    std::span<Particle> Particles() { return m_particles; }
    int ParticleCount() const { return int(m_particles.size()); }
    /// Within `onTrigger`: those that have just entered one of `triggers`.
    std::vector<Particle*> EnteredParticles();
    /// With `sizeOverLife`, before the object's scale.
    float CurrentSize(const Particle& particle) const;
    Vec3 WorldPosition(const Particle& particle) const;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    /// The engine calls this in every frame while the component is enabled.
    void Advance(float seconds);

    // When particles come.
    float duration = 1;  ///< seconds of one pass
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;   ///< starts as if it had been playing for a lifetime
    float delay = 0;        ///< seconds
    float rate = 0;         ///< particles a second
    float ratePerUnit = 0;  ///< particles for each world unit that the object moves
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    float simulationSpeed = 1;
    WhenDone whenDone = WhenDone::Nothing;  ///< for its object, once it and the systems below it are no longer alive

    // Where they start and how they fly.
    Space space = Space::World;
    FloatRange radius;     ///< from the centre: [0, r] fills a disc, r alone makes a ring
    Vec2 box{0};           ///< the size of a rectangle to start in
    float direction = 90;  ///< degrees
    float spread = 360;    ///< degrees round `direction`, for the flight and for the place on the ring
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 1;
    FloatRange startSize = 1;  ///< times the sprite's own size
    FloatRange startRotation;
    FloatRange spin;          ///< degrees a second
    float gravity = 0;        ///< units a second squared, downwards
    float drag = 0;           ///< how fast the speed decays, per second
    Vec2 wind{0};             ///< a velocity added to every particle's
    float wobble = 0;         ///< the greatest speed of a sideways weaving
    bool faceMotion = false;  ///< keeps the sprite's right side pointing along the velocity

    // How they look. The curves and the gradient run over a particle's life and multiply; empty ones do nothing.
    std::vector<AssetRef<Sprite>> sprites;  ///< each particle takes one; none draws squares of the material's texture
    Color startColor;
    std::vector<Color> colors;  ///< each particle takes one, times `startColor`
    Gradient colorOverLife;
    Curve alphaOverLife;
    Curve sizeOverLife;
    Curve speedOverLife;
    Curve spinOverLife;
    BlendMode blend = BlendMode::Normal;

    std::vector<Ref<PhysicsShape>> triggers;
    Event<> onTrigger;  ///< once in a frame in which particles entered a trigger

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForSystems(WithChildren children, void (*act)(ParticleSystem&));
    void Begin();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    void EmitAt(int count, Vec2 worldOffset);
    Particle NewParticle() const;
    void TestTriggers();
    void FinishIfDone();
    /// From `space` into the world.
    Mat4 SpaceToWorld() const;
    /// Round the particles, in `space`.
    Bounds ParticleBounds() const;
    /// How much the object's scale enlarges lengths in `space`.
    float SpaceScale() const;

    std::vector<Particle> m_particles;
    std::vector<size_t> m_entered;
    float m_time = 0;  ///< seconds into the pass; negative during the delay
    float m_owed = 0;  ///< the fraction of a particle that the rates have built up
    Vec2 m_lastPosition{0};
    bool m_emitting = false;
    bool m_paused = false;
    bool m_awaitsEnd = false;
};

}  // namespace Engine
