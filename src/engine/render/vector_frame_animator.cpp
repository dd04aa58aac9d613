/*
 * Writes the sprite chosen by a fractional index into a vector renderer. Waking and both setters
 * end in `Show`, which does nothing without frames and a renderer.
 */
#include "engine/render/vector_frame_animator.h"

#include <algorithm>

namespace Engine {

void VectorFrameAnimator::Describe(Type<VectorFrameAnimator>& type) {
    type.Field("frames", &VectorFrameAnimator::frames);
    type.Field("renderer", &VectorFrameAnimator::renderer);
    type.Field("frameIndex", &VectorFrameAnimator::m_frameIndex);
    type.Operation("SetFrameIndex", &VectorFrameAnimator::SetFrameIndex);
}
ENGINE_REGISTER(VectorFrameAnimator);

void VectorFrameAnimator::Wake() {
    if (!renderer) renderer = GetComponent<VectorRenderer>();
    Show();
}

void VectorFrameAnimator::SetFrameIndex(float index) {
    m_frameIndex = index;
    Show();
}

void VectorFrameAnimator::SetFrames(std::vector<AssetRef<Sprite>> pictures) {
    frames = std::move(pictures);
    Show();
}

void VectorFrameAnimator::Show() {
    if (frames.empty() || !renderer) return;
    // The fraction is cut off before clamping: with 3 frames, 1.9 shows frame 1, -2 frame 0 and 7
    // frame 2. An empty list would put the upper bound below the lower, hence the return above.
    const int index = std::clamp(int(m_frameIndex), 0, FrameCount() - 1);
    renderer->sprite = frames[size_t(index)];
}

}  // namespace Engine
