/*
 * Shifts a shot at the confine stage so that its view stays within the collider's bounds.
 */
#include "engine/camera/camera_confiner.h"

#include "engine/camera/virtual_camera.h"

namespace Engine {

void CameraConfiner::Describe(Type<CameraConfiner>& type) {
    type.Base<Behaviour>();
    type.Field("boundingShape", &CameraConfiner::boundingShape);
    type.Shorthand("boundingShape");
}
ENGINE_REGISTER(CameraConfiner);

void CameraConfiner::PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state, float) {
    if (stage != CameraStage::Confine || !boundingShape) return;
    const Rect area = boundingShape->WorldBounds().ToRect();
    // Where the view's centre may be: an area 10 wide and a half view of 3 leave 4. A half view of
    // 6 would give -2, so 0 leaves just the centre.
    const Vec2 room = glm::max(area.Size() - 2.f * camera.HalfSize(state), Vec2(0));
    const Vec2 position = state.Position();
    state.correction += Vec3(Rect::FromCenter(area.Center(), room).ClosestPoint(position) - position, 0);
}

}  // namespace Engine
