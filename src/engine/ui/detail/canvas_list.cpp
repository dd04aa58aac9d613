/*
 * Keeps the enabled canvases in hierarchy order. In the layout phase it sorts them, fits them to
 * the screen and only then flushes the waiting layouts, since fitting can change the sizes these
 * work with.
 */
#include "engine/ui/detail/canvas_list.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace Engine {
namespace {

int DepthOf(const SceneObject& object) { return object.ParentObject() ? 1 + DepthOf(*object.ParentObject()) : 0; }

/// Parents come before their children and siblings in order. Scenes go by their age.
bool ComesBefore(const Canvas* first, const Canvas* second) {
    const SceneObject* a = &first->Owner();
    const SceneObject* b = &second->Owner();
    const int deeperBy = DepthOf(*a) - DepthOf(*b);
    // Brings both to the same depth; at most one of the two loops runs.
    for (int i = 0; i < deeperBy; ++i) a = a->ParentObject();
    for (int i = 0; i > deeperBy; --i) b = b->ParentObject();
    // One lies above the other, and the shallower comes first.
    if (a == b) return deeperBy < 0;
    // Sibling indices compare only under one parent. Objects at the top both have none, so the
    // climb ends there at the latest.
    while (a->ParentObject() != b->ParentObject()) {
        a = a->ParentObject();
        b = b->ParentObject();
    }
    if (a->GetScene() != b->GetScene()) return a->GetScene() < b->GetScene();
    return a->GetTransform().SiblingIndex() < b->GetTransform().SiblingIndex();
}

}  // namespace

CanvasList::CanvasList() { Subscribe(Phase::Layout); }

void CanvasList::Add(Canvas& canvas) {
    m_canvases.push_back(&canvas);
    m_grown = true;
}

void CanvasList::Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

void CanvasList::Step(Phase) {
    KeepHierarchyOrder();
    for (Canvas* canvas : m_canvases) canvas->FitToScreen();
    Layout::Flush();
}

void CanvasList::KeepHierarchyOrder() {
    // The flag is cleared first, whatever the order. A new canvas forces the pass below even when
    // the list is already sorted.
    if (!std::exchange(m_grown, false) && std::ranges::is_sorted(m_canvases, ComesBefore)) return;
    std::ranges::sort(m_canvases, ComesBefore);
    for (Canvas* canvas : m_canvases) canvas->DrawAfterEquals();
}

}  // namespace Engine
