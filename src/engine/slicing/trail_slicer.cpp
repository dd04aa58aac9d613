/*
 * Keeps the blade's recent points in a ring and, after each step that is long enough, looks for
 * shapes that the step has just left. `MoveTo` adds the point, drops old ones and then calls
 * `CutAcross`, which finds candidates by layer and rectangle before testing their outlines. The
 * cut itself follows the whole remembered trail, not just the last step.
 */
#include "engine/slicing/trail_slicer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/slicing/polygon_slicing.h"

namespace Engine {
namespace {

constexpr float kLeastStep = 0.001f;  ///< world units: a smaller move adds no point
constexpr size_t kRoomForOutlines = 256;

Rect Around(Vec2 a, Vec2 b) { return Rect::FromMinMax(glm::min(a, b), glm::max(a, b)); }

}  // namespace

void TrailSlicer::Describe(Type<TrailSlicer>& type) {
    type.Field("layers", &TrailSlicer::layers);
    type.Field("trailSeconds", &TrailSlicer::trailSeconds);
    type.Field("bladeWidth", &TrailSlicer::bladeWidth);
    type.Field("onSliced", &TrailSlicer::onSliced);
    type.Operation("SetLayerType", &TrailSlicer::SetLayerType);
}
ENGINE_REGISTER(TrailSlicer);

void TrailSlicer::Wake() {
    // Room is made ahead so that ordinary frames need not allocate; `m_path` never outgrows its
    // share, as the ring holds no more points than that.
    m_outline.reserve(kRoomForOutlines);
    m_path.reserve(kMostPoints);
    m_candidates.reserve(kRoomForOutlines);
}

// Type 3 gives 1 << 2, which is layer 2 alone; types above 32 end up on layer 31.
void TrailSlicer::SetLayerType(int type) { layers = type <= 0 ? ~0u : 1u << std::min(type - 1, 31); }

// The range is tested first because shifting by a negative number or by 32 and more is undefined.
bool TrailSlicer::CutsLayer(int layer) const { return layer >= 0 && layer < 32 && (layers >> layer & 1u) != 0; }

void TrailSlicer::Forget() {
    m_first = 0;
    m_count = 0;
}

void TrailSlicer::Restart(Vec2 position) {
    Forget();
    m_points[0] = {position, Time::Now()};
    m_count = 1;
}

void TrailSlicer::MoveTo(Vec2 position) {
    const float now = Time::Now();
    if (m_count == 0) return Restart(position);
    // The newest point, wrapping round the ring: with `m_first` 40 and `m_count` 10 it is in slot
    // 49 % 48 = 1.
    const Point& last = m_points[(m_first + m_count - 1) % kMostPoints];
    // The last point stays put, so slow moves add up until they make a full step.
    if (Distance(last.at, position) < kLeastStep) return;
    const Vec2 from = last.at;
    if (m_count == kMostPoints) {
        m_first = (m_first + 1) % kMostPoints;
        --m_count;
    }
    m_points[(m_first + m_count) % kMostPoints] = {position, now};
    ++m_count;
    // Two points are kept whatever their age, so the first step after a pause still has a path to
    // cut along.
    while (m_count > 2 && now - m_points[m_first].time > trailSeconds) {
        m_first = (m_first + 1) % kMostPoints;
        --m_count;
    }
    CutAcross(from, position);
}

void TrailSlicer::CutAcross(Vec2 from, Vec2 to) {
    const Rect step = Around(from, to);
    // Candidates are copied out because splitting changes the list behind `Sliceable::All`.
    m_candidates.clear();
    for (const Ref<Sliceable>& sliceable : Sliceable::All()) {
        if (sliceable && CutsLayer(sliceable->layer) && sliceable->WorldRect().Overlaps(step)) {
            m_candidates.push_back(sliceable);
        }
    }
    for (const Ref<Sliceable>& sliceable : m_candidates) {
        if (!sliceable || !sliceable->WorldOutline(m_outline)) continue;
        // Only a blade that has just come out of a shape can have gone right across it.
        if (Slicing::Contains(m_outline, to) || !Slicing::Crosses(m_outline, from, to)) continue;
        m_path.clear();
        for (int i = 0; i < m_count; ++i) m_path.push_back(m_points[(m_first + i) % kMostPoints].at);
        const auto pieces = Slicing::Cut(m_outline, m_path, bladeWidth);
        if (pieces.empty()) continue;
        // Taken before the split, which destroys the original, so that listeners still get it.
        const Ref<SceneObject> original(&sliceable->Owner());
        sliceable->SplitInto(pieces);
        onSliced.Invoke(original, int(pieces.size()));
    }
}

}  // namespace Engine
