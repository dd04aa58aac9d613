/*
 * Runs the rounds of the fireworks minigame as a state machine stepped by Update. The second
 * placed stick brings the detonator in, and a full set of sticks sends the boxes away. Using the
 * detonator leads through OnEndButtonUsed to a tween whose completion, not Update, sets off the
 * sticks and enters the exploding state. After a wait the selector is asked for another structure,
 * the boxes return and the state goes back to the beginning. The detonator's entry and the wait
 * share m_timer, so it has to be zero when either begins.
 */
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_scene_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_platforms.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/dynamite.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/placer_tweens.h"

using namespace Engine;

namespace DM {
namespace {

using Self = DestroyerSceneController;
using enum Self::DestroyerState;
using Managers::GaManagerDunmarrow;

// Places are in percent of the screen.
constexpr float kDetonatorHiddenX = 115, kDetonatorMiddleX = 50, kDetonatorDroppedY = -25;
constexpr float kGlideSeconds = 1.2f, kGlideDelaySeconds = 0.65f;
constexpr float kDropSeconds = 0.75f;
// Counted from the first whistle, which plays at once, so a detonation whistles three times.
constexpr float kLateWhistleSeconds[] = {0.5f, 1.25f};

// The height is absolute, and the shift is added to the box's own place: a box resting at (30, 80)
// flies to (50, 135), above the screen.
constexpr float kBoxAwayY = 135, kBoxAwayShiftX = 20;
constexpr float kBoxSeconds = 1, kBoxIntervalSeconds = 0.2f;
constexpr float kBoxPulseScale = 1.1f;

}  // namespace

void Self::Describe(Type<Self>& type) {
    type.Order(-1);  // it listens for the first platform
    type.Field("destroyerState", &Self::destroyerState);
    type.Field("dynamitePooler", &Self::dynamitePooler);
    type.Field("explosionButtonPlacer", &Self::explosionButtonPlacer);
    type.Field("spawnersParent", &Self::spawnersParent);
    type.Field("groundCollider", &Self::groundCollider);
    type.Field("maxNumberOfFireworks", &Self::maxNumberOfFireworks);
    type.Field("dynamitePositioningSpeed", &Self::dynamitePositioningSpeed);
    type.Field("dynamitePositioningCurve", &Self::dynamitePositioningCurve);
    type.Field("timeToWaitAfterExplodedBeforeLoadNewScene", &Self::timeToWaitAfterExplodedBeforeLoadNewScene);
    type.Field("dropFireworkOnStructureSounds", &Self::dropFireworkOnStructureSounds);
    type.Field("dropFireworkOutsideStructureSounds", &Self::dropFireworkOutsideStructureSounds);
    type.Field("explodeFireworkSounds", &Self::explodeFireworkSounds);
    type.Field("whistleSounds", &Self::whistleSounds);
    type.Field("platformTouchedGroundSounds", &Self::platformTouchedGroundSounds);
    type.Operation("LoadRoadScene", &Self::LoadRoadScene);
}
ENGINE_REGISTER(DestroyerSceneController);

void Self::Start() {
    GetComponents();
    m_platformsGenerator->OnPlatformLoadComplete = {&*dynamitePooler, &DynamitePooler::SetPlatform};
    GaManagerDunmarrow::StartMinigameLevel("minigame_fireworks", true);
    // The place set in the scene has to be read before the detonator is moved out, since
    // SlideDetonatorIn brings it back to these values.
    m_startingDynamitePosition = {explosionButtonPlacer->GetXPosition(), explosionButtonPlacer->GetYPosition()};
    explosionButtonPlacer->SetXPosition(kDetonatorHiddenX);
    explosionButtonPlacer->UpdatePosition();
    CollectBoxes();
}

// References set in the scene win over the searches. For the detonator's placer the children are
// searched before the whole scene. The selector must be found before spawnersParent, which falls
// back on it.
void Self::GetComponents() {
    if (!dynamitePooler) dynamitePooler = FindComponent<DynamitePooler>();
    if (!explosionButtonPlacer) explosionButtonPlacer = GetComponentInChildren<PlaceObjectInScreenSpace>();
    if (!explosionButtonPlacer) explosionButtonPlacer = FindComponent<PlaceObjectInScreenSpace>();
    m_endgameButton = explosionButtonPlacer->GetComponent<EndMinigameButton>();
    m_platformsGenerator = GetComponentInChildren<DestroyerPlatformRandomSelector>();
    if (!spawnersParent) spawnersParent = m_platformsGenerator->GetTransform();
}

void Self::CollectBoxes() {
    for (const auto& spawner : spawnersParent->GetComponentsInChildren<InteractableObjectSpawner>()) {
        Box& box = m_spawners.emplace_back(Box{spawner, spawner->GetComponent<PlaceObjectInScreenSpace>()});
        if (box.placer) box.restingPlace = {box.placer->GetXPosition(), box.placer->GetYPosition()};
        // Boxes nested deeper are still recorded above, but only direct children pulse.
        if (spawner->GetTransform().Parent() != spawnersParent) continue;
        QY::Tween::LaunchScale(spawner, kBoxPulseScale, kBoxSeconds).Easing(Ease::InOutSine).PingPong();
    }
}

void Self::Update() {
    // Nothing here leads from placingDynamite to exploding; the detonator's drop tween sets that
    // state when it completes.
    switch (destroyerState) {
        case noDynamiteInScene:
            if (HasTwoSticks()) destroyerState = movingDynamiteExploder;
            return;
        case movingDynamiteExploder:
            return SlideDetonatorIn();
        case placingDynamite:
            return SendBoxesAwayWhenFull();
        case exploding:
            m_timer += Time::Delta();
            if (m_timer > timeToWaitAfterExplodedBeforeLoadNewScene) destroyerState = exploded;
            return;
        case exploded:
            return ChangePlatform();
        case waitEnd:
            return BeginNextRound();
    }
}

bool Self::HasTwoSticks() const {
    const auto& sticks = dynamitePooler->dynamiteSpawns;
    // Only the second entry is examined: it must exist and be placed. With a single stick the size
    // test fails first, so sticks[1] is not read.
    return sticks.size() >= 2 && sticks[1] && sticks[1]->dynamitePlaced;
}

void Self::SlideDetonatorIn() {
    if (m_timer < 1) {
        m_timer += dynamitePositioningSpeed * Time::Delta();
        // The curve gives the share still hidden. For a place at 80, a value of 0.5 puts the
        // detonator at 97.5, halfway to 115. At the default speed of 5 the entry takes about 0.2
        // seconds.
        const float hidden = dynamitePositioningCurve.Evaluate(m_timer);
        return explosionButtonPlacer->SetXPosition(std::lerp(m_startingDynamitePosition.x, kDetonatorHiddenX, hidden));
    }
    // Sets the exact place whatever value the curve ended on, then clears the timer so that the
    // exploding state counts its seconds from zero.
    explosionButtonPlacer->SetXPosition(m_startingDynamitePosition.x);
    explosionButtonPlacer->SetYPosition(m_startingDynamitePosition.y);
    m_timer = 0;
    destroyerState = placingDynamite;
}

void Self::SendBoxesAwayWhenFull() {
    // TweenFireworks sets m_fireworksOutside, so this passes once a round although Update calls it
    // each frame.
    if (m_fireworksOutside || std::ssize(dynamitePooler->dynamiteSpawns) < maxNumberOfFireworks) return;
    TweenFireworks(true);
    if (!m_endgameButton->IsInteractable()) return;
    // Kept in a member so that ExploteEverything can stop it if the detonator is used during the
    // 1.85 seconds of delay and glide.
    m_glideToMiddle = SlidePlacer(explosionButtonPlacer, ScreenAxis::X, explosionButtonPlacer->GetXPosition(),
                                  kDetonatorMiddleX, kGlideSeconds)
                          .Delay(kGlideDelaySeconds);
}

void Self::OnEndButtonUsed(EndMinigameButton& button) {
    button.SetColliderEnabled(false);
    // Turns off the boxes' colliders for the detonation; OnBackButtonShown turns them on again.
    ToogleFireworksSpawners(false);
    ExploteEverything();
}

bool Self::AllowsReappearing() const { return explosionButtonPlacer->GetComponent<CircleCollider>()->Enabled(); }

void Self::ExploteEverything() {
    // A glide still running would go on writing X after the drop has parked the detonator at 115,
    // and pull it back towards the middle.
    m_glideToMiddle.Kill();
    // If the boxes are still there, the drop waits a second while they start to leave. The sticks
    // therefore go off 0.75 seconds after the call, or 1.75 with boxes on the screen.
    const float delay = m_fireworksOutside ? 0 : kBoxSeconds;
    if (!m_fireworksOutside) TweenFireworks(true);
    ButtonOutsideAndExplode(kDropSeconds, delay);
}

void Self::ButtonOutsideAndExplode(float time, float delay) {
    QY::SoundManager::PlayRandomSound(whistleSounds);
    for (const float seconds : kLateWhistleSeconds) QY::SoundManager::PlayRandomSoundWithDelay(whistleSounds, seconds);

    // Read before the drop changes it, so that the height can be restored at the end.
    const float y = explosionButtonPlacer->GetYPosition();
    SlidePlacer(explosionButtonPlacer, ScreenAxis::Y, y, kDetonatorDroppedY, time)
        .Delay(delay)
        .Easing(Ease::InSine)
        .OnComplete(this, [this, y] {
            // Parks the detonator beyond the side at its old height, ready for the next entry,
            // which moves it along X.
            explosionButtonPlacer->SetXPosition(kDetonatorHiddenX);
            explosionButtonPlacer->SetYPosition(y);
            dynamitePooler->ExplodeAll();
            destroyerState = exploding;
            m_endgameButton->SetIsInteractable(true);
        });
}

void Self::ChangePlatform() {
    GaManagerDunmarrow::EndMinigameLevel(LogEventCallback::Finished, false);
    // The next structure is requested only when the old one has faded. The state moves on without
    // waiting, so BeginNextRound runs on the next Update, during that fade.
    m_platformsGenerator->HideCurrentPlatform(
        {&*m_platformsGenerator, &DestroyerPlatformRandomSelector::GetNewPlatform});
    UpdatePlatformSoundTimers();
    TweenFireworks(false);
    destroyerState = waitEnd;
}

void Self::BeginNextRound() {
    // The timer still holds the seconds of the wait. Left above 1, it would make SlideDetonatorIn
    // skip the slide and jump to its end.
    m_timer = 0;
    m_endgameButton->SetIsInteractable(true);
    m_endgameButton->DisplayBackButton(true);
    // Old entries would count towards HasTwoSticks and the full set of the new round.
    dynamitePooler->dynamiteSpawns.clear();
    UpdatePlatformSoundTimers();
    destroyerState = noDynamiteInScene;
}

void Self::UpdatePlatformSoundTimers() {
    if (dynamitePooler->destroyerPlatforms) dynamitePooler->destroyerPlatforms->UpdatePlatformSoundTimers();
}

void Self::ToogleFireworksSpawners(bool isactivated) {
    for (const Box& box : m_spawners) box.spawner->GetComponent<BoxCollider>()->SetEnabled(isactivated);
}

/// They fly away one after another, and come back by fading in.
void Self::TweenFireworks(bool toOutside) {
    // Set before the tweens finish, so callers see the boxes as gone from the moment they start to
    // leave.
    m_fireworksOutside = toOutside;
    if (const auto wiggles = spawnersParent->GetComponent<PingPongRotationInRandomTime>())
        wiggles->animate = !toOutside;
    float delay = 0;
    for (const auto& [spawner, placer, rest] : m_spawners) {
        spawner->allowSpawner = !toOutside;
        spawner->SetIsInteractable(!toOutside);
        // A box without a placer stays in view, but the two lines above have already locked or
        // unlocked it. It also adds no delay for the boxes after it.
        if (!placer) continue;
        placer->SetEnabled(true);
        if (toOutside) {
            // Starts from the recorded resting place rather than the current one, so shifts cannot
            // add up over the rounds.
            SlidePlacer(placer, ScreenAxis::X, rest.x, rest.x + kBoxAwayShiftX, kBoxSeconds).Delay(delay);
            SlidePlacer(placer, ScreenAxis::Y, rest.y, kBoxAwayY, kBoxSeconds).Delay(delay);
        } else {
            placer->SetXPosition(rest.x);
            placer->SetYPosition(rest.y);
            if (const auto picture = spawner->GetComponent<SpriteRenderer>()) {
                // Made transparent as it jumps back to its place, so that it is seen only through
                // the fade.
                picture->color = {1, 1, 1, 0};
                Tweens::Fade(picture, 1, kBoxSeconds).Easing(Ease::InSine).Delay(delay);
            }
        }
        delay += kBoxIntervalSeconds;
    }
}

// A member function, so that Describe can register it as an operation.
void Self::LoadRoadScene() { Tools::Scenes::LoadRoadScene(); }

}  // namespace DM
