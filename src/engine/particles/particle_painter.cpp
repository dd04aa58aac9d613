/*
 * Turns live particles into textured quads for a draw list. The constructor samples the system's
 * curves into a table over a particle's life and collects the quads to choose from; drawing looks
 * up each particle's colour and size there, writes four corners, and sends them off in batches.
 * The painter does not look at the system again, so later changes to it need a new painter.
 */
#include "engine/particles/particle_painter.h"

namespace Engine {
namespace {

constexpr size_t kQuadsAtOnce = 256;
/// A system of no more particles than this draws each on its own, so that a still picture of what lies under and over
/// them is holed only where each one is, and not over all the room between them.
constexpr size_t kMostParticlesApart = 24;
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

// Each batch starts at vertex 0, so one table serves them all. Index 7 belongs to quad 1 and is 4
// + `kQuadIndices[1]`; 256 quads need vertices up to 1023, which 16 bits hold.
constexpr auto kIndices = [] {
    std::array<uint16_t, kQuadsAtOnce * 6> indices{};
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint16_t(i / 6 * 4 + kQuadIndices[i % 6]);
    return indices;
}();

float Reach(const Rect& area) { return Length(glm::max(glm::abs(area.Min()), glm::abs(area.Max()))); }

}  // namespace

// The bound is for a start size of 1, and neither small sprites nor a shrinking curve bring it
// below the unit square's.
float ParticleReach(const ParticleSystem& system) {
    float reach = Reach(kUnitSquare), growth = 1;
    for (const AssetRef<Sprite>& sprite : system.sprites) {
        if (sprite) reach = std::max(reach, Reach(sprite->Trimmed()));
    }
    for (const Curve::Key& key : system.sizeOverLife.Keys()) growth = std::max(growth, key.value);
    return reach * growth;
}

ParticlePainter::ParticlePainter(const ParticleSystem& system, float scale) : m_faceMotion(system.faceMotion) {
    for (int step = 0; step <= kLifeSteps; ++step) {
        const float life = float(step) / kLifeSteps;
        // An empty curve leaves the value as it is.
        const auto factor = [life](const Curve& curve) { return curve.IsEmpty() ? 1 : curve.Evaluate(life); };
        m_overLife[step] = {system.colorOverLife.Evaluate(life), scale * factor(system.sizeOverLife)};
        m_overLife[step].color.a *= factor(system.alphaOverLife);
    }
    // A material's own picture holds over the sprites, so that swapping the material changes what flies.
    if (!system.material || !system.material->MainTexture()) {
        for (const AssetRef<Sprite>& sprite : system.sprites) {
            if (!sprite) continue;
            const Rect& area = sprite->Trimmed();
            m_quads.push_back({area, sprite->UvAt(area.Min()), sprite->UvAt(area.Max()), sprite->GetTexture().Get()});
        }
    }
    // `Draw` needs at least one quad to pick from.
    if (m_quads.empty()) m_quads.push_back({kUnitSquare, Vec2(0), Vec2(1)});
}

ParticlePainter::Look ParticlePainter::LookOf(const Particle& particle) const {
    const float life = particle.Age() / particle.startLifetime;
    // The comparison is also false for the NaN of 0 / 0, so a particle without a lifetime gets the
    // first entry.
    const float steps = life > 0 ? std::min(life, 1.f) * kLifeSteps : 0;
    // At the end of life the step stays one short of the last entry, so that `step + 1` exists,
    // and the fraction of 1 yields that entry exactly.
    const int step = std::min(int(steps), kLifeSteps - 1);
    const Look &from = m_overLife[step], &to = m_overLife[step + 1];
    return {particle.startColor * LerpUnclamped(from.color, to.color, steps - step),
            particle.startSize * LerpUnclamped(from.size, to.size, steps - step)};
}

void ParticlePainter::WriteCorners(const Particle& particle, const Quad& quad, Vertex* corners) const {
    const Look look = LookOf(particle);
    const Color32 color = ToColor32(look.color);
    // A particle at rest has no direction to normalize, so it falls back to its rotation.
    const Vec2 heading = m_faceMotion && particle.velocity != Vec2(0) ? Normalized(particle.velocity)
                         : particle.rotation != 0                     ? Direction(particle.rotation)
                                                                      : Vec2(1, 0);
    const Vec2 right = heading * look.size, up = Perpendicular(right);
    const Vec2 first = particle.position + right * quad.area.x + up * quad.area.y;
    const Vec2 across = right * quad.area.width, along = up * quad.area.height;
    corners[0] = {first, quad.uvLow, color};
    corners[1] = {first + across, {quad.uvHigh.x, quad.uvLow.y}, color};
    corners[2] = {first + across + along, quad.uvHigh, color};
    corners[3] = {first + along, {quad.uvLow.x, quad.uvHigh.y}, color};
}

void ParticlePainter::Draw(std::span<const Particle> particles, DrawList& list, const Mat4& matrix,
                           const Paint& paint) const {
    std::array<Vertex, kQuadsAtOnce * 4> corners;
    size_t count = 0;
    Texture* texture = nullptr;
    const size_t atOnce = particles.size() <= kMostParticlesApart ? 1 : kQuadsAtOnce;
    const auto flush = [&] {
        if (count == 0) return;
        list.Add({.vertices = {corners.data(), count * 4}, .indices = {kIndices.data(), count * 6}, .texture = texture},
                 matrix, paint);
        count = 0;
    };
    for (const Particle& particle : particles) {
        // The seed is fixed for a particle, so it keeps its sprite. Of 4 quads, 0.6 picks 2; a
        // seed of 1 would give 4 and is held at 3.
        const Quad& quad = m_quads[ClampInt(int(particle.seed * m_quads.size()), 0, int(m_quads.size()) - 1)];
        // This must come before `texture` changes, as `flush` draws the gathered quads with the
        // old one.
        if (count == atOnce || quad.texture != texture) flush();
        texture = quad.texture;
        WriteCorners(particle, quad, &corners[4 * count++]);
    }
    flush();
}

}  // namespace Engine
