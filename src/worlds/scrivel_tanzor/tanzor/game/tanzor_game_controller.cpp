/*
 * Runs one game from the template's load to the return to the menu. Start takes the menu's
 * choices, then picks a template for them at random; once it has loaded, StartNewGame records the
 * solved places and either deals the pieces into the deck or scrambles the tiles. Jigsaw-type
 * pieces are dragged through this class's touch handlers, while swap tiles take their own drags.
 * Each piece that comes home has to be reported through PiecesPlacedCounterPlusOne, since that
 * count alone starts the ending. The index of a piece in m_piecesBehaviour equals its startIndex,
 * and the hints rely on it.
 */
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_game_controller.h"

#include <numeric>

#include "components/hints/tutorial_controller_base.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/scrivel_tanzor/tanzor/game/swap_piece.h"
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_selection_menu_controller.h"

using namespace Engine;
using QY::DataManager;
using QY::ScenesManager;

namespace VBTANZOR::Managers {
namespace {

constexpr float kDeckDepth = -10;
// The hint runs a little past the target: from x = 0 to a target at x = 10 it ends at 10.4.
constexpr float kHintOvershoot = 1.04f;
constexpr float kFirstHintDelay = 1;  // seconds

// The scramble: the whole picture shows, the tiles move, and then they shrink apart. Seconds.
constexpr float kScrambleDelay = 1.66f, kScrambleSeconds = 1, kShrinkSeconds = 0.2f;
// Tiles at 95% of their size leave gaps between them, which shows that they are loose.
constexpr float kLooseTileScale = 0.95f;
// A bound on the loop in Derangement. With a single piece no order can satisfy it, so only this
// bound ends the loop.
constexpr int kMostShuffles = 100'000;

// The ending, in seconds.
constexpr float kMaskFadeSeconds = 0.5f, kCheerDelay = 0.2f, kDanceDelay = 0.25f, kDanceSeconds = 1;
// The leave delay counts from the confetti and not from the start of the ending, so the scene
// changes after 0.66 + 2 = 2.66 seconds.
constexpr float kConfettiDelay = 0.66f, kLeaveDelay = 2;

// Both the check of the resources and the load build their addresses here, so what is checked is
// what gets loaded.
std::string AddressOf(const std::string& path) { return "Tanzor/Addressable_Resources/" + path + ".template"; }

/// For each slot, the piece that goes there: never its own, unless it is the only one.
std::vector<int> Derangement(int count) {
    // Shuffles the whole order again until no piece is at home. For more than a few pieces about
    // 37% of all orders pass, so about three shuffles are usual. With a count of 0 the result is
    // empty and nothing is shuffled.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const auto leavesOneHome = [&] {
        // Going through the values still tests every slot, because the order holds each index
        // exactly once. For {2, 1, 0} the value 1 is found at slot 1, so that order is rejected;
        // {2, 0, 1} passes.
        return std::ranges::any_of(order, [&](int piece) { return order[piece] == piece; });
    };
    for (int shuffles = 0; shuffles < kMostShuffles && leavesOneHome(); ++shuffles) Random::Shuffle(order);
    return order;
}

Routine WaitTwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
}

}  // namespace

void GameModeResources::Describe(Type<GameModeResources>& type) {
    using Self = GameModeResources;
    type.Field("containerParent", &Self::containerParent);
    type.Field("easyTexturePaths", &Self::easyTexturePaths).Required();
    type.Field("mediumTexturePaths", &Self::mediumTexturePaths).Required();
    type.Field("hardTexturePaths", &Self::hardTexturePaths).Required();
    type.Field("easyPiecesScaleInDeck", &Self::easyPiecesScaleInDeck);
    type.Field("mediumPiecesScaleInDeck", &Self::mediumPiecesScaleInDeck);
    type.Field("hardPiecesScaleInDeck", &Self::hardPiecesScaleInDeck);
    // LoadTemplate picks its path at random, so a wrong path could go unnoticed for many games.
    // This looks up all the paths of all three difficulties.
    type.Check([](const Self& self, Checker& checker) {
        for (const auto* paths : {&self.easyTexturePaths, &self.mediumTexturePaths, &self.hardTexturePaths}) {
            for (const std::string& path : *paths) {
                if (!Addresses::Exists(AddressOf(path))) checker.Fail("there is no template at " + AddressOf(path));
            }
        }
    });
}

