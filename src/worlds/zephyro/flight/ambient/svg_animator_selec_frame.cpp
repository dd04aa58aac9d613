/*
 * Shows chosen frames of a vector animation on request: a fixed one through SelectFrame, or the
 * following one through SelectNextFrame. The flag m_allow gates both; it closes when a fixed frame
 * is selected or the last frame appears, and ResetToFirstFrame opens it again. That reset comes
 * from a timer, from disabling or from data, and relies on the scale and frame that Start
 * recorded.
 */
#include "worlds/zephyro/flight/ambient/svg_animator_selec_frame.h"

#include "engine/render/vector_frame_animator.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kLastFrameWait = 0.37f;  // seconds before the last frame shows
constexpr Vec2 kSquash{1.1f, 0.833f};
constexpr Vec2 kStretch{0.88f, 1.12f};

}  // namespace

void SVGAnimatorSelecFrame::Describe(Type<SVGAnimatorSelecFrame>& type) {
    using Self = SVGAnimatorSelecFrame;
    type.Field("frame", &Self::frame);
    type.Field("resetAfterTime", &Self::resetAfterTime);
    type.Field("timeToReset", &Self::timeToReset);
    type.Field("resetToFirstFrameOnDisable", &Self::resetToFirstFrameOnDisable);
    type.Field("doSequenceWhenSecondFrame", &Self::doSequenceWhenSecondFrame);
    type.Field("animationUnit", &Self::animationUnit);
    type.Operation("SelectFrame", &Self::SelectFrame);
    type.Operation("SelectNextFrame", &Self::SelectNextFrame);
    type.Operation("SelectAfterTimer", &Self::SelectAfterTimer);
    type.Operation("ResetToFirstFrame", &Self::ResetToFirstFrame);
}
ENGINE_REGISTER(SVGAnimatorSelecFrame);

void SVGAnimatorSelecFrame::Start() {
    m_startScale = Vec2(GetTransform().LocalScale());
    m_frameAnimator = GetComponent<VectorFrameAnimator>();
    if (m_frameAnimator) m_startFrame = m_frameAnimator->FrameIndex();
}

void SVGAnimatorSelecFrame::OnDisable() {
    if (resetToFirstFrameOnDisable) ResetToFirstFrame();
}

void SVGAnimatorSelecFrame::ResetToFirstFrame() {
    m_allow = true;
    // Must come before the scale is restored, or the endless squash and stretch would write over
    // it.
    Tweens::Kill(this);
    if (m_frameAnimator) m_frameAnimator->SetFrameIndex(m_startFrame);
    GetTransform().SetLocalScale({m_startScale, 0});
}

void SVGAnimatorSelecFrame::SelectFrame() {
    if (!m_allow || !m_frameAnimator) return;
    m_allow = false;
    // The timed case returns here, so the squash and stretch below plays only for a frame that
    // stays until something resets it.
    if (resetAfterTime) {
        StartRoutine(ShowThenReset(frame));
        return;
    }
    m_frameAnimator->SetFrameIndex(float(frame));
    if (!doSequenceWhenSecondFrame) return;
    // From a start scale of (1, 1) this jumps to (1.1, 0.833), then swings to (0.88, 1.12) and
    // back, animationUnit for each way.
    GetTransform().SetLocalScale({m_startScale * kSquash, 0});
    Tweens::Scale(this, Vec3(m_startScale * kStretch, 0), animationUnit)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithTarget(this);
}

Routine SVGAnimatorSelecFrame::ShowThenReset(int index) {
    m_frameAnimator->SetFrameIndex(float(index));
    co_await Seconds(timeToReset);
    ResetToFirstFrame();
}

void SVGAnimatorSelecFrame::SelectNextFrame() {
    if (!m_allow || !m_frameAnimator) return;
    if (!resetAfterTime) return Step();
    StartRoutine(StepThenReset());
}

// The time counts from the step, not from the frame's appearance: with timeToReset at 2, a last
// frame that shows after 0.37 s stays for 1.63 s.
Routine SVGAnimatorSelecFrame::StepThenReset() {
    Step();
    co_await Seconds(timeToReset);
    ResetToFirstFrame();
}

void SVGAnimatorSelecFrame::Step() {
    // The max keeps the clamp's range valid when there are no frames. With four frames last is 3:
    // from 1 the step shows 2 at once, while from 2 it goes to 3 through ShowLastFrame.
    const int last = std::max(0, m_frameAnimator->FrameCount() - 1);
    // Past the last frame there is none to show: the step stops at it.
    const int next = std::clamp(int(m_frameAnimator->FrameIndex()) + 1, 0, last);
    if (next == last) {
        StartRoutine(ShowLastFrame(next));
        return;
    }
    m_frameAnimator->SetFrameIndex(float(next));
}

Routine SVGAnimatorSelecFrame::ShowLastFrame(int index) {
    co_await Seconds(kLastFrameWait);
    m_frameAnimator->SetFrameIndex(float(index));
    // Further selections are refused from here until a reset.
    m_allow = false;
}

void SVGAnimatorSelecFrame::SelectAfterTimer(float time) {
    // Whether a selection is allowed is decided when the time is up, not when the timer is set.
    CallAfter(time, [this] { SelectFrame(); });
}
