/*
 * Plays one figure from set-up to removal. Init records where each piece belongs, then spreads the
 * pieces over the start slots and keeps the rest in a queue. Touches only choose a piece and store
 * the finger's position; Update moves the piece and hands it to PlacePiece when it is near enough.
 * PlacePiece fills the freed slot from the queue, or runs the ending after the last piece.
 * movingPiece and the queue point into pieces, so that vector must not grow or be reordered after
 * Init.
 */
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_tanzor.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_controller.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Only a starting value for the search; minDistanceToTake sets the real limit.
constexpr float kFarthestSearch = 10000;

}  // namespace

void TangramMinigameTanzor::Describe(Type<TangramMinigameTanzor>& type) {
    using Self = TangramMinigameTanzor;
    type.Field("centerPosition", &Self::centerPosition);
    type.Field("piecesTransform", &Self::piecesTransform);
    type.Field("piecesOutlinersInSameOrder", &Self::piecesOutlinersInSameOrder);
    type.Field("startScalesInSameOrder", &Self::startScalesInSameOrder);
    type.Field("startPositions", &Self::startPositions);
    type.Field("defaultStartScale", &Self::defaultStartScale);
    type.Field("minDistanceToTake", &Self::minDistanceToTake);
    type.Field("minDistanceToReleaseToTarget", &Self::minDistanceToReleaseToTarget);
    type.Field("pieceTakenSound", &Self::pieceTakenSound);
    type.Field("enteringScreenSound", &Self::enteringScreenSound);
    type.Field("correctlyPlacedSound", &Self::correctlyPlacedSound);
    type.Field("touchReleasedWithoutPlacingSound", &Self::touchReleasedWithoutPlacingSound);
    type.Field("finishedTangramSound", &Self::finishedTangramSound);
    type.Field("openSuitcaseSound", &Self::openSuitcaseSound);
    type.Field("isMovingPiece", &Self::isMovingPiece);
    type.Field("isInEnding", &Self::isInEnding);
    type.Field("placingPieceNumber", &Self::placingPieceNumber);
    type.Check([](const Self& self, Checker& checker) {
        if (self.piecesOutlinersInSameOrder.size() < self.piecesTransform.size())
            checker.Fail("every piece needs its outline, in the same order");
    });
}
ENGINE_REGISTER(TangramMinigameTanzor);

void TangramMinigameTanzor::OnEnable() {
    QY::TouchManager::AddTouchListener(this);
    m_listening = true;
}

void TangramMinigameTanzor::OnDisable() {
    // The flag pairs each removal with an earlier OnEnable.
    if (m_listening) QY::TouchManager::RemoveTouchListener(this);
    m_listening = false;
}

void TangramMinigameTanzor::PlayQuietly(const SoundString& sound) {
    // Works on a copy, so the configured sound keeps its own volume. The corrector replaces that
    // volume rather than scaling it.
    SoundString quieter = sound;
    quieter.Volume = kSoundVolumeCorrector;
    quieter.Play();
}

void TangramMinigameTanzor::Init(Ref<TangramMinigameController> controller) {
    const bool narrow = QY::Functions::ScreenInfo::GetAspectRatio() < kNarrowAspect;
    // Done before the targets are recorded below, so they match the smaller layout. An aspect
    // ratio of 1.33 counts as narrow, 1.78 does not.
    if (narrow) GetTransform().SetLocalScale(GetTransform().LocalScale() * kNarrowScale);
    // A list that is too short is replaced as a whole: five scales for seven pieces become seven
    // times defaultStartScale.
    if (startScalesInSameOrder.size() < piecesTransform.size()) {
        startScalesInSameOrder.assign(piecesTransform.size(), defaultStartScale);
    }
    if (m_init) {
        Log::Error("trying to init a tangram tanzor that has already been initialized!");
        return;
    }
    isInEnding = false;
    m_init = true;
    m_controller = controller;
    placingPieceNumber = 0;
    pieces.clear();
    pieces.reserve(piecesTransform.size());  // the pieces' tweens call back into them where they lie
    for (size_t i = 0; i < piecesTransform.size(); ++i) {
        TangramPiece& piece = pieces.emplace_back(piecesTransform[i], Vec3(startScalesInSameOrder[i]), narrow);
        // The target has to be taken while the piece still lies at its solved place, before either
        // branch below moves it.
        piece.SetTargetPositionsSameAsTransform();
        piece.DoLoopScale();
        // With seven pieces and three start positions, the first three go to slots and the other
        // four wait far away, in list order.
        if (i < startPositions.size()) {
            piece.SetAndPlaceToStartPosition(Vec3(startPositions[i]->value(), 0));
        } else {
            piece.transform->SetPosition(kFarAway);
            m_outsidePieces.push_back(&piece);
        }
    }
    enteringScreenSound.Play(kEnteringSoundDelay);
    m_tutorialController = controller ? controller->tutorialController : Ref<TutorialControllerBase>();
    if (m_tutorialController && !startPositions.empty() && !pieces.empty()) {
        m_tutorialController->SetFromAndToPositions(Vec3(startPositions.front()->value(), 0),
                                                    Vec3(pieces.front().targetWorldPosition, 0));
    }
}

