/*
 * Finds the colliders that a convex probe overlaps or meets on a straight sweep. Run validates the
 * input, flushes pending changes and gathers fixtures near the swept box; Sweep::Against then
 * measures each one exactly. Hits are reduced to one for each collider and sorted.
 */
#include "engine/physics/detail/shape_query.h"

#include "engine/physics/detail/simulation.h"

namespace Engine {

namespace {

constexpr float kMaxDistance = 1e5f;
// A sweep that has not arrived after this many advances counts as a miss.
constexpr int kMaxAdvances = 32;
/// A sweep has arrived when it is this near.
constexpr float kSweepTolerance = 1e-3f;

// Holds the probe's shape by reference, so it must not outlive the query.
struct Sweep {
    const b2Shape& shape;
    b2Transform start;
    Vec2 direction;
    float length;

    // The probe does not turn on its way, so the boxes at both ends together cover everything
    // between.
    b2AABB Area() const {
        b2AABB area, end;
        shape.ComputeAABB(&area, start, 0);
        shape.ComputeAABB(&end, {start.p + ToNative(direction * length), start.q}, 0);
        area.Combine(end);
        return area;
    }

    /// Advances to the plane that parts the two shapes, again and again: on convex ones that never overshoots.
    std::optional<ShapeQuery::Hit> Against(b2Fixture& fixture) const {
        PhysicsShape* met = &NativeShape::Of(fixture).Component();
        b2Transform target = fixture.GetBody()->GetTransform();
        // Distances are measured relative to the start, which spares float precision far from the
        // world's origin. The start is added back to the hit point.
        target.p -= start.p;
        Vec2 normal = -direction;
        float travelled = 0;
        for (int advance = 0; advance < kMaxAdvances && travelled <= length; ++advance) {
            const Gap gap = GapBetween(shape, {ToNative(direction * travelled), start.q}, *fixture.GetShape(), target);
            if (gap.distance <= (advance == 0 ? kOverlapTolerance : kSweepTolerance)) {
                // A probe with radius 0 that overlaps at once reports its own start as the point.
                // The normal is then still the reversed direction.
                const bool startsInside = advance == 0 && shape.m_radius == 0;
                return {{met, FromNative(start.p) + (startsInside ? Vec2(0) : gap.point), normal, travelled}};
            }
            normal = gap.normal;
            // How much of each unit travelled closes the gap. With a gap of 2 and an approach of
            // 0.5 the probe can advance by 4. At zero or less it never gets nearer, and the sweep
            // ends.
            const float approach = -Dot(direction, normal);
            if (approach <= 0) break;
            travelled += gap.distance / approach;
        }
        return {};
    }
};

// A collider may consist of several fixtures, each of which can give a hit.
void KeepNearestOfEachShape(std::vector<ShapeQuery::Hit>& hits, const ShapeQuery::Hit& hit) {
    const auto earlier = std::ranges::find(hits, hit.shape, &ShapeQuery::Hit::shape);
    if (earlier == hits.end()) {
        hits.push_back(hit);
    } else if (hit.distance < earlier->distance) {
        *earlier = hit;
    }
}

auto RankOf(const ShapeQuery::Hit& hit) {
    const NativeShape& native = *NativeShape::Of(*hit.shape);
    const b2Vec2 size = native.Extent().GetExtents();
    // The serial settles remaining ties, and OrZero keeps a z that is not finite from upsetting
    // the sort.
    return std::tuple(hit.distance, OrZero(hit.shape->GetTransform().Position().z), size.x * size.y, native.Serial());
}

}  // namespace

std::vector<ShapeQuery::Hit> ShapeQuery::Run(PhysicsSpace space, LayerMask mask) const {
    if (!IsSane(origin) || !IsSane(direction) || !IsSane(degrees)) return {};
    const Vec2 unit = Normalized(direction);
    // Without a direction or a positive distance, NaN included, the length is 0 and the query just
    // tests the overlap at the origin.
    const float length = distance > 0 && unit != Vec2(0) ? std::min(distance, kMaxDistance) : 0;
    const Sweep sweep{probe.Shape(), {ToNative(origin), b2Rot(glm::radians(degrees))}, unit, length};

    Simulation& simulation = Simulation::Of(space);
    simulation.Flush();
    std::vector<Hit> hits;
    simulation.ForEachFixtureNear(sweep.Area(), [&](b2Fixture& fixture) {
        // Only the layer filters here, so triggers are reported too.
        if (!mask.Contains(NativeShape::Of(fixture).Layer())) return;
        if (const std::optional<Hit> hit = sweep.Against(fixture)) KeepNearestOfEachShape(hits, *hit);
    });
    std::ranges::sort(hits, {}, RankOf);
    return hits;
}

}  // namespace Engine
