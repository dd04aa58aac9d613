/*
 * Runs the rounds: it waits, draws an address from the pool, loads the figure, sets it up and
 * opens the suitcase. The figure itself closes the circle, calling StartNewGameAfterTime and
 * ShowEndingSuitcase once its last piece is placed. Addresses move from tangramCombinations to
 * m_doneTangramCombinations as their figures appear, and back when the pool runs dry. A failed
 * load drops its address and tries another after a short delay. One routine handle serves the
 * round delay and another the suitcase, so a new start replaces the old one.
 */
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_minigame_tanzor.h"

using namespace Engine;

namespace ZEPHYRO {

void TangramMinigameController::Describe(Type<TangramMinigameController>& type) {
    using Self = TangramMinigameController;
    type.Field("suitcaseParent", &Self::suitcaseParent).Required();
    type.Field("tangramCenter", &Self::tangramCenter).Required();
    type.Field("sharedAddress", &Self::sharedAddress);
    type.Field("tangramCombinations", &Self::tangramCombinations);
    type.Field("suitcaseHideInEnding", &Self::suitcaseHideInEnding);
    type.Field("suitcaseEndingAnimationTransforms", &Self::suitcaseEndingAnimationTransforms).Required();
    type.Field("suitcaseShowInEnding", &Self::suitcaseShowInEnding);
    type.Field("endingParticles", &Self::endingParticles);
    type.Field("bezierFollower", &Self::bezierFollower);
    type.Field("tutorialController", &Self::tutorialController);
    type.Field("analyticsLevelId", &Self::analyticsLevelId);
    type.Field("m_isFirstGame", &Self::m_isFirstGame);
    type.Field("m_numberOfRounds", &Self::m_numberOfRounds);
    // The flip-book routines call front() and back() on this list, which an empty one would not
    // allow.
    type.Check([](const Self& self, Checker& checker) {
        if (self.suitcaseEndingAnimationTransforms.empty()) checker.Fail("the suitcase needs a frame or more");
    });
}
ENGINE_REGISTER(TangramMinigameController);

void TangramMinigameController::Start() {
    m_isFirstGame = true;
    // The figure's address is appended directly, so the folder has to end in a slash.
    if (!sharedAddress.ends_with('/')) sharedAddress += '/';
    StartNewGameAfterTime(kFirstGameDelay);
}

void TangramMinigameController::OnDestroy() {
    const double seconds = std::nearbyint(Time::SinceSceneLoad() * 100.0) / 100.0;  // halves to even
    QY::EngineAnalyticsManager::SendEvent_LevelRoundsPlayed(LevelId(), m_numberOfRounds, static_cast<float>(seconds));
}

std::string TangramMinigameController::LevelId() const {
    return analyticsLevelId ? analyticsLevelId->text() : std::string(kDefaultLevelId);
}

void TangramMinigameController::StartNewGameAfterTime(float time) {
    // A second request replaces the one still waiting, so two delays cannot both start a round.
    m_newGame.Stop();
    m_newGame = StartRoutine(StartNewGameAfterTimeCR(time));
}

Routine TangramMinigameController::StartNewGameAfterTimeCR(float time) {
    co_await Seconds(time);
    StartNewGame();
}

void TangramMinigameController::StartNewGame() {
    // With three figures, the fourth draw finds the pool empty and takes all three back. The last
    // figure of one cycle can therefore be the first of the next. The clear is needed because
    // moving the elements leaves the old entries in the list.
    if (tangramCombinations.empty()) {
        std::ranges::move(m_doneTangramCombinations, std::back_inserter(tangramCombinations));
        m_doneTangramCombinations.clear();
    }
    // Both lists are empty, for instance after every address failed to load, so there is nothing
    // to retry and the player goes back to the hub.
    if (tangramCombinations.empty()) {
        Log::Error("Could not load any combinations!");
        if (const auto scenes = QY::ScenesManager::Instance()) scenes->FadeAndLoadScene(kHubScene, false);
        return;
    }
    m_currentTangramAddress = tangramCombinations[Random::Index(tangramCombinations.size())];
    // The ending is stored in the variable itself, and the test keeps a later draw from adding it
    // twice. OnTangramLoaded uses the same text to name the object.
    if (!m_currentTangramAddress->text().ends_with(kTemplateEnding)) {
        m_currentTangramAddress->SetRuntimeValue(m_currentTangramAddress->text() + kTemplateEnding);
    }
    // The callbacks are this controller's: a load that ends after the scene has closed calls nobody.
    QY::AddressablesManager::LoadAssetAsync<Template>(sharedAddress + m_currentTangramAddress->text(),
                                                      {this, &TangramMinigameController::OnTangramLoaded},
                                                      {this, &TangramMinigameController::OnTangramLoadedFailed});
}

void TangramMinigameController::OnTangramLoaded(AssetRef<Template> found) {
    ++m_numberOfRounds;
    const Ref<SceneObject> shown = Instantiate(found, {.parent = tangramCenter, .keep = Keep::World});
    m_currentTangramTanzor = shown ? shown->GetComponent<TangramMinigameTanzor>() : nullptr;
    // A template without the figure component is treated as a failed load. This returns before the
    // address joins the done list, so it is not drawn again.
    if (!m_currentTangramTanzor) {
        Log::Error("{} holds no tangram figure", m_currentTangramAddress ? m_currentTangramAddress->text() : "");
        if (shown) Destroy(*shown);
        OnTangramLoadedFailed(sharedAddress);
        return;
    }
    // The figure is centred before Init, which takes the pieces' targets from where they lie.
    shown->GetTransform().SetLocalPosition(Vec3(0));
    if (m_currentTangramAddress) shown->SetName(m_currentTangramAddress->text());
    m_currentTangramTanzor->Init(this);
    if (m_currentTangramAddress) m_doneTangramCombinations.push_back(m_currentTangramAddress);
    // Started after Init, which gives the tutorial its first pair of positions.
    if (tutorialController) tutorialController->StartTutorial(false);
    // The first figure finds the suitcase set open at once; later ones play the flip-book. The
    // flag is cleared only here, so a failed first load still leaves the next one as the first.
    HideEndingSuitcase(!m_isFirstGame);
    m_isFirstGame = false;
    // std::erase removes all equal entries, so an address listed twice leaves the pool at once and
    // joins the done list a single time.
    std::erase(tangramCombinations, m_currentTangramAddress);
    // A figure of seven pieces with the default id is reported as "zephyro_tangram_x7".
    QY::EngineAnalyticsManager::SendEvent_LevelStart(
        LevelId() + "_x" + std::to_string(m_currentTangramTanzor->piecesTransform.size()), false);
    QY::EngineAnalyticsManager::StartActionWithTime("place_item_1");
}

void TangramMinigameController::OnTangramLoadedFailed(std::string address) {
    Log::Error("{}: Could not find tangram tanzor, retrying", address);
    // The new draw comes only after the delay, by which time the failed address is out of the
    // pool.
    StartNewGameAfterTime(kRetryDelay);
    // Skipped for the rest of the visit: it joins neither list again.
    std::erase(tangramCombinations, m_currentTangramAddress);
    QY::EngineAnalyticsManager::SendEvent_LevelQuit("loading_failed");
}

void TangramMinigameController::Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void TangramMinigameController::ShowEndingSuitcase(bool playAnimation) {
    Show(suitcaseHideInEnding, false);
    if (playAnimation) {
        // Closing and opening share one handle, so they never switch the same frames at the same
        // time.
        m_suitcase.Stop();
        m_suitcase = StartRoutine(CloseSuitcaseCR(kFlipBookStep));
    } else {
        Show(suitcaseShowInEnding, true);
    }
}

Routine TangramMinigameController::CloseSuitcaseCR(float timeStep) {
    const auto& frames = suitcaseEndingAnimationTransforms;
    co_await Seconds(timeStep);
    Show(frames.front(), true);
    co_await Seconds(timeStep);
    // Each pass swaps one frame for the next. Three frames take four waits of 0.025 seconds in
    // all, about 0.1 seconds before the closed suitcase appears.
    for (size_t i = 1; i < frames.size(); ++i) {
        Show(frames[i - 1], false);
        Show(frames[i], true);
        co_await Seconds(timeStep);
    }
    Show(frames.back(), false);
    Show(suitcaseShowInEnding, true);
    Tweens::ShakeScale(suitcaseParent, kShakeStrength, kShakeSeconds,
                       {.vibrato = kShakeVibrato, .randomness = kShakeRandomness, .fadeOut = true})
        .Delay(kShakeDelay);
    if (bezierFollower) {
        // The tween goes on after this routine has ended, so its callbacks hold their own
        // reference to the follower. The follower runs from 0 to 1 and is set back to 0 for the
        // next closing.
        const Ref<FollowBezierCurveBasic> follower = bezierFollower;
        Tweens::Between(this, 0.f, 1.f, kCurveSeconds, [follower](float t) {
            follower->SetPosition(t);
        }).OnComplete(this, [follower] { follower->SetPosition(0); });
    }
    if (endingParticles) endingParticles->Play();
}

void TangramMinigameController::HideEndingSuitcase(bool animate) {
    if (animate) {
        m_suitcase.Stop();
        m_suitcase = StartRoutine(OpenSuitcaseCR(kFlipBookStep));
        return;
    }
    Show(suitcaseShowInEnding, false);
    Show(suitcaseHideInEnding, true);
    if (endingParticles) endingParticles->Stop();
}

Routine TangramMinigameController::OpenSuitcaseCR(float timeStep) {
    const auto& frames = suitcaseEndingAnimationTransforms;
    co_await Seconds(timeStep);
    Show(suitcaseShowInEnding, false);
    Show(frames.back(), true);
    co_await Seconds(timeStep);
    // The test comes before the decrement, which lets an unsigned index count down to 0. With
    // three frames the body sees i = 1 and then 0; with one frame it does not run.
    for (size_t i = frames.size() - 1; i-- > 0;) {
        Show(frames[i + 1], false);
        Show(frames[i], true);
        co_await Seconds(timeStep);
    }
    Show(frames.front(), false);
    Show(suitcaseHideInEnding, true);
    if (endingParticles) endingParticles->Stop();
}

}  // namespace ZEPHYRO
