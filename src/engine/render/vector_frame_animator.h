#pragma once

#include <vector>

#include "engine/render/vector_renderer.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Shows one picture of a list on the vector renderer of its object, chosen by index: a flip book that does not play
/// by itself.
class VectorFrameAnimator : public Behaviour {
public:
    static void Describe(Type<VectorFrameAnimator>& type);

    int FrameCount() const { return int(frames.size()); }
    float FrameIndex() const { return m_frameIndex; }
    /// Its whole part chooses the picture, clamped to the list; with no pictures it is only kept.
    void SetFrameIndex(float index);
    /// Takes a new list and shows the picture at the index that it has.
    void SetFrames(std::vector<AssetRef<Sprite>> pictures);

    std::vector<AssetRef<Sprite>> frames;
    Ref<VectorRenderer> renderer;  ///< its object's by default

private:
    void Wake() override;
    void Show();

    float m_frameIndex = 0;
};

}  // namespace Engine
