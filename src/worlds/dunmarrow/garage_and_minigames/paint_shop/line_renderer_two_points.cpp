/*
 * Copies the positions of two points into a line renderer at every late update, once OnEnable has
 * found all the parts.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/line_renderer_two_points.h"

using namespace Engine;

namespace DM {

void LineRendererTwoPoints::Describe(Type<LineRendererTwoPoints>& type) {
    type.Field("point1", &LineRendererTwoPoints::point1);
    type.Field("point2", &LineRendererTwoPoints::point2);
}
ENGINE_REGISTER(LineRendererTwoPoints);

void LineRendererTwoPoints::OnEnable() {
    rend = GetComponent<LineRenderer>();
    if (!rend || !point1 || !point2) Destroy(Owner());
}

void LineRendererTwoPoints::LateUpdate() {
    // Checked again because a point may have gone since OnEnable; the line then keeps its last
    // positions.
    if (!point1 || !point2) {
        return Log::Warning("Attention, no point1 or point2. Not updating LineRenderer positions ({})", Path());
    }
    if (rend) rend->SetPositions(std::array{point1->Position(), point2->Position()});
}

}  // namespace DM
