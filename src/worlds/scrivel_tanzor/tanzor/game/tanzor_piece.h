#pragma once

#include "engine/scene/behaviour.h"

namespace VBTANZOR {

/// Where a piece belongs.
struct TanzorPieceData {
    TanzorPieceData() = default;
    /// Takes the piece's present place as the solved one.
    TanzorPieceData(int startIndex, Engine::Ref<Engine::Transform> piece)
        : piece(piece),
          startIndex(startIndex),
          targetLocalPosition(piece->LocalPosition()),
          targetPosition(piece->Position()) {}

    Engine::Ref<Engine::Transform> piece;
    int startIndex = 0;  ///< among the template's pieces
    Engine::Vec3 targetLocalPosition{0};
    Engine::Vec3 targetPosition{0};
    int disorderedIndex = 0;  ///< the slot that the swap game's shuffle gave it
    Engine::Vec3 disorderedLocalPosition{0};
    float startScale = 1;  ///< in the deck
};

/// What the pieces of all game modes share.
class TanzorPieceBehaviourBase : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TanzorPieceBehaviourBase>& type);

    virtual bool IsInGoodPosition() const { return inGoodPosition; }
    void AllowTouch(bool allow) { allowTouch = allow; }
    /// To its size in the deck, at once.
    void SetSmall();

    bool allowTouch = true;
    float distanceToConsiderInPosition = 1;  ///< in the template's units
    std::string onSelectedSound = "tanzor_piece_taken.mp3";
    std::string onPlacedSound = "tanzor_piece_placed_correct.mp3";
    std::string onBadlyPlacedSound = "tanzor_piece_placed_error.mp3";
    TanzorPieceData piece;
    bool inGoodPosition = false;
    Engine::Vec3 deckPosition{0};

protected:
    void Wake() override;
    bool IsNearTarget(Engine::Vec2 localPosition) const;
    /// Pieces are sorted by depth: lower is in front.
    void SetDepth(float z) { GetTransform().SetPosition(Engine::WithZ(GetTransform().Position(), z)); }

    bool m_isSmall = true;
};

/// Shows the chosen picture on its mesh.
class AssignTanzorTexture : public Engine::Behaviour {
    void Start() override;
};

/// A part of the board that goes when the last piece is in.
class TanzorHidePieceWhenFinished : public Engine::Behaviour {
public:
    void Hide() { SetActive(false); }
};

}  // namespace VBTANZOR
