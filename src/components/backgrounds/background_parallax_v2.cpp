/*
 * Moves rows of background blocks with the camera and reuses them to cover an endless way. Init
 * gathers the layers, sets their parents and has them collect their blocks; until then LateUpdate
 * does nothing. Afterwards Follow shifts the blocks by the camera's motion and, at a turn or when
 * a check is due, lets those left behind leap ahead. m_previousCamPos is renewed even during a
 * pause, so the motion of that time is dropped and nothing jumps on resuming.
 */
#include "components/backgrounds/background_parallax_v2.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"

using namespace Engine;

namespace {

constexpr Bounds kNoBounds{Vec3(0), Vec3(15, 15, 1)};

// Only the x extent counts, taken at the block's own depth, because a perspective camera sees more
// the farther away it is. A block at 10 with the default box reaches from -5 to 25.
bool IsOnScreen(const BackgroundParallaxBlock& block) {
    const Vec3 position = block.transform->Position();
    const Bounds box = block.update ? block.update->UpdaterBounds : kNoBounds;
    const Rect view = Camera::Main()->VisibleRect(position.z);
    return position.x + box.Max().x > view.Left() && position.x + box.Min().x < view.Right();
}

}  // namespace

void BackgroundParallaxV2::Describe(Type<BackgroundParallaxV2>& type) {
    type.Field("usePerspectiveCam", &BackgroundParallaxV2::usePerspectiveCam);
    type.Field("smoothing", &BackgroundParallaxV2::smoothing);
    type.Field("globalMapStart", &BackgroundParallaxV2::globalMapStart);
    type.Field("globalMapEnd", &BackgroundParallaxV2::globalMapEnd);
    type.Field("initAtStart", &BackgroundParallaxV2::initAtStart);
    type.Field("initAfterTime", &BackgroundParallaxV2::initAfterTime);
    type.Field("timeToInit", &BackgroundParallaxV2::timeToInit);
    type.Field("repositionOnDistance", &BackgroundParallaxV2::repositionOnDistance);
    type.Field("distanceToReposition", &BackgroundParallaxV2::distanceToReposition);
    type.Field("timeToLoop", &BackgroundParallaxV2::timeToLoop);
    type.Field("ocludeOnDistance", &BackgroundParallaxV2::ocludeOnDistance);
    type.Field("distanceToStartOclusion", &BackgroundParallaxV2::distanceToStartOclusion);
    type.Operation("Init", &BackgroundParallaxV2::Init);
    type.Operation("PlayParallax", &BackgroundParallaxV2::PlayParallax);
    type.Operation("PauseParallaxXTime", &BackgroundParallaxV2::PauseParallaxXTime);
}
ENGINE_REGISTER(BackgroundParallaxV2);

void BackgroundParallaxV2::Start() {
    if (initAtStart) Init();
    if (initAfterTime) CallAfter(timeToInit, [this] { Init(); });
}

void BackgroundParallaxV2::Init() {
    if (m_init) return;
    m_previousCamPos = ToVec2(Camera::Main()->GetTransform().Position());
    m_layers = GetComponentsInChildren<BackgroundParallaxV2LayerData>(Inactive::Include);
    for (const auto& layer : m_layers) {
        layer->GetTransform().SetParent(layer->loop ? &GetTransform() : nullptr);
        // The ends must be filled in before CollectBlocks, which measures the loop with them.
        if (!layer->startPosTransform) layer->startPosTransform = globalMapStart;
        if (!layer->endPosTransform) layer->endPosTransform = globalMapEnd;
        layer->CollectBlocks();
    }
    m_init = true;
}

void BackgroundParallaxV2::PauseParallaxXTime(float time) {
    m_playing = false;
    // A timer still running would end the new pause too early: with 2 s asked at second 0 and
    // again at second 1, play resumes at 3.
    m_timedPause.Stop();
    m_timedPause = CallAfter(time, [this] { m_playing = true; });
}

void BackgroundParallaxV2::LateUpdate() {
    if (!m_init) return;
    if (!Camera::Main()) return Log::Error("No cam assigned");
    const Vec2 camera = ToVec2(Camera::Main()->GetTransform().Position());
    std::erase(m_layers, nullptr);
    if (m_playing) Follow(camera);
    m_previousCamPos = camera;
}

void BackgroundParallaxV2::Follow(Vec2 camera) {
    // A camera at rest counts as not going forward, so setting off to the right and stopping again
    // are turns too, and bring a check at once.
    const bool forward = m_previousCamPos.x < camera.x;
    const bool turned = std::exchange(m_goingForward, forward) != forward;
    if (!usePerspectiveCam && camera != m_previousCamPos) ShiftBlocks(camera - m_previousCamPos);

    m_loopTimer += Time::Delta();
    const bool due = repositionOnDistance ? std::abs(m_lastRepositionX - camera.x) >= distanceToReposition
                                          : m_loopTimer >= timeToLoop;
    if (!turned && !due) return;
    RepositionLoopPieces(camera);
    m_loopTimer = 0;
    m_lastRepositionX = camera.x;
}

void BackgroundParallaxV2::ShiftBlocks(Vec2 cameraShift) {
    const float share = Clamp01(smoothing * Time::Delta());
    for (const auto& layer : m_layers) {
        if (!layer->FollowsCamera()) continue;
        // With a camera shift of 0.6, a force of 0.5, a smoothing of 30 and a frame of 1/60 s, the
        // share is 0.5 and the block moves by 0.15.
        const Vec2 shift = cameraShift * Vec2(layer->effectForce, layer->moveY ? layer->yForce : 0) * share;
        for (const BackgroundParallaxBlock& block : layer->Blocks) {
            if (block.transform) block.transform->Move(ToVec3(shift));
        }
    }
}

void BackgroundParallaxV2::RepositionLoopPieces(Vec2 camera) {
    const float direction = Sign(camera.x - m_previousCamPos.x);
    for (const auto& layer : m_layers) {
        for (const BackgroundParallaxBlock& block : layer->Blocks) {
            if (!block.transform) continue;
            Transform& transform = *block.transform;
            const Vec2 place = ToVec2(transform.Position());
            // Behind is the side the camera is leaving: going right at 50, a block at 20 gives 30
            // * 1 > 0. Once off screen it leaps by xMargin, so 60 takes it from 20 to 80.
            const bool behind = (camera.x - place.x) * direction > 0;
            if (layer->loop && behind && !IsOnScreen(block)) {
                transform.SetLocalPositionX(transform.LocalPosition().x + layer->xMargin * direction);
            }
            // Inactive blocks stay in the list, so a later check can switch them on again.
            if (ocludeOnDistance) transform.SetActive(Distance(place, camera) <= distanceToStartOclusion);
        }
    }
}
