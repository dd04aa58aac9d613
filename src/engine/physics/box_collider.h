#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A rectangle round the object's origin. Without a size it covers the object's sprite or UI rectangle.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return BoxRect(m_size).Size(); }
    void SetSize(Vec2 size);

private:
    std::vector<ConvexPiece> Trace() const override { return {ConvexPiece::Box(BoxRect(m_size))}; }
    bool FitsArt() const override { return !m_size; }

    std::optional<Vec2> m_size;
};

}  // namespace Engine