const std::vector<std::string>& GameModeResources::PathsFor(GameDifficulty difficulty) const {
    // The array has to keep the order of GameDifficulty, because the enum's value is the index. It
    // holds pointers to members, so the reference that is returned outlives the temporary array
    // and lasts as long as this object.
    return *std::array{&easyTexturePaths, &mediumTexturePaths, &hardTexturePaths}.at(static_cast<size_t>(difficulty));
}

float GameModeResources::DeckScaleFor(GameDifficulty difficulty) const {
    return std::array{easyPiecesScaleInDeck, mediumPiecesScaleInDeck, hardPiecesScaleInDeck}.at(
        static_cast<size_t>(difficulty));
}

void TanzorGameController::Describe(Type<TanzorGameController>& type) {
    using Self = TanzorGameController;
    type.Field("currentGameMode", &Self::currentGameMode);
    type.Field("currentDifficultyLevel", &Self::currentDifficultyLevel);
    type.Field("containerCollider", &Self::containerCollider);
    type.Field("containerBackground", &Self::containerBackground).Required();
    type.Field("swapBackground", &Self::swapBackground).Required();
    type.Field("starParticles", &Self::starParticles).Required();
    type.Field("starParticles2", &Self::starParticles2).Required();
    type.Field("endingParticles", &Self::endingParticles);
    type.Field("endingMask", &Self::endingMask);
    type.Field("tutorialController", &Self::tutorialController).Required();
    type.Field("minDistanceToTakePiece", &Self::minDistanceToTakePiece);
    type.Field("tanzorCompletionSound", &Self::tanzorCompletionSound);
    type.Field("jigsawResources", &Self::jigsawResources);
    type.Field("shapesResources", &Self::shapesResources);
    type.Field("shatteredResources", &Self::shatteredResources);
    type.Field("swapResources", &Self::swapResources);
    type.Field("placedPieces", &Self::placedPieces);
    type.Operation("DisplayTanzorSelection", &Self::DisplayTanzorSelection);
}
ENGINE_REGISTER(TanzorGameController);

void TanzorGameController::Start() {
    QY::TouchManager::AddTouchListener(this);
    m_tanzorParent = SceneObject::Create("tanzor_parent", GetTransform())->GetTransform();
    m_tanzorParent->SetPosition(Vec3(0));
    // This must come before LoadTemplate, which picks its list by the mode and difficulty that are
    // taken here.
    TakeChoices();
    // Remembers the authored alpha and hides the mask in one step; PlayEnding fades back to the
    // remembered value.
    if (endingMask) m_endingMaskAlpha = std::exchange(endingMask->color.a, 0);
    LoadTemplate();
}

void TanzorGameController::OnDestroy() {
    const auto manager = GameManagerAppTanzor::Instance();
    // The material belongs to the manager and not to this scene, so the picture is taken off it
    // when the game goes.
    if (manager && manager->TanzorMaterial) manager->TanzorMaterial->SetMainTexture(nullptr);
    QY::TouchManager::RemoveTouchListener(this);
}

void TanzorGameController::TakeChoices() {
    const auto manager = GameManagerAppTanzor::Instance();
    // Without a manager the mode and difficulty that were set on this component stand.
    if (!manager) return;
    currentGameMode = manager->CurrentGameMode;
    currentDifficultyLevel = manager->CurrentDifficulty;
    if (manager->TanzorMaterial && manager->SelectedTanzorTexture)
        manager->TanzorMaterial->SetMainTexture(manager->SelectedTanzorTexture);
}

