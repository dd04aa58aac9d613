#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

/// One layout can unsettle another; layouts that chase each other go on in the next frame.
constexpr int kMaxRoundsPerFlush = 8;

struct LayoutQueue {
    std::vector<Ref<RectTransform>> waiting;
    Ref<RectTransform> running;
};

template <class T>
Ref<T> EnabledComponent(const Node& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// The outermost of the layout groups that hold one another, since each one's size depends on its children's.
RectTransform& LayoutRoot(RectTransform& rect) {
    const SceneObject* parent = rect.Owner().ParentObject();
    const Ref<LayoutGroup> group = parent ? EnabledComponent<LayoutGroup>(*parent) : nullptr;
    return group ? LayoutRoot(group->GetRectTransform()) : rect;
}

void ArrangeTree(const SceneObject& object, Axis axis) {
    // Fitters first: a group arranges its children in the size that they give.
    const Ref<LayoutGroup> group = EnabledComponent<LayoutGroup>(object);
    object.ForEachComponent<LayoutController>([&](LayoutController& controller) {
        if (controller.Enabled() && &controller != group.Get()) controller.Arrange(axis);
    });
    if (group) group->Arrange(axis);
    for (const auto& child : object.ChildObjects()) {
        if (child->ActiveSelf()) ArrangeTree(*child, axis);
    }
}

}  // namespace

void LayoutController::MarkDirty() { Layout::MarkDirty(GetRectTransform()); }

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform& root = LayoutRoot(rect);
    if (!root.ActiveInHierarchy() || !root.GetComponent<LayoutController>()) return;
    LayoutQueue& queue = State<LayoutQueue>();
    if (queue.running == &root || std::ranges::count(queue.waiting, &root, &Ref<RectTransform>::Get) > 0) return;
    queue.waiting.emplace_back(root);
}

void Layout::RebuildNow(RectTransform& rect) {
    LayoutQueue& queue = State<LayoutQueue>();
    const Ref<RectTransform> outer = std::exchange(queue.running, &rect);
    ArrangeTree(rect.Owner(), kHorizontal);
    ArrangeTree(rect.Owner(), kVertical);
    queue.running = outer;
}

void Layout::Flush() {
    LayoutQueue& queue = State<LayoutQueue>();
    for (int round = 0; round < kMaxRoundsPerFlush && !queue.waiting.empty(); ++round) {
        for (const Ref<RectTransform>& root : std::exchange(queue.waiting, {})) {
            if (root && root->ActiveInHierarchy()) RebuildNow(*root);
        }
    }
}

LayoutWish Layout::Measure(const RectTransform& rect, Axis axis) {
    LayoutWish wish;
    if (const Ref<LayoutGroup> group = EnabledComponent<LayoutGroup>(rect)) {
        wish = group->Measure(axis);
    } else {
        rect.ForEachComponent<Graphic>([&](const Graphic& graphic) {
            if (!graphic.Enabled()) return;
            const float length = axis == kHorizontal ? graphic.PreferredWidth() : graphic.PreferredHeight();
            wish.preferred = std::max(wish.preferred, length);
        });
    }
    const Ref<LayoutElement> element = EnabledComponent<LayoutElement>(rect);
    return element ? element->Amend(wish, axis) : wish;
}

}  // namespace Engine
