#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/convex_piece.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class NativeShape;

/// What colliders of both spaces share. A shape belongs to the nearest body on its object or above; without one it is
/// an obstacle that may still be moved by its transform. Scale, also mirrored, reaches it; while it has no area (at
/// scale 0, say) it touches nothing.
///
/// The geometric questions are answered from the transform as it is now, also while the shape is disabled.
class PhysicsShape : public Behaviour {
public:
    static void Describe(Type<PhysicsShape>& type);
    ~PhysicsShape() override;

    /// A trigger reports overlaps and pushes nothing.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    /// Shifts the shape in its object's space.
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    const AssetRef<PhysicsMaterial>& GetMaterial() const { return m_material; }
    void SetMaterial(AssetRef<PhysicsMaterial> material);

    /// Flat, at the object's z.
    Bounds WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    /// Whether the two overlap or touch, whatever their layers.
    bool Touches(const PhysicsShape& other) const;

protected:
    explicit PhysicsShape(PhysicsSpace space);

    /// The shape in the object's space, before the offset.
    virtual std::vector<ConvexPiece> Trace() const = 0;
    /// Whether `Trace` goes by `ArtRect`. Such a shape notices new art when it is next enabled or moved.
    virtual bool FitsArt() const = 0;
    /// The object's UI rectangle, else its renderer's, else the unit square.
    Rect ArtRect() const;
    /// Of that size round the origin; without one, `ArtRect`.
    Rect BoxRect(std::optional<Vec2> size) const { return size ? Rect::FromCenter({}, *size) : ArtRect(); }
    /// To be called when `Trace` would give something else.
    void Reshape();

private:
    friend class NativeShape;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

    /// Brings `m_pieces` up to date with the shape and its art.
    void Retrace() const;
    /// In the world's axes, but relative to `origin`: far out, world coordinates are too coarse to compute with.
    std::vector<ConvexPiece> PiecesAround(Vec2 origin) const;

    PhysicsSpace m_space;
    bool m_trigger = false;
    Vec2 m_offset{0};
    AssetRef<PhysicsMaterial> m_material;
    std::optional<float> m_friction;  ///< these two hold over the material
    std::optional<float> m_bounce;

    mutable std::vector<ConvexPiece> m_pieces;
    mutable std::optional<Rect> m_tracedArt;  ///< empty while `m_pieces` is stale
    mutable uint32_t m_traceCount = 0;
    std::vector<Ref<PhysicsShape>> m_ignored;
    std::unique_ptr<NativeShape> m_native;
};

}  // namespace Engine
