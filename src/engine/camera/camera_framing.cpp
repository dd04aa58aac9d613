#include "engine/camera/camera_framing.h"

#include "engine/camera/camera_target_group.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

/// The share of a distance that is made up in a frame, so that a hundredth of it is left after `seconds`.
float CatchUp(float seconds, float deltaTime) {
    return deltaTime < 0 || seconds <= 0 ? 1 : 1 - std::pow(0.01f, deltaTime / seconds);
}

}  // namespace

void CameraFraming::Describe(Type<CameraFraming>& type) {
    type.Base<Behaviour>();
    type.Field("offset", &CameraFraming::offset);
    type.Field("screenPosition", &CameraFraming::screenPosition);
    type.Field("deadZone", &CameraFraming::deadZone);
    type.Field("damping", &CameraFraming::damping);
    type.Field("groupFill", &CameraFraming::groupFill);
    type.Field("minGroupSize", &CameraFraming::minGroupSize);
    type.Field("maxGroupSize", &CameraFraming::maxGroupSize);
}
ENGINE_REGISTER(CameraFraming);

// Once what is left of the way would move no point of the screen by more than a glimpse, the view sets itself there
// and stays until it is farther: its glide would never quite end. The place rests only once the size has, which
// moves it on while it glides.
void CameraFraming::Frame(const VirtualCamera& camera, CameraState& shot, float deltaTime) {
    const ViewRest rest = deltaTime < 0 ? ViewRest{} : camera.RestWithin();
    Vec2 target = camera.follow->Position();
    bool sizeRests = true;
    if (const Ref<CameraTargetGroup> group = camera.follow->GetComponent<CameraTargetGroup>()) {
        const Rect extent = group->Extent();
        target = extent.Center();
        const float from = camera.Shot().orthographicSize, to = SizeToShow(extent.Size(), camera.Aspect());
        sizeRests = std::abs(to - from) <= rest.size;
        if (!sizeRests) {
            shot.orthographicSize = Lerp(from, to, CatchUp(damping.x, deltaTime));
        } else {
            shot.orthographicSize = m_sizeRests ? from : to;
        }
    }
    m_sizeRests = sizeRests;

    const Vec2 half = camera.HalfSize(shot);
    const Vec2 error = target + offset - (Vec2(shot.rawPosition) + (2.f * screenPosition - 1.f) * half);
    const Vec2 slack = deltaTime < 0 ? Vec2(0) : glm::abs(deadZone * half);
    const Vec2 excess = error - glm::clamp(error, -slack, slack);
    const bool rests = sizeRests && Length(excess) <= rest.position;
    if (rests && std::exchange(m_rests, true)) return;
    m_rests = rests;
    shot.rawPosition +=
        Vec3(rests ? excess : excess * Vec2(CatchUp(damping.x, deltaTime), CatchUp(damping.y, deltaTime)), 0);
}

float CameraFraming::SizeToShow(Vec2 groupSize, float aspect) const {
    const float needed = std::max(groupSize.y, groupSize.x / aspect) / 2 / std::max(groupFill, 0.01f);
    return std::max(minGroupSize, std::min(needed, maxGroupSize));
}

}  // namespace Engine
