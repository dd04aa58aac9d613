/*
 * Runs particles frame by frame: `Advance` moves and ages the live ones, emits new ones by time
 * and by distance, tests them against triggers and then checks whether the system has ended. The
 * public controls mostly set flags that `Advance` reads, while `Begin` resets the clock. New
 * particles go through `EmitAt`, which keeps the limit and stores them in world or object
 * coordinates; `SpaceToWorld` and `SpaceScale` have to agree with that choice. `m_owed` carries
 * fractions of a particle between frames and serves both rates.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/particles/particle_painter.h"
#include "engine/physics/physics_shape.h"
#include "engine/scene/phase_list.h"

namespace Engine {
namespace {

using Simulated = PhaseList<ParticleSystem, Phase::Effects>;

constexpr float kPrewarmStep = 0.05f;  ///< seconds
// Caps a prewarm at 60 / 0.05 = 1200 steps, however long the particles live.
constexpr float kLongestPrewarm = 60;  ///< seconds
constexpr float kWobbleRate = 4;       ///< radians a second

float Pick(const FloatRange& range) { return range.min == range.max ? range.min : Random::Range(range.min, range.max); }

// An empty curve yields 1, so callers can multiply without testing for it.
float Factor(const Curve& overLife, const Particle& particle) {
    return overLife.IsEmpty() ? 1 : overLife.Evaluate(particle.Age() / particle.startLifetime);
}

/// The transform's placement with any tilt out of the screen's plane undone.
Mat4 Flattened(const Transform& transform) {
    Mat4 matrix = transform.LocalToWorld();
    // Headings come from the axes as seen on screen, but lengths from the full 3D axes, so a tilt
    // doesn't narrow anything. At scale 2, turned 60 degrees about the vertical, the x axis shows
    // as (1, 0) and is stretched back to (2, 0).
    const Vec2 right = Direction(Heading(Vec2(matrix[0])));
    // The sign of the cross product keeps a mirrored object mirrored.
    const Vec2 up = Perpendicular(right) * Sign(Cross(right, Vec2(matrix[1])));
    return {Vec4(right * Length(Vec3(matrix[0])), 0, 0), Vec4(up * Length(Vec3(matrix[1])), 0, 0), Vec4(0, 0, 1, 0),
            matrix[3]};
}

}  // namespace

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("count", &Burst::count);
    type.Field("time", &Burst::time);
    type.Shorthand("count");
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>();
    type.Field("duration", &Self::duration);
    type.Field("loop", &Self::loop);
    type.Field("playOnEnable", &Self::playOnEnable);
    type.Field("prewarm", &Self::prewarm);
    type.Field("delay", &Self::delay);
    type.Field("rate", &Self::rate);
    type.Field("ratePerUnit", &Self::ratePerUnit);
    type.Field("bursts", &Self::bursts);
    type.Field("maxParticles", &Self::maxParticles);
    type.Field("simulationSpeed", &Self::simulationSpeed);
    type.Field("whenDone", &Self::whenDone);
    type.Field("space", &Self::space);
    type.Field("radius", &Self::radius);
    type.Field("box", &Self::box);
    type.Field("direction", &Self::direction);
    type.Field("spread", &Self::spread);
    type.Field("startLifetime", &Self::startLifetime);
    type.Field("startSpeed", &Self::startSpeed);
    type.Field("startSize", &Self::startSize);
    type.Field("startRotation", &Self::startRotation);
    type.Field("spin", &Self::spin);
    type.Field("gravity", &Self::gravity);
    type.Field("drag", &Self::drag);
    type.Field("wind", &Self::wind);
    type.Field("wobble", &Self::wobble);
    type.Field("faceMotion", &Self::faceMotion);
    type.Field("sprites", &Self::sprites);
    type.Field("startColor", &Self::startColor);
    type.Field("colors", &Self::colors);
    type.Field("colorOverLife", &Self::colorOverLife);
    type.Field("alphaOverLife", &Self::alphaOverLife);
    type.Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("speedOverLife", &Self::speedOverLife);
    type.Field("spinOverLife", &Self::spinOverLife);
    type.Field("blend", &Self::blend);
    type.Field("triggers", &Self::triggers);
    type.Field("onTrigger", &Self::onTrigger);
    type.Operation("Play", [](Self& self) { self.Play(); });
    type.Operation("Pause", [](Self& self) { self.Pause(); });
    type.Operation("Stop", [](Self& self) { self.Stop(); });
    type.Operation("Clear", [](Self& self) { self.Clear(); });
    type.Operation("Emit", &Self::Emit);
    type.Check([](const Self& self, Checker& checker) {
        if (self.duration <= 0) checker.Fail("a particle system's duration must be above 0");
        if (self.sprites.empty() && !self.material) checker.Fail("a particle system needs sprites or a material");
    });
}
ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Simulated::Join(*this);
    m_lastPosition = Vec2(GetTransform().Position());
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    StopAndClear(WithChildren::No);
    // Drops the pending end, so that `whenDone` doesn't act on a run cut short by disabling.
    m_awaitsEnd = false;
    Simulated::Leave(*this);
    Renderer::OnDisable();
}

void ParticleSystem::ForSystems(WithChildren children, void (*act)(ParticleSystem&)) {
    act(*this);
    if (children == WithChildren::No) return;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        if (system != this) act(*system);
    }
}

void ParticleSystem::Play(WithChildren children) {
    ForSystems(children, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Pause(WithChildren children) {
    // Only a live system can be paused: `Begin` takes the flag as a request to resume and returns
    // early, so a finished system marked as paused would ignore its next `Play`.
    ForSystems(children, [](ParticleSystem& system) { system.m_paused = system.IsAlive(WithChildren::No); });
}

void ParticleSystem::Stop(WithChildren children) {
    ForSystems(children, [](ParticleSystem& system) { system.m_emitting = system.m_paused = false; });
}

void ParticleSystem::Clear(WithChildren children) {
    ForSystems(children, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::StopAndClear(WithChildren children) {
    Stop(children);
    Clear(children);
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    if (m_emitting || !m_particles.empty()) return true;
    return children == WithChildren::Yes &&
           std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAlive(WithChildren::No); });
}

void ParticleSystem::Begin() {
    // Clearing the flag is all that a resume does; the clock stays where it was. A system that
    // doesn't loop starts over even in mid-pass.
    if (std::exchange(m_paused, false) || (m_emitting && loop)) return;
    m_emitting = m_awaitsEnd = true;
    m_time = -delay;
    m_owed = 0;
    m_lastPosition = Vec2(GetTransform().Position());
    if (!prewarm) return;
    // Calls `Simulate` and not `Advance`, so `simulationSpeed`, triggers and distance play no
    // part. A longest lifetime of 1 takes about 20 steps, which also use up any delay.
    for (float left = std::min(startLifetime.max, kLongestPrewarm); left > 0; left -= kPrewarmStep)
        Simulate(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    if (m_paused) return;
    Simulate(seconds * std::max(simulationSpeed, 0.f));
    if (ratePerUnit > 0) EmitOverDistance();
    if (!triggers.empty()) TestTriggers();
    FinishIfDone();
}

void ParticleSystem::Simulate(float seconds) {
    // Old particles move first, so that new ones are not moved in the step that creates them.
    if (!m_particles.empty()) MoveParticles(seconds);
    // A duration of 0 must not get through: `std::fmod` would give NaN, and a looping system would
    // never leave the loop.
    if (m_emitting && duration > 0) EmitOverTime(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // The exponential makes drag independent of the step: at a drag of 1, two steps of 0.5 s leave
    // the same 37% of the speed as one of 1 s.
    const float scale = SpaceScale(), damping = std::exp(-drag * seconds);
    const Vec2 fall(0, -gravity * scale * seconds), drift = wind * scale * seconds;
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * damping + fall;
        // The curve, the wind and the wobble shift only the position, so drag and gravity act on a
        // velocity free of them.
        particle.position += particle.velocity * (Factor(speedOverLife, particle) * seconds) + drift;
        if (wobble != 0) {
            particle.position.x +=
                wobble * scale * seconds * std::sin(kWobbleRate * particle.Age() + 2 * kPi * particle.seed);
        }
        particle.rotation += particle.spin * Factor(spinOverLife, particle) * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    float from = m_time;
    m_time += seconds;
    for (;;) {
        // Each turn covers the part of one pass that lies in this step. With a duration of 1, a
        // rate of 20 and the clock at 0.95, a step of 0.1 owes 20 * 0.05 = 1 particle for the end
        // of this pass and 1 more for the start of the next.
        const float to = std::min(m_time, duration);
        for (const Burst& burst : bursts) {
            // The end is left out, so a burst on the border of two steps fires once; one timed at
            // `duration` or later doesn't fire.
            if (burst.time >= from && burst.time < to) Emit(RoundToInt(Pick(burst.count)));
        }
        m_owed += rate * std::max(0.f, to - std::max(from, 0.f));
        if (m_time < duration) break;
        m_emitting = loop;
        if (!loop) break;
        m_time = std::fmod(m_time, duration);
        from = 0;
    }
    // Whole particles go now and the fraction waits: 2.7 emits 2 and keeps 0.7. What `Emit` turns
    // away at the limit is not owed later.
    const int count = int(m_owed);
    m_owed -= count;
    Emit(count);
}

/// Spreads them along the way, so that a fast finger leaves no gaps.
void ParticleSystem::EmitOverDistance() {
    const Vec2 position(GetTransform().Position());
    const Vec2 back = std::exchange(m_lastPosition, position) - position;
    if (!m_emitting) return;
    // The limit also bounds the loop below when the object jumps a long way.
    m_owed = std::min(m_owed + ratePerUnit * Length(back), float(maxParticles));
    const int count = int(m_owed);
    m_owed -= count;
    // The first sits at the current place and the others lead back: for a count of 4 the offsets
    // are 0, 0.25, 0.5 and 0.75 of the way.
    for (int i = 0; i < count; ++i) EmitAt(1, back * (float(i) / count));
}

void ParticleSystem::Emit(int count) { EmitAt(count, {}); }

void ParticleSystem::EmitAt(int count, Vec2 worldOffset) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    const Mat4 toWorld = Flattened(GetTransform());
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_particles.emplace_back(NewParticle());
        if (space == Space::Local) continue;
        particle.position = Vec2(toWorld * Vec4(particle.position, 0, 1)) + worldOffset;
        // The 0 as last component leaves out the object's position, so the velocity is only turned
        // and scaled.
        particle.velocity = Vec2(toWorld * Vec4(particle.velocity, 0, 0));
    }
}

Particle ParticleSystem::NewParticle() const {
    // A direction of 90 with a spread of 60 gives 60 to 120 degrees. One heading serves both place
    // and flight, so positive speeds lead outwards.
    const Vec2 heading = Direction(direction + spread * (Random::Value() - 0.5f));
    // In a full disc, a random 0.25 lands at half the radius, the circle that holds a quarter of
    // the area.
    const float distance = Lerp(radius.min, radius.max, std::sqrt(Random::Value()));  // even over the area
    const Vec2 inBox{Random::Value() - 0.5f, Random::Value() - 0.5f};
    // `Factor` divides by this, so it is held to at least one time step.
    const float lifetime = std::max(Pick(startLifetime), Time::kStep);
    return {.position = heading * distance + box * inBox,
            .velocity = heading * Pick(startSpeed),
            .rotation = Pick(startRotation),
            .spin = Pick(spin),
            .startSize = Pick(startSize),
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
            .startColor = colors.empty() ? startColor : startColor * Random::Pick(colors),
            .seed = Random::Value()};
}

void ParticleSystem::TestTriggers() {
    const Mat4 toWorld = SpaceToWorld();
    for (size_t i = 0; i < m_particles.size(); ++i) {
        const Vec2 position(toWorld * Vec4(m_particles[i].position, 0, 1));
        const bool inside = std::ranges::any_of(triggers, [&](const Ref<PhysicsShape>& trigger) {
            return trigger && trigger->ActiveAndEnabled() && trigger->Contains(position);
        });
        // All triggers count as one area: passing from one into another that overlaps it is no new
        // entry. Indexes are kept instead of pointers, since an `Emit` by a listener can
        // reallocate the particles.
        if (!std::exchange(m_particles[i].insideTrigger, inside) && inside) m_entered.push_back(i);
    }
    if (!m_entered.empty()) onTrigger.Invoke();
    m_entered.clear();
}

std::vector<Particle*> ParticleSystem::EnteredParticles() {
    std::vector<Particle*> entered;
    for (const size_t index : m_entered) {
        if (index < m_particles.size()) entered.push_back(&m_particles[index]);
    }
    return entered;
}

void ParticleSystem::FinishIfDone() {
    // Only `Begin` sets `m_awaitsEnd`, so particles from `Emit` alone don't bring about an ending,
    // and each run ends at most once.
    if (whenDone == WhenDone::Nothing || !m_awaitsEnd || IsAlive()) return;
    m_awaitsEnd = false;
    if (whenDone == WhenDone::Destroy) return Destroy(Owner());
    SetActive(false);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * Factor(sizeOverLife, particle);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return MultiplyPoint(SpaceToWorld(), ToVec3(particle.position));
}

Mat4 ParticleSystem::SpaceToWorld() const {
    if (space == Space::Local) return Flattened(GetTransform());
    Mat4 matrix(1);
    matrix[3].z = GetTransform().Position().z;
    return matrix;
}

float ParticleSystem::SpaceScale() const {
    // The matrix of a local system already holds the scale, so it would count twice here.
    return space == Space::Local ? 1 : Length(Vec3(GetTransform().LocalToWorld()[0]));
}

// Needs at least one particle, as the infinite corners would otherwise stay inverted;
// `WorldBounds` tests for that first.
Bounds ParticleSystem::ParticleBounds() const {
    Vec2 low(kInfinity), high(-kInfinity);
    float largest = 0;
    for (const Particle& particle : m_particles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
        largest = std::max(largest, particle.startSize);
    }
    return Bounds::FromRect(Rect::FromMinMax(low, high).Expanded(largest * SpaceScale() * ParticleReach(*this)));
}

Bounds ParticleSystem::WorldBounds() const {
    return m_particles.empty() ? Bounds{GetTransform().Position()} : ParticleBounds().Transformed(SpaceToWorld());
}

Bounds ParticleSystem::LocalBounds() const {
    const Bounds world = WorldBounds();
    return Bounds::FromMinMax(GetTransform().InverseTransformPoint(world.Min()),
                              GetTransform().InverseTransformPoint(world.Max()));
}

void ParticleSystem::Draw(DrawList& list) {
    if (m_particles.empty()) return;
    Paint paint = MakePaint();
    paint.blend = blend;
    ParticlePainter(*this, SpaceScale()).Draw(m_particles, list, SpaceToWorld(), paint);
}

}  // namespace Engine
