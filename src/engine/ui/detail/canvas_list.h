#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace Engine {

/// The enabled canvases. Late in each frame it fits them to the screen and runs the layouts that are waiting.
class CanvasList : public Service {
public:
    CanvasList();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// In the order of the hierarchy, as of the last frame.
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }

    void Step(Phase phase) override;

private:
    void KeepHierarchyOrder();

    std::vector<Canvas*> m_canvases;
    bool m_grown = false;
};

}  // namespace Engine
