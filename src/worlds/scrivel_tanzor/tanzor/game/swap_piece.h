#pragma once

#include "framework/input/touch_interfaces.h"
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_piece.h"

namespace VBTANZOR {

/// A tile of the scrambled picture. Dropped on another, the two trade places; in its own place it stays.
class SwapPiece : public TanzorPieceBehaviourBase, public QY::Interfaces::ITouchDraggable {
public:
    static constexpr float kSlotDepth = 2;

    static void Describe(Engine::Type<SwapPiece>& type);

    bool IsInGoodPosition() const override { return IsNearTarget(m_currentLocalPosition); }

    bool AllowDrag() const override { return allowTouch; }
    void SetAllowDrag(bool allow) override { allowTouch = allow; }
    void OnDragBegan() override;
    void OnDragEnded(float velocityXScreen, float velocityYScreen) override;

    /// Without a partner it glides back.
    void SwapPieces(Engine::Ref<SwapPiece> otherPiece);
    void Place(Engine::Vec3 position);
    void ReplaceToLastPosition();
    void FeedbackOnGoodPosition();
    void OnMoveTweenCompleted();

    void SetCurrentAndLastPositions(Engine::Vec3 localPos);
    Engine::Vec3 GetLastLocalPosition() const { return Engine::WithZ(m_lastLocalPosition, kSlotDepth); }
    void SetLastPositionEqualToCurrent() { m_lastLocalPosition = m_currentLocalPosition; }

    std::string onSwappedSound = "tanzor_pieces_swap.mp3";

private:
    void Start() override;
    Engine::Ref<SwapPiece> FindPartner() const;
    void GlideTo(Engine::Vec3 position, float delay);

    Engine::Vec3 m_lastLocalPosition{0};     ///< its slot before the present drag
    Engine::Vec3 m_currentLocalPosition{0};  ///< the slot that it is in, or on its way to
};

}  // namespace VBTANZOR
