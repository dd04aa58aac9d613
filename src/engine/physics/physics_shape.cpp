/*
 * Traces a collider's outline into convex pieces and answers geometric questions from them, also
 * while the collider is disabled. Retrace() caches the pieces in local space, PiecesAround()
 * places them in the world relative to a chosen origin, and the queries measure gaps from there. A
 * NativeShape stands for the collider in the simulation while it is enabled. Whatever alters the
 * outline must go through Reshape(), which discards the cache and marks the native shape.
 */
#include "engine/physics/physics_shape.h"

#include "engine/physics/detail/native_shape.h"
#include "engine/physics/detail/simulation.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

/// The gap from a shape at the origin to the nearest of the pieces; nothing when none has an area or a length.
std::optional<Gap> GapToNearest(const b2Shape& shape, const std::vector<ConvexPiece>& pieces) {
    std::optional<Gap> nearest;
    for (const ConvexPiece& piece : pieces) {
        const std::optional<NativePiece> native = NativePiece::From(piece);
        if (!native) continue;
        // Both sides stay at the identity because the pieces were already moved relative to the
        // probe's origin.
        const Gap gap = GapBetween(shape, kNativeIdentity, native->Shape(), kNativeIdentity);
        if (!nearest || gap.distance < nearest->distance) nearest = gap;
    }
    return nearest;
}

}  // namespace

void PhysicsShape::Describe(Type<PhysicsShape>& type) {
    type.Base<Behaviour>();
    type.Field("trigger", &PhysicsShape::m_trigger);
    type.Field("offset", &PhysicsShape::m_offset);
    type.Field("material", &PhysicsShape::m_material);
    type.Field("friction", &PhysicsShape::m_friction);
    type.Field("bounce", &PhysicsShape::m_bounce);
    type.Operation("SetTrigger", &PhysicsShape::SetTrigger);
}

PhysicsShape::PhysicsShape(PhysicsSpace space) : m_space(space) {}
PhysicsShape::~PhysicsShape() = default;

void PhysicsShape::OnEnable() {
    // The art may have changed while its rectangle stayed equal, which Retrace would not notice,
    // so enabling traces it again.
    if (FitsArt()) m_tracedArt.reset();
    m_native = std::make_unique<NativeShape>(*this);
}

void PhysicsShape::OnDisable() { m_native.reset(); }

void PhysicsShape::OnDestroy() { Simulation::Of(m_space).Contacts().SayFarewell(*this); }

void PhysicsShape::OnLayerChanged() {
    if (m_native) m_native->Refilter();
}

void PhysicsShape::SetTrigger(bool trigger) {
    // As a new shape, it ends its contacts of the old kind and begins those of the new.
    if (std::exchange(m_trigger, trigger) != trigger && m_native) m_native = std::make_unique<NativeShape>(*this);
}

void PhysicsShape::SetOffset(Vec2 offset) {
    if (std::exchange(m_offset, offset) != offset) Reshape();
}

void PhysicsShape::SetMaterial(AssetRef<PhysicsMaterial> material) {
    m_material = std::move(material);
    // Runs even for the same material, so that giving it again picks up values edited in the
    // asset.
    Reshape();
}

void PhysicsShape::Reshape() {
    m_tracedArt.reset();
    if (m_native) m_native->MarkReshaped();
}

Rect PhysicsShape::ArtRect() const {
    // The order matters for an object that has both: the layout rectangle wins over the drawn
    // bounds. With neither, a unit square stands in.
    if (const Ref<RectTransform> rect = RectTransform::Of(*this)) return rect->LocalRect();
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) return renderer->LocalBounds().ToRect();
    return Rect::FromCenter({0, 0}, {1, 1});
}

void PhysicsShape::Retrace() const {
    // A shape that does not follow its art compares an empty rectangle each time, so it is traced
    // once and then again only after Reshape().
    const Rect art = FitsArt() ? ArtRect() : Rect{};
    if (m_tracedArt == art) return;
    m_tracedArt = art;
    m_pieces = Trace();
    ++m_traceCount;
}

std::vector<ConvexPiece> PhysicsShape::PiecesAround(Vec2 origin) const {
    Retrace();
    const Mat4& world = GetTransform().LocalToWorld();
    const glm::mat2 linear(world);
    // The offset is in local space and so turns and scales with the object. At x 100 with scale 2,
    // offset 1 and origin 98, the pieces move by 100 - 98 + 2 = 4. Subtracting the origin keeps
    // the numbers small far from the world's center, where floats are coarse.
    const Vec2 offset = Vec2(world[3]) - origin + linear * m_offset;
    std::vector<ConvexPiece> pieces = m_pieces;
    for (ConvexPiece& piece : pieces) piece = piece.Transformed(linear, offset);
    return pieces;
}

Bounds PhysicsShape::WorldBounds() const {
    const Vec3 origin = GetTransform().Position();
    std::optional<Rect> extent;
    for (const ConvexPiece& piece : PiecesAround(origin))
        extent = extent ? extent->Union(piece.Extent()) : piece.Extent();
    // A shape without pieces gets empty bounds at its own position.
    Bounds bounds = Bounds::FromRect(extent.value_or(Rect{}));
    bounds.center += origin;
    return bounds;
}

bool PhysicsShape::Contains(Vec2 worldPoint) const {
    // Taking the pieces around the point puts the point at zero, where the probe disc of radius 0
    // lies.
    const std::optional<Gap> gap = GapToNearest(NativePiece::Disc(0).Shape(), PiecesAround(worldPoint));
    return gap && gap->distance <= kOverlapTolerance;
}

Vec2 PhysicsShape::ClosestPoint(Vec2 worldPoint) const {
    const std::optional<Gap> gap = GapToNearest(NativePiece::Disc(0).Shape(), PiecesAround(worldPoint));
    if (!gap) return GetTransform().Position();
    // The gap's point is relative to worldPoint, hence the sum. A point inside, or within the
    // tolerance, is its own closest point.
    return gap->distance <= kOverlapTolerance ? worldPoint : worldPoint + gap->point;
}

bool PhysicsShape::Touches(const PhysicsShape& other) const {
    const Vec2 origin = GetTransform().Position();
    // Both shapes must be placed around the same origin, or the gaps between their pieces would
    // mean nothing.
    const std::vector<ConvexPiece> others = other.PiecesAround(origin);
    return std::ranges::any_of(PiecesAround(origin), [&](const ConvexPiece& piece) {
        const std::optional<NativePiece> native = NativePiece::From(piece);
        const std::optional<Gap> gap = native ? GapToNearest(native->Shape(), others) : std::nullopt;
        // Pieces that form no native shape, and an other shape without usable pieces, never count
        // as touching.
        return gap && gap->distance <= kTouchTolerance;
    });
}

}  // namespace Engine
