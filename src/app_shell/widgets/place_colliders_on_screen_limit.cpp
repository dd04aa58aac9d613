/*
 * Moves and resizes four box colliders so that their inner faces lie on the edges of the main
 * camera's visible rectangle. Update tries every frame until there is such a camera, then disables
 * the component. The 2D and 3D sets go through the same template, one pair for each axis.
 */
#include "app_shell/widgets/place_colliders_on_screen_limit.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace {

constexpr int kX = 0, kY = 1;

/// Puts two walls just outside the view, at the high and the low end of an axis.
template <class Box>
void PlacePair(Box& high, Box& low, int axis, const Rect& view, float thickness) {
    // Both walls start from the high one's size and offset, and just the entry across the wall is
    // replaced. Placing them again therefore gives the same result.
    Vec2 toEdge(0), size = high.Size(), offset = high.Offset();
    toEdge[axis] = view.Size()[axis] / 2;
    size[axis] = thickness;
    // Half the thickness pushes the box outwards. With unscaled objects, a view 16 wide centred on
    // 0 and a thickness of 3, the right wall covers x from 8 to 11 and the left one from -11 to
    // -8.
    offset[axis] = thickness / 2;

    for (const auto& [wall, side] : {std::pair(&high, 1.0f), std::pair(&low, -1.0f)}) {
        wall->GetTransform().SetPosition({view.Center() + toEdge * side, 0});
        wall->SetSize(size);
        wall->SetOffset(offset * side);
    }
}

}  // namespace

void PlaceCollidersOnScreenLimit::Describe(Type<PlaceCollidersOnScreenLimit>& type) {
    using Self = PlaceCollidersOnScreenLimit;
    type.Field("useCollider2D", &Self::useCollider2D);
    type.Field("top", &Self::top);
    type.Field("bottom", &Self::bottom);
    type.Field("right", &Self::right);
    type.Field("left", &Self::left);
    type.Field("twoDtop", &Self::twoDtop);
    type.Field("twoDbottom", &Self::twoDbottom);
    type.Field("twoDright", &Self::twoDright);
    type.Field("twoDleft", &Self::twoDleft);
    type.Field("thickness", &Self::thickness);
    type.Operation("PlaceColliders", &Self::PlaceColliders);
}
ENGINE_REGISTER(PlaceCollidersOnScreenLimit);

void PlaceCollidersOnScreenLimit::Update() {
    if (PlaceColliders()) SetEnabled(false);
}

bool PlaceCollidersOnScreenLimit::PlaceColliders() {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    // The false result keeps Update trying.
    if (!camera) return false;

    const Rect view = camera->VisibleRect();
    // Only the chosen set is dereferenced, so the other four references may stay unset.
    if (useCollider2D) {
        PlacePair(*twoDright, *twoDleft, kX, view, thickness);
        PlacePair(*twoDtop, *twoDbottom, kY, view, thickness);
    } else {
        PlacePair(*right, *left, kX, view, thickness);
        PlacePair(*top, *bottom, kY, view, thickness);
    }
    return true;
}
