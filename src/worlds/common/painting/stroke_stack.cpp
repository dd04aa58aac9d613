/*
 * Keeps a painting as child objects and moves the older ones into one picture. The count
 * `m_painted` is the border: children before it are in the picture with their renderers off, and
 * those from it on draw themselves. Settle moves the border up as strokes are finished, while
 * undoing or recolouring what is already painted goes through Repaint, which sets both sides anew.
 * Open must run before strokes are added, since it makes the pools and the picture.
 */
#include "worlds/common/painting/stroke_stack.h"

#include <ranges>

using namespace Engine;

namespace VBSCRIVEL {
namespace {

constexpr int kPooledLines = 10, kPooledSprites = 25;

template <class Drawn>
Ref<PoolerPopulateObject> MakePool(const char* name, const char* modelName, int count, Ref<Transform> parent) {
    const Ref<SceneObject> holder = SceneObject::Create(name, parent);
    const Ref<SceneObject> model = SceneObject::Create(modelName, holder->GetTransform());
    // The model is only there to be copied, so it must not show up itself.
    model->SetActive(false);
    model->AddComponent<Drawn>();
    const auto pooler = holder->AddComponent<PoolerPopulateObject>();
    pooler->template_ = model;
    pooler->numberToPopulate = count;
    pooler->Populate();
    return pooler;
}

Ref<SceneObject> Take(PoolerPopulateObject& pooler, Ref<Transform> parent, std::string name, Vec2 position) {
    const Ref<SceneObject> object = pooler.InstantiateObject(position.x, position.y);
    // This is what adds a line to the painting, as the strokes are simply the children of their
    // parent.
    object->GetTransform().SetParent(parent);
    object->SetName(std::move(name));
    return object;
}

}  // namespace

void StrokeStack::Open(Ref<Transform> strokesParent, Ref<Transform> poolsParent) {
    m_parent = strokesParent;
    m_linesPooler = MakePool<LineRenderer>("Lines_Pooler", "line_poolable", kPooledLines, poolsParent);
    m_spritesPooler = MakePool<SpriteRenderer>("Sprites_Pooler", "sprite_poolable", kPooledSprites, poolsParent);
    // Beside the strokes, so that it sorts among what they sort among.
    const Ref<Transform> beside = strokesParent->Parent() ? strokesParent->Parent() : poolsParent;
    m_picture = SceneObject::Create("Painted_Strokes", beside)->AddComponent<StrokePicture>();
    m_picture->SetSpace(strokesParent);
    m_picture->SetActive(false);
}

Ref<LineRenderer> StrokeStack::AddLine(std::string name) {
    return Take(*m_linesPooler, m_parent, std::move(name), Vec2(0))->GetComponent<LineRenderer>();
}

Ref<Transform> StrokeStack::AddGroup(std::string name) {
    return SceneObject::Create(std::move(name), m_parent)->GetTransform();
}

Ref<SpriteRenderer> StrokeStack::AddSprite(Ref<Transform> group, std::string name, Vec2 position) {
    return Take(*m_spritesPooler, group, std::move(name), position)->GetComponent<SpriteRenderer>();
}

void StrokeStack::MoveTo(Ref<Transform> parent) {
    m_parent->SetParent(parent);
    // Moved separately because it is a sibling: as a child of the strokes' parent it would be
    // counted as a stroke.
    m_picture->GetTransform().SetParent(parent);
}

void StrokeStack::Settle() {
    // With 10 strokes and 1 painted, `end` is 2, so only the stroke at index 1 is added. Up to 8
    // strokes nothing is painted.
    const int end = m_parent->ChildCount() - kLiveStrokes;
    if (end <= m_painted) return;
    if (m_picture->NeedsRepaint()) return Repaint(end);
    if (!m_picture->Add(RenderersOf(m_painted, end))) return;
    SetDrawn(m_painted, end, false);
    ShowPainted(end);
}

void StrokeStack::RecolourErasers(Color color) {
    bool painted = false;
    for (const Ref<LineRenderer>& line : m_eraserLines) {
        line->SetColors(color, color);
        // A renderer that is off means that the line is in the picture, still in its old colour.
        // All lines are recoloured first, so one repaint is enough.
        painted = painted || !line->Enabled();
    }
    if (painted) Repaint(m_painted);
}

void StrokeStack::RemoveLast() {
    const int count = m_parent->ChildCount();
    if (count == 0) return;
    Remove(*m_parent->Child(count - 1));
    // Equal counts mean that the removed stroke was itself in the picture. Undoing one of 20
    // painted strokes repaints 11 and leaves 8 live, so the next 8 undos need no repaint.
    if (m_painted == count) Repaint(std::max(count - 1 - kLiveStrokes, 0));
}

void StrokeStack::Clear() {
    // A copy, because Remove changes the list of children during the loop.
    const std::vector<Ref<Transform>> strokes = m_parent->Children();
    for (const Ref<Transform>& stroke : std::views::reverse(strokes)) {
        if (stroke->ChildCount() == 0 && !m_linesPooler->HandedOut(stroke->Owner()))
            Log::Error("The stroke {} has no pool component", stroke->Name());
        Remove(*stroke);
    }
    ShowPainted(0);
}

void StrokeStack::Remove(Transform& stroke) {
    // Pooled objects go back as they came, ready to draw.
    for (const Ref<Renderer>& renderer : stroke.GetComponentsInChildren<Renderer>()) renderer->SetEnabled(true);
    if (m_linesPooler->HandedOut(stroke.Owner())) {
        // Otherwise the pooled line, reused for paint, would still change colour with the erasers.
        std::erase(m_eraserLines, stroke.GetComponent<LineRenderer>());
        return m_linesPooler->ReleaseObject(stroke.Owner());
    }
    const std::vector<Ref<Transform>> sprites = stroke.Children();
    // The sprites go back before the group is destroyed, or they would be destroyed with it and
    // lost to the pool. The group goes at once because callers read the child count straight
    // afterwards.
    for (const Ref<Transform>& sprite : std::views::reverse(sprites)) m_spritesPooler->ReleaseObject(sprite->Owner());
    DestroyImmediate(stroke.Owner());
}

std::vector<Renderer*> StrokeStack::RenderersOf(int first, int end) const {
    std::vector<Renderer*> renderers;
    for (int index = first; index < end; ++index) {
        for (const Ref<Renderer>& renderer : m_parent->Child(index)->GetComponentsInChildren<Renderer>()) {
            renderers.push_back(renderer.Get());
        }
    }
    return renderers;
}

void StrokeStack::Repaint(int count) {
    // If no picture can be made, the count falls to 0 and all strokes draw themselves, so none
    // disappears.
    if (count > 0 && !m_picture->Repaint(RenderersOf(0, count))) count = 0;
    SetDrawn(0, count, false);
    SetDrawn(count, m_parent->ChildCount(), true);
    ShowPainted(count);
}

void StrokeStack::ShowPainted(int count) {
    m_painted = count;
    m_picture->SetActive(count > 0);
    if (count == 0) return;
    const std::vector<Renderer*> newest = RenderersOf(count - 1, count);
    if (newest.empty()) return;  // a group of stamps is never empty
    // In the place of the newest stroke in it: over what lies under the strokes, and under those drawn as they are.
    m_picture->sortingLayer = newest.back()->sortingLayer;
    m_picture->order = newest.back()->order;
}

void StrokeStack::SetDrawn(int first, int end, bool drawn) const {
    for (Renderer* renderer : RenderersOf(first, end)) renderer->SetEnabled(drawn);
}

}  // namespace VBSCRIVEL
