#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/common/painting/pooler_populate_object.h"

namespace VBSCRIVEL {

/// The strokes of a painting, as the children of one transform in painting order. A line is one pooled object, and a
/// stroke of stamps a group of them.
class StrokeStack {
public:
    /// Makes and fills its two pools below `poolsParent`.
    void Open(Engine::Ref<Engine::Transform> strokesParent, Engine::Ref<Engine::Transform> poolsParent);

    Engine::Ref<Engine::LineRenderer> AddLine(std::string name);
    Engine::Ref<Engine::Transform> AddGroup(std::string name);
    Engine::Ref<Engine::SpriteRenderer> AddSprite(Engine::Ref<Engine::Transform> group, std::string name,
                                                  Engine::Vec2 position);

    /// From now on the line takes every new colour of the background.
    void MarkAsEraser(Engine::Ref<Engine::LineRenderer> line) { m_eraserLines.push_back(line); }
    void RecolourErasers(Engine::Color color);

    void RemoveLast();
    void Clear();

private:
    void Remove(Engine::Transform& stroke);

    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<PoolerPopulateObject> m_linesPooler;
    Engine::Ref<PoolerPopulateObject> m_spritesPooler;
    std::vector<Engine::Ref<Engine::LineRenderer>> m_eraserLines;
};

}  // namespace VBSCRIVEL
