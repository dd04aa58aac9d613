#pragma once

#include <vector>

#include "components/hints/tutorial_controller_base.h"
#include "engine/core/routine.h"
#include "engine/render/vector_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_piece.h"

namespace ZEPHYRO {

class TangramMinigameController;

/// A tangram figure. Its pieces lie at their solved places in the template; once set up they wait in the tray,
/// breathing, and a finger carries one until it comes near its place and glides in. Pieces that find no slot wait off
/// screen and come in one by one. The last piece packs the figure away and asks for the next.
class TangramMinigameTanzor : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<TangramMinigameTanzor>& type);

    TangramMinigameTanzor() { allowTouch = true; }

    void Init(Engine::Ref<TangramMinigameController> controller);
    void PlayEnding();
    Engine::Routine ReleaseAfterTime(float time);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::AssetRef<QY::Modular::Vector2Variable> centerPosition;  ///< not read
    std::vector<Engine::Ref<Engine::Transform>> piecesTransform;
    std::vector<Engine::Ref<Engine::VectorRenderer>> piecesOutlinersInSameOrder;
    std::vector<float> startScalesInSameOrder;
    std::vector<Engine::AssetRef<QY::Modular::Vector2Variable>> startPositions;
    float defaultStartScale = 0.55f;
    float minDistanceToTake = 2;                ///< world units
    float minDistanceToReleaseToTarget = 1.2f;  ///< in the figure's own units
    SoundString pieceTakenSound, enteringScreenSound, correctlyPlacedSound, touchReleasedWithoutPlacingSound,
        finishedTangramSound, openSuitcaseSound;

    bool isMovingPiece = false;
    bool isInEnding = false;
    int placingPieceNumber = 0;
    TangramPiece* movingPiece = nullptr;
    std::vector<TangramPiece> pieces;

private:
    static constexpr float kSoundVolumeCorrector = 0.66f;
    static constexpr float kNarrowAspect = 1.55f, kNarrowScale = 0.75f;
    static constexpr float kEnteringSoundDelay = 0.1f;
    static constexpr float kFinishedSoundDelay = 0.15f, kOpenSuitcaseSoundDelay = 2;
    static constexpr float kNextFigureSeconds = 2, kReleaseSeconds = 0.5f;
    static constexpr float kOutlineFadeSeconds = 0.25f;
    static constexpr Engine::Vec3 kFarAway{1000, 0, 0};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PlacePiece(TangramPiece& piece);
    void PointHintAtNextPiece();
    static void PlayQuietly(const SoundString& sound);

    Engine::Vec2 m_touchPos{0};
    int m_currentSortingOrder = 1;
    int m_movingPieceIndex = 0;
    bool m_init = false;
    Engine::Ref<TangramMinigameController> m_controller;
    std::vector<TangramPiece*> m_outsidePieces;
    Engine::Ref<TutorialControllerBase> m_tutorialController;
    bool m_listening = false;
};

}  // namespace ZEPHYRO
