/*
 * Turns the world height of the children into sibling order and, on request, into depth. Sort
 * first brings the kept list up to date, then orders it and moves the siblings. StepDepths has to
 * come last, since it reads the new sibling indices.
 */
#include "components/looks/sort_children_by_y_position.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float kDepthStep = 0.01f;  ///< units

}  // namespace

void SortChildrenByYPosition::Describe(Type<SortChildrenByYPosition>& type) {
    type.Field("sortOnStart", &SortChildrenByYPosition::sortOnStart);
    type.Field("topToBottom", &SortChildrenByYPosition::topToBottom);
    type.Field("sortZPos", &SortChildrenByYPosition::sortZPos);
    type.Operation("Sort", [](SortChildrenByYPosition& self) { self.Sort(); });
    // The lambdas choose between the overloads of Sort, which a bare member pointer would leave
    // open.
    type.Operation("Sort", [](SortChildrenByYPosition& self, bool highestFirst) { self.Sort(highestFirst); });
}
ENGINE_REGISTER(SortChildrenByYPosition);

void SortChildrenByYPosition::Start() {
    if (sortOnStart) Sort();
}

void SortChildrenByYPosition::Sort(bool highestFirst) {
    std::erase(m_children, nullptr);
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (std::ranges::find(m_children, child) == m_children.end()) m_children.push_back(child);
    }
    const float sign = highestFirst ? 1 : -1;
    std::ranges::stable_sort(m_children, {},
                             [sign](const Ref<Transform>& child) { return child->Position().y * sign; });
    // Each child becomes the first in its turn, which reverses the list: heights sorted as 1, 2, 3
    // end as siblings 3, 2, 1.
    for (const Ref<Transform>& child : m_children) child->SetAsFirstSibling();
    // With the highest first the depths run 0, -0.01, -0.02; with the lowest first they run 0,
    // 0.01, 0.02. Either way the lowest child gets the smallest z.
    if (sortZPos) StepDepths(-sign * kDepthStep);
}

void SortChildrenByYPosition::StepDepths(float step) {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        child->SetLocalPosition(WithZ(child->LocalPosition(), step * static_cast<float>(child->SiblingIndex())));
    }
}
