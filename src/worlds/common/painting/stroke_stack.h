#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/common/painting/pooler_populate_object.h"
#include "worlds/common/painting/stroke_picture.h"

namespace VBSCRIVEL {

/// The strokes of a painting, as the children of one transform in painting order. A line is one pooled object, and a
/// stroke of stamps a group of them.
///
/// Every stroke stays an object, so that it can be undone, but only the latest few are drawn as they are: the older
/// ones are painted into a picture once, and their renderers switched off. Undoing past the latest few, or recolouring
/// an eraser in the picture, paints it anew.
class StrokeStack {
public:
    /// Drawn as they are, so that undoing them costs nothing.
    static constexpr int kLiveStrokes = 8;

    /// Makes and fills its two pools below `poolsParent`, and the picture beside the strokes.
    void Open(Engine::Ref<Engine::Transform> strokesParent, Engine::Ref<Engine::Transform> poolsParent);

    Engine::Ref<Engine::LineRenderer> AddLine(std::string name);
    Engine::Ref<Engine::Transform> AddGroup(std::string name);
    Engine::Ref<Engine::SpriteRenderer> AddSprite(Engine::Ref<Engine::Transform> group, std::string name,
                                                  Engine::Vec2 position);
    /// Moves the strokes, with their picture, under another parent.
    void MoveTo(Engine::Ref<Engine::Transform> parent);
    /// Says that no stroke is in progress: all but the latest few go into the picture.
    void Settle();

    /// From now on the line takes every new colour of the background.
    void MarkAsEraser(Engine::Ref<Engine::LineRenderer> line) { m_eraserLines.push_back(line); }
    void RecolourErasers(Engine::Color color);

    void RemoveLast();
    void Clear();

    /// How many of the strokes, from the first, are in the picture.
    int PaintedCount() const { return m_painted; }

private:
    void Remove(Engine::Transform& stroke);
    /// What draws the strokes from `first` up to `end`, in painting order.
    std::vector<Engine::Renderer*> RenderersOf(int first, int end) const;
    /// Puts the first `count` strokes into a new picture, and lets the rest draw themselves.
    void Repaint(int count);
    void SetDrawn(int first, int end, bool drawn) const;
    void ShowPainted(int count);

    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<PoolerPopulateObject> m_linesPooler;
    Engine::Ref<PoolerPopulateObject> m_spritesPooler;
    Engine::Ref<StrokePicture> m_picture;
    int m_painted = 0;
    std::vector<Engine::Ref<Engine::LineRenderer>> m_eraserLines;
};

}  // namespace VBSCRIVEL
