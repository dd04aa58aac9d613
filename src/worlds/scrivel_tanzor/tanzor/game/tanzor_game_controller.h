#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/input/touch_interfaces.h"
#include "worlds/scrivel_tanzor/tanzor/game/jigsaw_piece.h"
#include "worlds/scrivel_tanzor/tanzor/game_manager_app_tanzor.h"

class TutorialControllerBase;

namespace Engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace VBTANZOR::Managers {

/// One game mode's deck and templates. The paths lie below "Tanzor/Addressable_Resources/".
struct GameModeResources {
    static void Describe(Engine::Type<GameModeResources>& type);

    const std::vector<std::string>& PathsFor(GameDifficulty difficulty) const;
    float DeckScaleFor(GameDifficulty difficulty) const;

    Engine::Ref<Engine::Transform> containerParent;  ///< its children are the deck's slots
    std::vector<std::string> easyTexturePaths, mediumTexturePaths, hardTexturePaths;
    float easyPiecesScaleInDeck = 0.5f, mediumPiecesScaleInDeck = 0.5f, hardPiecesScaleInDeck = 0.5f;
};

/// Runs one game: lays out the template for the chosen mode and difficulty, counts the pieces home and plays the
/// ending.
class TanzorGameController : public Singleton<TanzorGameController>, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<TanzorGameController>& type);

    TanzorGameController() { allowTouch = true; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    void PiecesPlacedCounterPlusOne();
    /// Gives a freed slot to the next piece that is waiting for one.
    void PlacePieceToDeckIfAvailable(Engine::Vec3 lastTakenPosition);
    /// Points the hint hand at the first piece that is not home.
    void PlayTutorialIfNotInEnding();
    void SetPieceForTutorial(int index);
    void PlayStartParticles(Engine::Vec3 position);
    /// For a scene that holds the menu too: hides the game and shows the menu.
    void DisplayTanzorSelection();
    void StartSwapGame();

    GameMode currentGameMode = GameMode::Swap;
    GameDifficulty currentDifficultyLevel = GameDifficulty::Medium;
    Engine::Ref<Engine::Collider> containerCollider;  ///< over it a dragged piece is small
    Engine::Ref<Engine::SceneObject> containerBackground;
    Engine::Ref<Engine::SceneObject> swapBackground;
    Engine::Ref<Engine::ParticleSystem> starParticles, starParticles2, endingParticles;
    Engine::Ref<Engine::SpriteRenderer> endingMask;  ///< authored as it looks in the ending
    Engine::Ref<TutorialControllerBase> tutorialController;
    float minDistanceToTakePiece = 5;
    std::string tanzorCompletionSound = "tanzor_completion.mp3";
    GameModeResources jigsawResources, shapesResources, shatteredResources, swapResources;

    int placedPieces = 0;
    int numberOfPieces = 0;
    bool IsNewGameStarted = false;

private:
    void Start() override;
    void OnDestroy() override;

    const GameModeResources& Resources() const;
    void TakeChoices();
    void LoadTemplate();
    void OnTemplateLoaded(Engine::AssetRef<Engine::Template> loaded);
    Engine::Task<> GoBackWithoutAGame();
    Engine::Task<> StartNewGame();
    Engine::Routine StartJigsawGame();
    Engine::Task<> PlayEnding();

    Engine::Ref<Engine::Transform> m_tanzorParent;
    Engine::Ref<Engine::SceneObject> tanzorInstance;
    std::vector<Engine::Ref<TanzorPieceBehaviourBase>> m_piecesBehaviour;  ///< in the template's order
    std::deque<Engine::Ref<TanzorPieceBehaviourBase>> m_piecesOutsideDeck;
    Engine::Ref<JigsawPiece> m_currentDraggingJigsawPiece;
    float m_endingMaskAlpha = 1;
    bool m_isFirstPiece = true;
};

}  // namespace VBTANZOR::Managers