const GameModeResources& TanzorGameController::Resources() const {
    // The order here has to follow GameMode, which has Swap second; the members are declared in
    // another order.
    return *std::array{&jigsawResources, &swapResources, &shapesResources, &shatteredResources}.at(
        static_cast<size_t>(currentGameMode));
}

void TanzorGameController::LoadTemplate() {
    const std::vector<std::string>& paths = Resources().PathsFor(currentDifficultyLevel);
    const std::string address = AddressOf(paths.at(DataManager::GetRandomRange(0, static_cast<int>(paths.size()))));
    QY::Trace("Network", "Insitantiating addressable: {}", address);
    QY::AddressablesManager::LoadAssetAsync<Template>(address, {this, &TanzorGameController::OnTemplateLoaded},
                                                      {this, [this] { StartTask(GoBackWithoutAGame()); }});
}

Task<> TanzorGameController::GoBackWithoutAGame() {
    Log::Error("game could not be initialized because addressable was not found!");
    // Set here as in StartNewGame, so the flag means that the attempt to start is over, not that
    // there are pieces to play with.
    IsNewGameStarted = true;
    // The template can fail to load at a time when scene changes are not allowed, so the way back
    // waits for its turn.
    co_await Until([] { return ScenesManager::Instance()->LoadSceneIsAllowed(); });
    ScenesManager::Instance()->FadeAndLoadSceneAddressable(SceneNames::SelectionMenu);
}

void TanzorGameController::OnTemplateLoaded(AssetRef<Template> loaded) {
    tanzorInstance = Instantiate(loaded, {.parent = m_tanzorParent, .keep = Keep::World});
    tanzorInstance->SetActive(true);
    tanzorInstance->GetOrAddComponent<AssignTanzorTexture>();
    StartTask(StartNewGame());
}

Task<> TanzorGameController::StartNewGame() {
    co_await WaitTwoFrames();
    if (containerCollider) containerCollider->Owner().SetLayer(Layers::kTransparentFX);
    // Inactive pieces are included, so they count towards numberOfPieces and have to be placed as
    // well.
    m_piecesBehaviour = tanzorInstance->GetComponentsInChildren<TanzorPieceBehaviourBase>(Inactive::Include);
    numberOfPieces = static_cast<int>(m_piecesBehaviour.size());
    for (int i = 0; i < numberOfPieces; ++i) {
        // Records where the piece lies now as its solved place. No piece may be moved before this
        // has run, or the game would take the wrong place for home.
        m_piecesBehaviour[i]->piece = TanzorPieceData(i, m_piecesBehaviour[i]->GetTransform());
        m_piecesBehaviour[i]->piece.startScale = Resources().DeckScaleFor(currentDifficultyLevel);
    }
    if (currentGameMode == GameMode::Swap) {
        StartSwapGame();
    } else {
        StartRoutine(StartJigsawGame());
    }
    // In the jigsaw modes this is reached while the deal still has its two frames to wait.
    IsNewGameStarted = true;
}

Routine TanzorGameController::StartJigsawGame() {
    const std::vector<Ref<Transform>> slots = Resources().containerParent->Children();
    // With 12 pieces and 8 slots, pieces 0 to 7 are dealt and 8 to 11 wait in the queue in that
    // order. With fewer pieces than slots the queue is empty and the last slots stay free.
    const int dealt = std::min(numberOfPieces, static_cast<int>(slots.size()));
    m_piecesOutsideDeck.assign(m_piecesBehaviour.begin() + dealt, m_piecesBehaviour.end());
    for (int i = 0; i < dealt; ++i) {
        m_piecesBehaviour[i]->deckPosition = WithZ(slots[i]->Position(), kDeckDepth);
        m_piecesBehaviour[i]->SetActive(true);
        m_piecesBehaviour[i]->SetSmall();
    }
    // Out of sight until every piece has had its first frame, in which it sets its own depth.
    for (const auto& piece : m_piecesBehaviour) piece->GetTransform().SetPosition(QY::Constants::Vectors::Far);
    co_await WaitTwoFrames();
    // Only the dealt pieces come back into view; the others stay far off until
    // PlacePieceToDeckIfAvailable gives them a slot.
    for (int i = 0; i < dealt; ++i)
        m_piecesBehaviour[i]->GetTransform().SetPosition(m_piecesBehaviour[i]->deckPosition);
    SetPieceForTutorial(0);
}

