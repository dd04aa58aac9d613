/*
 * Keeps a row of blocks running across the screen by moving the first one behind the last when it
 * has passed the left edge. Start builds the queue in child order, and Update moves one block a
 * frame at most.
 */
#include "components/backgrounds/map_main_menu_loop_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

using namespace Engine;

namespace {

float ScreenLeft() { return Camera::Main()->VisibleRect().Left(); }

}  // namespace

void MapMainMenuLoopController::Describe(Type<MapMainMenuLoopController>& type) {
    type.Field("tilingMargin", &MapMainMenuLoopController::tilingMargin);
}
ENGINE_REGISTER(MapMainMenuLoopController);

void MapMainMenuLoopController::Start() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const Ref<Collider> collider = child->GetComponent<Collider>();
        if (collider) {
            Append({child, collider->WorldBounds().Size().x});
        } else {
            Log::Error("Block width not found !");
        }
    }
}

void MapMainMenuLoopController::Update() {
    if (m_parts.empty()) return;
    const Part first = m_parts.front();
    if (first.transform->Position().x + first.width >= ScreenLeft()) return;
    // Appended before the pop: a single part must still find itself as the last one, or it would
    // be put at the screen's left edge.
    Append(first);
    m_parts.pop_front();
}

void MapMainMenuLoopController::Append(const Part& part) {
    if (m_parts.empty()) {
        part.transform->SetPosition({ScreenLeft(), part.transform->Position().y, 0});
    } else {
        const Part& last = m_parts.back();
        // A last part at 40, 20 wide, with a margin of 0.5 puts the next at 59.5, on the same
        // height.
        part.transform->SetPosition(last.transform->Position() + kRight * (last.width - tilingMargin));
    }
    m_parts.push_back(part);
}
