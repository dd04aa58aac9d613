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
    object->GetTransform().SetParent(parent);
    object->SetName(std::move(name));
    return object;
}

}  // namespace

void StrokeStack::Open(Ref<Transform> strokesParent, Ref<Transform> poolsParent) {
    m_parent = strokesParent;
    m_linesPooler = MakePool<LineRenderer>("Lines_Pooler", "line_poolable", kPooledLines, poolsParent);
    m_spritesPooler = MakePool<SpriteRenderer>("Sprites_Pooler", "sprite_poolable", kPooledSprites, poolsParent);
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

void StrokeStack::RecolourErasers(Color color) {
    for (const Ref<LineRenderer>& line : m_eraserLines) line->SetColors(color, color);
}

void StrokeStack::RemoveLast() {
    if (const Ref<Transform> last = m_parent->Child(m_parent->ChildCount() - 1)) Remove(*last);
}

void StrokeStack::Clear() {
    const std::vector<Ref<Transform>> strokes = m_parent->Children();
    for (const Ref<Transform>& stroke : std::views::reverse(strokes)) {
        if (stroke->ChildCount() == 0 && !m_linesPooler->HandedOut(stroke->Owner()))
            Log::Error("The stroke {} has no pool component", stroke->Name());
        Remove(*stroke);
    }
}

void StrokeStack::Remove(Transform& stroke) {
    if (m_linesPooler->HandedOut(stroke.Owner())) {
        std::erase(m_eraserLines, stroke.GetComponent<LineRenderer>());
        return m_linesPooler->ReleaseObject(stroke.Owner());
    }
    const std::vector<Ref<Transform>> sprites = stroke.Children();
    for (const Ref<Transform>& sprite : std::views::reverse(sprites)) m_spritesPooler->ReleaseObject(sprite->Owner());
    DestroyImmediate(stroke.Owner());
}

}  // namespace VBSCRIVEL