void TanzorGameController::StartSwapGame() {
    if (Resources().containerParent) Resources().containerParent->SetActive(false);
    containerBackground->SetActive(false);
    swapBackground->SetActive(true);

    // An order of {2, 0, 1} sends piece 2 to slot 0, piece 0 to slot 1 and piece 1 to slot 2. A
    // slot is the solved place of the piece with the same index.
    const std::vector<int> order = Derangement(numberOfPieces);
    for (int slot = 0; slot < numberOfPieces; ++slot) {
        const Ref<SwapPiece> tile = m_piecesBehaviour[order[slot]].As<SwapPiece>();
        // A tile must not be picked up while the tweens below move it. It gets its touch back when
        // it has shrunk, at 1.66 + 1 + 0.2 = 2.86 seconds.
        tile->allowTouch = false;
        tile->piece.disorderedIndex = slot;
        // Reads the recorded target and not the transform, so it does not matter which tiles have
        // already been sent off.
        tile->piece.disorderedLocalPosition =
            WithZ(m_piecesBehaviour[slot]->piece.targetLocalPosition, SwapPiece::kSlotDepth);
        Tweens::MoveLocal(tile, tile->piece.disorderedLocalPosition, kScrambleSeconds)
            .Easing(Ease::InOutSine)
            .Delay(kScrambleDelay);
        Tweens::Scale(tile, tile->GetTransform().LocalScale() * kLooseTileScale, kShrinkSeconds)
            .Easing(Ease::InSine)
            .Delay(kScrambleDelay + kScrambleSeconds)
            .OnComplete(this, [this, tile] {
                tile->allowTouch = true;
                // From here on the tile knows the slot it is in, which IsInGoodPosition compares
                // with its target and to which a failed drag returns.
                tile->SetCurrentAndLastPositions(tile->GetTransform().LocalPosition());
                // Every tile ends up here, but the first one to do so clears m_isFirstPiece
                // through SetPieceForTutorial, so the opening hint starts once. All moves have
                // ended by then, so the hint starts from where piece 0 really lies.
                if (m_isFirstPiece) SetPieceForTutorial(0);
            });
    }
}

void TanzorGameController::OnTouchBegan(Vec3 worldPos) {
    // Swap tiles are dragged by themselves, and a second finger cannot take another piece while
    // one is held.
    if (currentGameMode == GameMode::Swap || m_currentDraggingJigsawPiece) return;
    // Starts as the reach and shrinks to the best distance so far. With a reach of 5, a piece 4
    // away is taken, then replaced by one 3 away; another at exactly 3 changes nothing. Depth is
    // left out, as it only sorts the pieces.
    float nearest = minDistanceToTakePiece;
    for (const auto& piece : m_piecesBehaviour) {
        const float distance = Distance(Vec2(piece->GetTransform().Position()), Vec2(worldPos));
        if (piece->inGoodPosition || !piece->allowTouch || distance >= nearest) continue;
        nearest = distance;
        m_currentDraggingJigsawPiece = piece.As<JigsawPiece>();
    }
    if (m_currentDraggingJigsawPiece) m_currentDraggingJigsawPiece->OnDragBegan();
}

void TanzorGameController::OnTouchUpdated(Vec3 worldPos) {
    if (m_currentDraggingJigsawPiece) m_currentDraggingJigsawPiece->SetTouchPosition(worldPos);
}

void TanzorGameController::OnTouchEnded(Vec3, float, float) {
    // The held piece is cleared before it hears of the end of its drag, so whatever OnDragEnded
    // sets off finds nothing held.
    if (const auto held = std::exchange(m_currentDraggingJigsawPiece, nullptr)) held->OnDragEnded();
}

