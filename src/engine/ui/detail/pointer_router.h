/*
 * Holds the state that carries touches from one step to the next: a fixed array with room for
 * Input::kMaxTouches fingers, each with its own event and separate references for click and drag,
 * so one touch can click one object and drag another. The two hover lists and the single selection
 * belong to the router as a whole.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Turns each frame's touches into calls of the pointer listeners.
class PointerRouter : public Service {
public:
    PointerRouter();

    Ref<SceneObject> Selected() const { return m_selected; }
    void Select(Ref<SceneObject> object);

    void Step(Phase phase) override;

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> toClick;
        Ref<SceneObject> toDrag;
    };

    struct Hover {
        Ref<SceneObject> object;
        PointerEvent event;
    };

    void Follow(const Touch& touch);
    void Press(Finger& finger);
    void Drag(Finger& finger);
    void Release(Finger& finger, bool canceled);
    void Aim(PointerEvent& event, Vec2 position) const;
    void NoteHover(const PointerEvent& event);
    void ReportHoverChanges();

    std::array<Finger, Input::kMaxTouches> m_fingers;
    std::vector<Hover> m_hovered;
    std::vector<Hover> m_hoveredBefore;
    Ref<SceneObject> m_selected;
};

}  // namespace Engine
