#pragma once

#include <vector>

#include "worlds/scrivel_tanzor/tanzor/game/tanzor_piece.h"

namespace Engine {
class LineRenderer;
}

namespace VBTANZOR {

/// A piece that waits small in the deck, grows as it is dragged out, and snaps home or returns.
class JigsawPiece : public TanzorPieceBehaviourBase {
public:
    static void Describe(Engine::Type<JigsawPiece>& type);

    bool IsInGoodPosition() const override { return IsNearTarget(GetTransform().LocalPosition()); }

    void SetTouchPosition(Engine::Vec2 position) { m_dragPos = position; }
    void OnDragBegan();
    void OnDragEnded();

private:
    void Start() override;
    void Update() override;
    void FitSizeToPlace();
    void Place();
    void FadeOutlines();
    void ReturnToDeck();

    std::vector<Engine::Ref<Engine::LineRenderer>> m_outliners;
    Engine::Ref<Engine::SceneObject> m_objectToDesactivateWhenPlaced;
    Engine::Vec2 m_dragPos{0};
    bool m_isDragging = false;
    float m_tickTimer = 0;
};

}  // namespace VBTANZOR