void TanzorGameController::PlacePieceToDeckIfAvailable(Vec3 lastTakenPosition) {
    if (m_piecesOutsideDeck.empty()) return;
    const Ref<TanzorPieceBehaviourBase> next = m_piecesOutsideDeck.front();
    m_piecesOutsideDeck.pop_front();
    // The new deck position is stored along with the move, because the hint for this piece starts
    // from it.
    next->GetTransform().SetPosition(next->deckPosition = lastTakenPosition);
    next->SetSmall();
}

void TanzorGameController::PlayTutorialIfNotInEnding() {
    if (placedPieces >= numberOfPieces) return;
    const auto astray =
        std::ranges::find_if(m_piecesBehaviour, [](const auto& piece) { return !piece->IsInGoodPosition(); });
    if (astray != m_piecesBehaviour.end()) SetPieceForTutorial((*astray)->piece.startIndex);
}

void TanzorGameController::SetPieceForTutorial(int index) {
    const TanzorPieceBehaviourBase& piece = *m_piecesBehaviour.at(index);
    // A swap tile changes its slot during the game, so its hint starts from where it is now; other
    // pieces start from their place in the deck.
    const Vec3 start = currentGameMode == GameMode::Swap ? piece.GetTransform().Position() : piece.deckPosition;
    tutorialController->SetFromAndToPositions(start, LerpUnclamped(start, piece.piece.targetPosition, kHintOvershoot));
    // The first argument is true only for the first hint of the game.
    tutorialController->StartTutorial(std::exchange(m_isFirstPiece, false), kFirstHintDelay);
}

void TanzorGameController::PlayStartParticles(Vec3 position) {
    // With two systems, a second burst that comes soon after the first need not cut it off. Both
    // use the depth of the first.
    const Ref<ParticleSystem> stars = starParticles->IsPlaying() ? starParticles2 : starParticles;
    stars->GetTransform().SetPosition(WithZ(position, starParticles->GetTransform().Position().z));
    stars->Play();
}

void TanzorGameController::PiecesPlacedCounterPlusOne() {
    // Equality lets the ending start just once, even if the count were to go higher.
    if (++placedPieces == numberOfPieces) StartTask(PlayEnding());
}

Task<> TanzorGameController::PlayEnding() {
    // A hint still running would otherwise point at pieces during the ending.
    tutorialController->StopTutorial();
    for (const auto& part : tanzorInstance->GetComponentsInChildren<TanzorHidePieceWhenFinished>(Inactive::Include))
        part->Hide();
    if (endingMask) Tweens::Fade(endingMask, m_endingMaskAlpha, kMaskFadeSeconds).Easing(Ease::InOutSine);
    QY::SoundManager::PlaySoundWithDelay(tanzorCompletionSound, kCheerDelay);
    Tween dance = DataManager::GetRandomRange(0, 2) == 1
                      ? Tweens::Spiral(tanzorInstance, kDanceSeconds)
                      : Tweens::ShakeScale(tanzorInstance, 0.75f, kDanceSeconds, {.vibrato = 5});
    dance.Easing(Ease::InOutSine).Delay(kDanceDelay);

    co_await Seconds(kConfettiDelay);
    if (endingParticles) {
        // The swap game shows its confetti from the middle of the world; the other modes leave it
        // where the scene has it.
        if (currentGameMode == GameMode::Swap) endingParticles->GetTransform().SetPositionXY({0, 0});
        endingParticles->Play();
    }
    co_await Seconds(kLeaveDelay);
    ScenesManager::Instance()->FadeAndLoadScene(SceneNames::SelectionMenu, true, false, true, false);
}

void TanzorGameController::DisplayTanzorSelection() {
    IsNewGameStarted = false;
    placedPieces = 0;
    const auto menu = TanzorSelectionMenuController::Instance();
    menu->IsUserPlaying = false;
    SetActive(false);
    menu->SetActive(true);
}

}  // namespace VBTANZOR::Managers
