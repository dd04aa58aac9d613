#pragma once

#include <array>

#include "engine/particles/particle_system.h"

namespace Engine {

/// How far from its place a particle of size 1 can reach in its life.
float ParticleReach(const ParticleSystem& system);

/// Turns one system's particles into triangles, for one drawing.
class ParticlePainter {
public:
    ParticlePainter(const ParticleSystem& system, float scale);

    void Draw(std::span<const Particle> particles, DrawList& list, const Mat4& matrix, const Paint& paint) const;

private:
    static constexpr int kLifeSteps = 32;

    struct Look {
        Color color;
        float size = 1;
    };

    struct Quad {
        Rect area;
        Vec2 uvLow, uvHigh;
        Texture* texture = nullptr;
    };

    Look LookOf(const Particle& particle) const;
    void WriteCorners(const Particle& particle, const Quad& quad, Vertex* corners) const;

    std::array<Look, kLifeSteps + 1> m_overLife;  ///< the curves, sampled once for all particles
    std::vector<Quad> m_quads;
    bool m_faceMotion;
};

}  // namespace Engine
