/*
 * Runs the game around one current shape: Start wires up the shared parts, then either initialises
 * a shape already in the scene or draws one from the catalogue, and touches are passed on to that
 * shape. StartNewGame is a routine that picks a group, loads and instantiates a shape, and calls
 * Init after a short wait; if no shape comes of the load, it asks for the main menu. The ring,
 * backdrop and reward methods do nothing for parts that are not set. Update drives the idle hint,
 * whose timer StopTutorial sets back.
 */
#include "worlds/marisel/minigames/connections/minigame_connections_controller.h"

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/marisel/map/score/map_counter.h"
#include "worlds/marisel/map/score/score_adder.h"
#include "worlds/marisel/map/world/scene_names.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"
#include "worlds/marisel/minigames/connections/connect_points_creator.h"
#include "worlds/marisel/minigames/connections/connections_point.h"

using namespace Engine;

namespace WX {
namespace {

constexpr Vec3 kRingParked{1000, 0, 0};
constexpr Vec3 kShapeParked{100, 100, 100};
constexpr float kSetUpDelay = 0.2f;  // seconds for a new shape's dots to take their numbers
constexpr float kRingFadeSeconds = 0.5f;
constexpr float kBackgroundFadeSeconds = 1;

}  // namespace

void MinigameConnectionsController::ConnectionShapes::Describe(Type<ConnectionShapes>& type) {
    type.Field("id", &ConnectionShapes::id);
    type.Field("shapesFromResources", &ConnectionShapes::shapesFromResources).Required();
}

void MinigameConnectionsController::Describe(Type<MinigameConnectionsController>& type) {
    using Self = MinigameConnectionsController;
    type.Field("selectedNumberOutline", &Self::selectedNumberOutline);
    type.Field("minigameCounter", &Self::minigameCounter);
    type.Field("coinsSpawner", &Self::coinsSpawner);
    type.Field("connectionPiecesFromResources", &Self::connectionPiecesFromResources);
    type.Field("connectionShapeGroups", &Self::connectionShapeGroups).Required();
    type.Field("setOutlineColorSameAsNumber", &Self::setOutlineColorSameAsNumber);
    type.Field("currentConnectionPiece", &Self::currentConnectionPiece);
    type.Field("background", &Self::background);
    type.Field("soundCorrect", &Self::soundCorrect);
    type.Field("soundIncorrect", &Self::soundIncorrect);
    type.Field("soundEnding", &Self::soundEnding);
    type.Field("soundFinalTween", &Self::soundFinalTween);
    type.Field("tutorialGroup", &Self::tutorialGroup);
    type.Field("tutorialFinger", &Self::tutorialFinger);
    type.Field("tutorialTrail", &Self::tutorialTrail);
    type.Field("timeToShowTutorial", &Self::timeToShowTutorial);
    type.Field("firstTimeToShowTutorial", &Self::firstTimeToShowTutorial);
}
ENGINE_REGISTER(MinigameConnectionsController);

void MinigameConnectionsController::Start() {
    allowTouch = true;
    m_hint.Bind(tutorialGroup, tutorialFinger, tutorialTrail);
    StartRoutine(BlockPlayerMovement());
    QY::TouchManager::AddTouchListener(this);
    if (selectedNumberOutline) {
        // The ring waits far off to the side until SetOutlinePosition is called.
        selectedNumberOutline->SetPosition(kRingParked);
        m_spriteRend = selectedNumberOutline->GetComponent<SpriteRenderer>();
        m_selectedNumberParticles = selectedNumberOutline->GetComponent<ParticleSystem>();
        if (!m_selectedNumberParticles) {
            m_selectedNumberParticles =
                selectedNumberOutline->GetComponentInChildren<ParticleSystem>(Inactive::Include);
        }
        if (m_selectedNumberParticles) m_selectedNumberParticles->Play();
    }
    if (!coinsSpawner) coinsSpawner = GetComponentInChildren<MinigameRewardCoinsSpawner>(Inactive::Include);
    if (!background) background = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (background) {
        // The alpha set in the scene is kept before it is zeroed, since TweenBackground needs it
        // as the target of its fade.
        m_startBackgroundAlpha = background->color.a;
        background->color.a = 0;
        background->SetEnabled(false);
    }
    // No group has index -1, so the first draw is never taken for a repeat.
    lastShapeIndex = -1;
    if (!minigameCounter) minigameCounter = GetComponentInChildren<MinigameCounter>(Inactive::Include);
    if (!minigameCounter) minigameCounter = Owner().AddComponent<MinigameCounter>();

    if (!currentConnectionPiece) currentConnectionPiece = FindComponent<ConnectPointsCreator>();
    if (!currentConnectionPiece) {
        StartRoutine(StartNewGame());
    } else {
        // StartNewGame does not run on this path, so the counter has to be started here.
        minigameCounter->StartNewGame();
        currentConnectionPiece->Owner().SetActive(true);
        currentConnectionPiece->Init();
    }
    // Starts the timer part way: with the defaults 5 - 3 = 2, so the hand shows after a little
    // over 3 idle seconds instead of 5. The timer stands still while there is no shape, so the
    // wait for a first load does not count.
    m_tutorialTimer = timeToShowTutorial - firstTimeToShowTutorial;
}

// Undoes the registration made in Start, so that the touch manager is not left with a listener
// that is gone.
void MinigameConnectionsController::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

// A draw that differs from `last` stands as it is. For a repeat among four groups, 1 gives 2,
// while 3 goes back to 0.
int MinigameConnectionsController::NextGroup(int drawn, int last, int groups) {
    if (drawn != last) return drawn;
    return drawn < groups - 2 ? last + 1 : 0;
}

Routine MinigameConnectionsController::StartNewGame() {
    if (minigameCounter) minigameCounter->StartNewGame();
    // An empty catalogue ends the routine here, with the counter already started: no shape is made
    // and the menu is not loaded.
    if (connectionShapeGroups.empty()) co_return;
    const int groups = static_cast<int>(connectionShapeGroups.size());
    lastShapeIndex = NextGroup(Random::Range(0, groups), lastShapeIndex, groups);
    const auto& names = connectionShapeGroups[lastShapeIndex].shapesFromResources;
    const std::string name = names.empty() ? std::string() : Random::Pick(names);

    // This load leaves the release to its caller, so the paths below must all come to
    // ReleaseOperation.
    const auto load = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(kShapesFolder + name);
    co_await load;
    bool found = false;
    if (load.Succeeded() && load.Result()) {
        const auto made = Instantiate(load.Result());
        currentConnectionPiece = made ? made->GetComponent<ConnectPointsCreator>() : nullptr;
        if (currentConnectionPiece) {
            // The new shape is kept out of the way with its line hidden until the delay has passed
            // and Init is called. The reference is tested again after the wait, as the shape may
            // have gone meanwhile.
            made->GetTransform().SetPosition(kShapeParked);
            if (currentConnectionPiece->lineRenderer) currentConnectionPiece->lineRenderer->SetEnabled(false);
            co_await Seconds(kSetUpDelay);
            if (currentConnectionPiece) currentConnectionPiece->Init();
            found = true;
        } else if (made) {
            // An instance without a ConnectPointsCreator cannot be played, so it is removed;
            // `found` stays false, which leads to the menu.
            Destroy(made);
        }
    }
    co_await NextFrame{};
    // Released a frame after the last use of the result, on success and failure alike, and before
    // any change of scene.
    QY::AddressablesManager::ReleaseOperation(load);
    if (!found) {
        if (const auto scenes = QY::ScenesManager::Instance()) {
            scenes->FadeAndLoadSceneAddressable(Constants::SceneNames::MainMenu);
        }
    }
}

// The new game runs as a routine, so this may return before the next shape exists. Until that
// shape is instantiated, currentConnectionPiece still refers to the old one.
void MinigameConnectionsController::ResetGame() {
    TweenBackground(false);
    StartRoutine(StartNewGame());
}

void MinigameConnectionsController::SetOutlinePosition(Vec3 position) {
    if (selectedNumberOutline) selectedNumberOutline->SetPosition(position);
}

void MinigameConnectionsController::SetOutlineColor(Color color, bool animate) {
    if (!setOutlineColorSameAsNumber) return;
    if (m_spriteRend) {
        if (animate) {
            // The ring starts clear and fades to full opacity, so the alpha of `color` counts for
            // the ring only when it is not animated.
            m_spriteRend->color = Color(color.r, color.g, color.b, 0);
            Tweens::Fade(m_spriteRend, 1, kRingFadeSeconds).Easing(Ease::InOutSine);
        } else {
            m_spriteRend->color = color;
        }
    }
    if (m_selectedNumberParticles) {
        // Clearing takes away the particles of the old colour; startColor is for those emitted
        // afterwards.
        m_selectedNumberParticles->Clear();
        m_selectedNumberParticles->startColor = color;
    }
}

// Leaves no particle in view and holds the system until ResumeParticles plays it again.
void MinigameConnectionsController::ClearAndPauseParticles() {
    if (!m_selectedNumberParticles) return;
    m_selectedNumberParticles->Clear();
    m_selectedNumberParticles->Pause();
}

void MinigameConnectionsController::ResumeParticles() {
    if (m_selectedNumberParticles) m_selectedNumberParticles->Play();
}

void MinigameConnectionsController::TweenBackground(bool fadeIn) {
    if (!background) return;
    if (fadeIn) {
        // The alpha must be put back to 0 here, because the hiding branch leaves it at its
        // starting value.
        background->color.a = 0;
        background->SetEnabled(true);
        Tweens::Fade(background, m_startBackgroundAlpha, kBackgroundFadeSeconds).Easing(Ease::InOutSine);
        return;
    }
    // Hiding is immediate and does not lower the alpha: the target is the starting alpha and the
    // duration is 0. What takes the backdrop out of view is DisableBackground, on completion.
    Tweens::Fade(background, m_startBackgroundAlpha, 0)
        .OnComplete(this, &MinigameConnectionsController::DisableBackground);
}

void MinigameConnectionsController::DisableBackground() {
    if (background) background->SetEnabled(false);
}

void MinigameConnectionsController::SpawnRewardCoins() {
    if (coinsSpawner) coinsSpawner->SpawnRewardCoins();
}

void MinigameConnectionsController::Update() { UpdateTutorial(); }

// Works in two states. While the hand is hidden, idle time adds up until it passes
// timeToShowTutorial; once shown, the hand is stepped from the current dot towards the next. Both
// stand still while the line is being pulled or the shape is in its connected ending.
void MinigameConnectionsController::UpdateTutorial() {
    const auto& shape = currentConnectionPiece;
    if (!m_hint.IsBound() || !shape || shape->InEndingConnected() || shape->MovingLine()) return;
    if (!m_hint.IsShown()) {
        // A selected dot holds the timer without clearing it; StopTutorial is what sets it back to
        // 0.
        if (shape->selectedPoint || shape->InEndingAnimation()) return;
        m_tutorialTimer += Time::Delta();
        if (m_tutorialTimer <= timeToShowTutorial) return;
        if (const auto from = shape->GetCurrentPoint()) m_hint.Show(from->GetTransform().Position());
        // Set back even when there was no current dot to show the hand at, so the next try comes
        // after another full wait.
        m_tutorialTimer = 0;
        return;
    }
    if (shape->InEndingAnimation()) {
        tutorialGroup->SetActive(false);
        return;
    }
    // At index -1, its starting value, the hand goes to the second dot, points[1]. A shape with
    // fewer than two dots falls back to GetNextPoint.
    const auto to =
        shape->CurrentPointIndex() == -1 && shape->points.size() > 1 ? shape->points[1] : shape->GetNextPoint();
    const auto from = shape->GetCurrentPoint();
    if (!from || !to) return;
    m_hint.Step(from->GetTransform().Position(), to->GetTransform().Position(), Time::Delta(), {});
}

// After this the full timeToShowTutorial has to pass again; the shorter first wait prepared in
// Start is not repeated.
void MinigameConnectionsController::StopTutorial() {
    QY::Trace("Debug", "Stop tutorial");
    m_hint.Hide(Vec3(0));
    m_tutorialTimer = 0;
}

// Start registers this object as the listener, not the shape, so touches reach the shape through
// these three methods and are dropped while there is none.
void MinigameConnectionsController::OnTouchBegan(Vec3 worldPos) {
    if (currentConnectionPiece) currentConnectionPiece->OnTouchBegan(worldPos);
}

void MinigameConnectionsController::OnTouchUpdated(Vec3 worldPos) {
    if (currentConnectionPiece) currentConnectionPiece->OnTouchUpdated(worldPos);
}

void MinigameConnectionsController::OnTouchEnded(Vec3 worldPos, float velocityXScreen, float velocityYScreen) {
    if (currentConnectionPiece) currentConnectionPiece->OnTouchEnded(worldPos, velocityXScreen, velocityYScreen);
}

}  // namespace WX
