#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/slicing/sliceable.h"

namespace Engine {

/// A blade that follows one point, moved once a frame, and cuts each `Sliceable` that its recent path goes right
/// across. A frame in which nothing is cut allocates nothing.
class TrailSlicer : public Behaviour {
public:
    static void Describe(Type<TrailSlicer>& type);

    /// The blade is put somewhere new: the way there cuts nothing.
    void Restart(Vec2 position);
    /// The blade moved here since the last call, cutting what it crossed.
    void MoveTo(Vec2 position);
    /// 0: every slice layer; n: only layer n - 1.
    void SetLayerType(int type);
    bool CutsLayer(int layer) const;

    uint32_t layers = ~0u;       ///< a bit for each slice layer that it cuts
    float trailSeconds = 0.25f;  ///< how far back the path that cuts reaches
    float bladeWidth = 0.04f;    ///< world units
    /// The original, which goes at the end of the frame, and how many pieces it was cut into.
    Event<Ref<SceneObject>, int> onSliced;

private:
    struct Point {
        Vec2 at{0};
        float time = 0;
    };
    static constexpr int kMostPoints = 48;

    void Wake() override;
    void Forget();
    void CutAcross(Vec2 from, Vec2 to);

    std::array<Point, kMostPoints> m_points;
    int m_first = 0;
    int m_count = 0;
    std::vector<Vec2> m_outline;
    std::vector<Vec2> m_path;
    std::vector<Ref<Sliceable>> m_candidates;
};

}  // namespace Engine
