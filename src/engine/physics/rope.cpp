#include "engine/physics/rope.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// A rope whose object is scaled below this is too small to be seen, and is left alone.
constexpr float kSmallestScale = 1e-3f;
/// An object that jumps farther than this many rope lengths in a step was put somewhere, not moved: the rope is
/// settled there rather than whipped across.
constexpr float kJumpInLengths = 4;

}  // namespace

void Rope::Describe(Type<Rope>& type) {
    type.Field("end", &Rope::end);
    type.Field("length", &Rope::length);
    type.Field("gravityScale", &Rope::gravityScale);
    type.Field("keepSpeed", &Rope::keepSpeed);
    type.Field("iterations", &Rope::iterations);
    type.Field("stretchy", &Rope::stretchy);
    type.Check([](const Rope& self, Checker& checker) {
        if (!(self.length > 0)) checker.Fail("a rope has a length");
        if (self.iterations < 1) checker.Fail("a rope holds its links at least once a step");
    });
}
ENGINE_REGISTER(Rope);

float Rope::LinkLength() const {
    const int links = GetTransform().ChildCount();
    const float scale = Length(Vec2(GetTransform().TransformVector({1, 0, 0})));
    if (links == 0) return 0;
    float full = length * scale;
    if (stretchy && end) full = std::max(full, Distance(Vec2(end->Position()), Vec2(GetTransform().Position())));
    return full / float(links);
}

void Rope::Settle() {
    const int links = GetTransform().ChildCount();
    const Vec2 anchor(GetTransform().Position());
    const float link = LinkLength();
    Vec2 along(0, -1);
    if (end) {
        const Vec2 toEnd = Vec2(end->Position()) - anchor;
        if (Length(toEnd) > 1e-4f) along = toEnd / Length(toEnd);
    }
    m_points.assign(size_t(links + 1), anchor);
    for (int i = 0; i <= links; ++i) m_points[size_t(i)] = anchor + along * (link * float(i));
    m_previous = m_points;
    m_link = link;
}

void Rope::OnEnable() {
    m_restWidths.clear();
    for (const auto& link : GetTransform().Children()) m_restWidths.push_back(link->LocalScale().x);
    Settle();
}

void Rope::KeepLengths(float link) {
    const Vec2 anchor(GetTransform().Position());
    const size_t last = m_points.size() - 1;
    for (int pass = 0; pass < iterations; ++pass) {
        m_points.front() = anchor;
        if (end) m_points[last] = Vec2(end->Position());
        for (size_t i = 0; i < last; ++i) {
            const Vec2 gap = m_points[i + 1] - m_points[i];
            const float distance = Length(gap);
            if (distance < 1e-6f) continue;
            const Vec2 fix = gap * ((distance - link) / distance);
            // The ends are held: only the free point of a link gives way there.
            const bool firstHeld = i == 0;
            const bool secondHeld = end && i + 1 == last;
            if (firstHeld && secondHeld) continue;
            if (firstHeld) {
                m_points[i + 1] -= fix;
            } else if (secondHeld) {
                m_points[i] += fix;
            } else {
                m_points[i] += fix * 0.5f;
                m_points[i + 1] -= fix * 0.5f;
            }
        }
    }
}

void Rope::FixedUpdate() {
    const int links = GetTransform().ChildCount();
    const float link = LinkLength();
    if (links == 0 || link < kSmallestScale * length / float(links)) return;
    const Vec2 anchor(GetTransform().Position());
    if (m_points.size() != size_t(links + 1) ||
        Length(m_points.front() - anchor) > kJumpInLengths * link * float(links))
        Settle();
    if (m_link > 0 && std::abs(link - m_link) > 1e-5f) {
        // Let out or taken in: the rope keeps its shape about its anchor rather than springing to its new length.
        const float ratio = link / m_link;
        for (size_t i = 1; i < m_points.size(); ++i) {
            m_points[i] = anchor + (m_points[i] - anchor) * ratio;
            m_previous[i] = anchor + (m_previous[i] - anchor) * ratio;
        }
    }

    const float step = Time::Delta();
    const Vec2 pull = Physics::Gravity() * gravityScale * step * step;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 now = m_points[i];
        m_points[i] += (now - m_previous[i]) * keepSpeed + pull;
        m_previous[i] = now;
    }
    KeepLengths(link);
    m_previous.front() = m_points.front();
    m_link = link;
}

void Rope::LateUpdate() {
    if (m_points.size() != size_t(GetTransform().ChildCount() + 1)) return;
    if (LinkLength() < kSmallestScale) return;
    LayOutLinks();
}

void Rope::LayOutLinks() {
    // The held ends follow their transforms between steps, so the rope never lags behind what it hangs from.
    m_points.front() = Vec2(GetTransform().Position());
    if (end) m_points.back() = Vec2(end->Position());
    const float z = GetTransform().Position().z;
    const float scale = Length(Vec2(GetTransform().TransformVector({1, 0, 0})));
    const float stretch =
        stretchy && scale > kSmallestScale ? LinkLength() * float(m_points.size() - 1) / (length * scale) : 1;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        const Vec2 from = m_points[size_t(i)];
        const Vec2 to = m_points[size_t(i) + 1];
        const auto child = GetTransform().Child(i);
        child->SetPosition({(from + to) * 0.5f, z});
        const Vec2 along = to - from;
        if (Length(along) > 1e-5f) child->SetRotation(FromEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))}));
        if (stretchy && size_t(i) < m_restWidths.size()) {
            Vec3 size = child->LocalScale();
            size.x = m_restWidths[size_t(i)] * stretch;
            child->SetLocalScale(size);
        }
    }
}

}  // namespace Engine