void TangramMinigameTanzor::OnTouchBegan(Vec3 worldPos) {
    // One piece at a time: a further touch is ignored while a piece is being carried.
    if (isMovingPiece) return;
    const Vec2 touch(worldPos);
    float nearest = kFarthestSearch;
    int chosen = -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TangramPiece& piece = pieces[i];
        if (piece.isPlaced || !piece.allowTouch) continue;
        const float distance = glm::distance(Vec2(piece.transform->Position()), touch);
        QY::Trace("Player", "Distance: {}", distance);
        // The nearest piece within reach wins. With the default reach of 2, pieces at 1.5 and 0.8
        // give the second, and one at 2.1 is out of reach. On a tie the earlier piece stays
        // chosen.
        if (distance <= minDistanceToTake && distance < nearest) {
            nearest = distance;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) return;
    if (m_tutorialController) m_tutorialController->StopTutorial();
    // Stored at once, so that the next Update has a valid position even if the finger has not
    // moved.
    m_touchPos = touch;
    movingPiece = &pieces[chosen];
    m_movingPieceIndex = chosen;
    movingPiece->StartMoving();
    // The order rises with each piece taken, so the latest one gets a higher order than those
    // before it.
    movingPiece->SetSortingOrder(m_currentSortingOrder++);
    isMovingPiece = true;
    PlayQuietly(pieceTakenSound);
}

void TangramMinigameTanzor::OnTouchUpdated(Vec3 worldPos) {
    if (isMovingPiece) m_touchPos = Vec2(worldPos);
}

void TangramMinigameTanzor::Update() {
    if (!m_init || isInEnding || !isMovingPiece || !movingPiece) return;
    movingPiece->Move(Vec3(m_touchPos, 0));
    // Tested after the move, while the finger is still down: a piece goes in without being
    // released.
    if (movingPiece->IsNearTarget(minDistanceToReleaseToTarget)) PlacePiece(*movingPiece);
}

void TangramMinigameTanzor::PlacePiece(TangramPiece& piece) {
    QY::EngineAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    piece.PlaceToTarget();
    PlayQuietly(correctlyPlacedSound);
    // The outline is found through m_movingPieceIndex, so the piece passed in must be the one
    // being carried.
    const size_t index = static_cast<size_t>(m_movingPieceIndex);
    if (index < piecesOutlinersInSameOrder.size() && piecesOutlinersInSameOrder[index]) {
        Tweens::Fade(piecesOutlinersInSameOrder[index], 0, kOutlineFadeSeconds).Easing(Ease::InSine);
    }
    ++placingPieceNumber;
    // The next action is numbered from 1: after the second piece the count is 2 and "place_item_3"
    // starts.
    QY::EngineAnalyticsManager::StartActionWithTime("place_item_" + std::to_string(placingPieceNumber + 1));
    if (placingPieceNumber < static_cast<int>(pieces.size())) {
        if (!m_outsidePieces.empty()) {
            // The first in the queue takes over the start slot of the piece just placed. With
            // seven pieces and three slots, the first four placements each bring one in and the
            // last three none.
            m_outsidePieces.front()->SetAndPlaceToStartPosition(Vec3(piece.startPos, 0));
            m_outsidePieces.erase(m_outsidePieces.begin());
            enteringScreenSound.Play(kEnteringSoundDelay);
        }
    } else {
        PlayEnding();
    }
    isMovingPiece = false;
    // Letting go here means that the later OnTouchEnded finds no piece and does not send the
    // placed one back to its start.
    movingPiece = nullptr;
    m_movingPieceIndex = 0;
    PointHintAtNextPiece();
}

void TangramMinigameTanzor::PointHintAtNextPiece() {
    if (!m_tutorialController) return;
    // Picks the first piece in list order that is neither placed nor carried. After the last piece
    // there is none, and the hint keeps its positions.
    for (const TangramPiece& piece : pieces) {
        if (piece.isPlaced || piece.isMoving) continue;
        m_tutorialController->SetFromAndToPositions(piece.transform->Position(), Vec3(piece.targetWorldPosition, 0));
        return;
    }
}

void TangramMinigameTanzor::OnTouchEnded(Vec3, float, float) {
    isMovingPiece = false;
    if (movingPiece) {
        PlayQuietly(touchReleasedWithoutPlacingSound);
        movingPiece->TweenToStartPosition();
        movingPiece = nullptr;
    }
    // Taking a piece stopped the tutorial, so it resumes once the finger lifts, except during the
    // ending.
    if (!isInEnding && m_tutorialController) m_tutorialController->StartTutorial(false);
}

void TangramMinigameTanzor::PlayEnding() {
    if (m_tutorialController) m_tutorialController->StopTutorial();
    isInEnding = true;
    finishedTangramSound.Play(kFinishedSoundDelay);
    openSuitcaseSound.Play(kOpenSuitcaseSoundDelay);
    QY::EngineAnalyticsManager::SendEvent_LevelComplete();
    // The controller runs this wait, so it outlives the figure, which is destroyed after 0.5
    // seconds. The suitcase starts to close then, and the next figure is drawn at 2 seconds.
    if (m_controller) m_controller->StartNewGameAfterTime(kNextFigureSeconds);
    StartRoutine(ReleaseAfterTime(kReleaseSeconds));
}

Routine TangramMinigameTanzor::ReleaseAfterTime(float time) {
    co_await Seconds(time);
    // The name is the address text, ending included, that OnTangramLoaded gave the object, so
    // renaming the object would change what is released here. Destroy comes last because the lines
    // before it still use this figure's members.
    QY::AddressablesManager::ReleaseAssetByName(Owner().Name());
    if (m_controller) m_controller->ShowEndingSuitcase(true);
    Destroy(Owner());
}

}  // namespace ZEPHYRO
