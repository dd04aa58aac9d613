/*
 * Runs the rounds of the sandcastle game around a SandcastleDecorator, which receives the touches.
 * After a short wait, Start's routine takes a castle already in the scene or has StartNewGame load
 * a random one by name. The load callback creates it, initialises it and starts the counter, while
 * a failed load draws again until too many have failed. Update runs the clocks for the hint hand
 * and for muting sounds, and the remaining methods play the ending, the coins and the sounds.
 */
#include "worlds/marisel/minigames/sandcastles/minigame_sandcastles_controller.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/score/map_counter.h"
#include "worlds/marisel/map/score/score_adder.h"
#include "worlds/marisel/map/world/layers.h"
#include "worlds/marisel/map/world/scene_names.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"
#include "worlds/marisel/minigames/sandcastles/decoration_element.h"
#include "worlds/marisel/minigames/sandcastles/sandcastle_decorator.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kSceneSettleSeconds = 0.15f;
constexpr float kNewCastleHintDelay = 5;  // the first hand of a new castle waits this much longer
constexpr float kSoundCooldown = 1.5f;    // seconds in which a wrong piece mutes the grab and wrong sounds
constexpr int kMostRedraws = 10;
constexpr int kMostFailedLoads = 9;  // in a row; then the game gives up for the title screen
constexpr DragHint::Feel kHintFeel{.fadeOutPerSecond = 1.2f, .arrivedDistance = 0.4f};
constexpr Vec3 kHintRestartVelocity{0, 2, 0};  // the next pass sets off upwards

}  // namespace

void MinigameSandcastlesController::HueControls::Describe(Type<HueControls>& type) {
    type.Field("hue", &HueControls::hue);
    type.Field("saturation", &HueControls::saturation);
    type.Field("brightnessCorrection", &HueControls::brightnessCorrection);
}

void MinigameSandcastlesController::Describe(Type<MinigameSandcastlesController>& type) {
    using Self = MinigameSandcastlesController;
    type.Field("minigameCounter", &Self::minigameCounter);
    type.Field("coinsSpawner", &Self::coinsSpawner);
    type.Field("m_spawnCoinsTime", &Self::m_spawnCoinsTime);
    type.Field("sandcastlesFromResources", &Self::sandcastlesFromResources).Required();
    type.Field("positions", &Self::positions).Required();
    type.Field("randomObjects", &Self::randomObjects).Required();
    type.Field("hueValues", &Self::hueValues);
    type.Field("stars_animation", &Self::stars_animation);
    type.Field("animationIdle", &Self::animationIdle);
    type.Field("animationAction", &Self::animationAction);
    type.Field("animationSkins", &Self::animationSkins);
    type.Field("m_soundGameFinished", &Self::m_soundGameFinished);
    type.Field("m_soundSandcastleConstruction", &Self::m_soundSandcastleConstruction);
    type.Field("m_soundSandcastleDeconstruction", &Self::m_soundSandcastleDeconstruction);
    type.Field("m_soundShapeAppereance", &Self::m_soundShapeAppereance);
    type.Field("m_soundGrabShape", &Self::m_soundGrabShape);
    type.Field("m_soundCorrectShape", &Self::m_soundCorrectShape);
    type.Field("m_soundsWrongShape", &Self::m_soundsWrongShape);
    type.Field("m_shoundShapeAppereancePitches", &Self::m_shoundShapeAppereancePitches);
    type.Field("m_soundGrabShapePitches", &Self::m_soundGrabShapePitches);
    type.Field("m_soundCorrectShapePitches", &Self::m_soundCorrectShapePitches);
    type.Field("tutorialGroup", &Self::tutorialGroup);
    type.Field("tutorialFinger", &Self::tutorialFinger);
    type.Field("tutorialTrail", &Self::tutorialTrail);
    type.Field("timeToShowTutorial", &Self::timeToShowTutorial);
    type.Field("startBackgroundAlpha", &Self::startBackgroundAlpha);
    type.Field("decoratorMessageTimer", &Self::decoratorMessageTimer);
    type.Field("m_currentSandcastle", &Self::m_currentSandcastle);
    // Checks that the named animations and skins exist in the stars' skeleton; with no skeleton
    // there is nothing to check against.
    type.Check([](const Self& self, Checker& checker) {
        if (!self.stars_animation) return;
        self.stars_animation->CheckAnimation(checker, self.animationIdle);
        self.stars_animation->CheckAnimation(checker, self.animationAction);
        for (const auto& skin : self.animationSkins) self.stars_animation->CheckSkin(checker, skin);
    });
}
ENGINE_REGISTER(MinigameSandcastlesController);

void MinigameSandcastlesController::Start() {
    allowTouch = true;
    m_hint.Bind(tutorialGroup, tutorialFinger, tutorialTrail);
    StartRoutine(StartSceneAsync());
}

void MinigameSandcastlesController::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

// Prepares the decoys and the counter before the wait, so both are ready by the time a castle is
// initialised.
Routine MinigameSandcastlesController::StartSceneAsync() {
    QY::TouchManager::AddTouchListener(this);
    StartRoutine(BlockPlayerMovement());
    // Scales are stored in the order of randomObjects, so one index serves both lists. Clearing
    // first keeps them in step if this runs again.
    randomObjectsStartScales.clear();
    for (const auto& decoy : randomObjects) {
        randomObjectsStartScales.push_back(decoy->LocalScale());
        decoy->Owner().SetLayer(Constants::Layers::pasive_animation);
        // A static body is not moved by gravity, so the decoys stay where they are put. One that
        // already has a body keeps its type.
        if (!decoy->GetComponent<RigidBody>()) decoy->Owner().AddComponent<RigidBody>()->SetBodyType(BodyType::Static);
    }
    if (!minigameCounter) minigameCounter = GetComponentInChildren<MinigameCounter>(Inactive::Include);
    // Adding a counter as a last resort lets the code below, and the load callback, use it without
    // a test.
    if (!minigameCounter) minigameCounter = Owner().AddComponent<MinigameCounter>();

    co_await Seconds(kSceneSettleSeconds);
    // A castle set in the data or found in the scene is used as it is, and nothing is loaded for
    // the first round.
    if (!m_currentSandcastle) m_currentSandcastle = FindComponent<SandcastleDecorator>();
    if (!m_currentSandcastle) {
        StartNewGame();
    } else {
        m_currentSandcastle->Init(this);
        minigameCounter->StartNewGame();
    }
    StopTutorial();
    if (!coinsSpawner) coinsSpawner = GetComponentInChildren<MinigameRewardCoinsSpawner>(Inactive::Include);
}

// Gives the size a decoy had at the start, or 1 for an index beyond the stored list.
Vec3 MinigameSandcastlesController::DecoyStartScale(size_t decoy) const {
    return decoy < randomObjectsStartScales.size() ? randomObjectsStartScales[decoy] : Vec3(1);
}

// Draws a castle other than the last one where it can. The redraws are limited, so a list of one
// still ends, with the same castle again. With two castles and even draws, a repeat needs 11 equal
// draws, a chance of 1 in 2048. The list must not be empty, which StartNewGame checks first.
int MinigameSandcastlesController::DrawCastle() const {
    const int count = static_cast<int>(sandcastlesFromResources.size());
    int drawn = Random::Range(0, count);
    for (int redraws = 0; drawn == lastSandCastleId && redraws < kMostRedraws; ++redraws) {
        drawn = QY::DataManager::GetRandomRange(0, count);
    }
    return drawn;
}

void MinigameSandcastlesController::StartNewGame() {
    // The hint clock starts below zero. With timeToShowTutorial at 6 it has to count from -5 past
    // 6, about 11 seconds, unless StopTutorial sets it back to 0 before that.
    m_tutorialTimer = -kNewCastleHintDelay;
    // Starting at the full cooldown means that the first grab or wrong piece is heard at once.
    m_soundCooldown = kSoundCooldown;
    if (sandcastlesFromResources.empty()) return;
    lastSandCastleId = DrawCastle();
    // The name is kept because the load callback uses it for the new object and for its error
    // message.
    m_lastSandcastleName = sandcastlesFromResources[lastSandCastleId];
    QY::AddressablesManager::LoadAssetAsync<Template>(
        kCastlesFolder + m_lastSandcastleName, {this, &MinigameSandcastlesController::SandcastleLoadOperationCompleted},
        {this, &MinigameSandcastlesController::OnSandcastleLoadedFailed});
}

Routine MinigameSandcastlesController::ResetAfterTime(float time) {
    co_await Seconds(time);
    StartNewGame();
}

void MinigameSandcastlesController::SandcastleLoadOperationCompleted(AssetRef<Template> castle) {
    // Cleared first, so that after a failure touches and the hint find no castle instead of the
    // previous one.
    m_currentSandcastle = nullptr;
    ++m_timesCastleLoaded;
    const auto made = castle ? Instantiate(castle) : nullptr;
    const auto decorator = made ? made->GetComponent<SandcastleDecorator>() : nullptr;
    if (!decorator) {
        // An object without a decorator cannot be played, so it is removed before another castle
        // is tried.
        if (made) Destroy(made);
        OnSandcastleLoadedFailed("no sandcastle in " + m_lastSandcastleName);
        return;
    }
    m_currentSandcastle = decorator;
    made->SetName(m_lastSandcastleName);
    decorator->Init(this);
    minigameCounter->StartNewGame();
    // Only a castle that is fully set up ends the run of failures.
    m_timesCastleLoaded = 0;
}

// Tries another castle or gives up. When the loads themselves fail one after another, the first 9
// each start a new draw; the tenth makes the count 10, above the limit of 9, and fades to the main
// menu.
void MinigameSandcastlesController::OnSandcastleLoadedFailed(const std::string& /*message*/) {
    ++m_timesCastleLoaded;
    if (m_timesCastleLoaded > kMostFailedLoads) {
        if (const auto scenes = QY::ScenesManager::Instance()) {
            scenes->FadeAndLoadSceneAddressable(Constants::SceneNames::MainMenu);
        }
        return;
    }
    StartNewGame();
}

// Plays the action once, with the idle animation queued behind it on the same track. The coins run
// on their own timer, so they come after m_spawnCoinsTime whether or not there are stars to
// animate.
void MinigameSandcastlesController::PlayEndingAnimation() {
    PlayGameFinishedSound();
    if (stars_animation) {
        if (!animationSkins.empty()) stars_animation->SetSkin(Random::Pick(animationSkins));
        stars_animation->SetAnimation(0, animationAction, false);
        stars_animation->AddAnimation(0, animationIdle, false, 0);
    }
    StartRoutine(SpawnCoinsAfterTime(m_spawnCoinsTime));
}

Routine MinigameSandcastlesController::SpawnCoinsAfterTime(float time) {
    co_await Seconds(time);
    SpawnRewardCoins();
}

void MinigameSandcastlesController::SpawnRewardCoins() {
    if (coinsSpawner) coinsSpawner->SpawnRewardCoins();
}

void MinigameSandcastlesController::Update() {
    m_soundCooldown += Time::Delta();
    UpdateTutorial();
}

// Works in two states. While the hand is hidden, the clock runs only if blocks are left and no
// piece is selected, so a held piece pauses the wait without resetting it. While it is shown, the
// hand moves from the current piece towards its silhouette until there is no block to point at.
void MinigameSandcastlesController::UpdateTutorial() {
    if (!m_hint.IsBound() || !m_currentSandcastle) return;
    const auto& block = m_currentSandcastle->GetCurrentDecoration();
    if (!m_hint.IsShown()) {
        if (m_currentSandcastle->GetSelectedDecoration() || !m_currentSandcastle->HasBlockLeft()) return;
        m_tutorialTimer += Time::Delta();
        // If the time is up but there is no piece yet, the clock keeps running and the hand
        // appears as soon as one is there.
        if (m_tutorialTimer <= timeToShowTutorial || !block.decoration) return;
        m_hint.Show(block.decoration->Position());
        m_tutorialTimer = 0;
        return;
    }
    if (!m_currentSandcastle->HasBlockLeft() || !block.decoration) {
        StopTutorial();
        return;
    }
    // Both ends are read afresh at each step, so the hand follows a piece that moves.
    m_hint.Step(block.decoration->Position(), block.silhouette->Position(), Time::Delta(), kHintFeel);
}

// Hides the hand and sets the clock to 0, so the whole of timeToShowTutorial must pass before it
// returns.
void MinigameSandcastlesController::StopTutorial() {
    QY::Trace("Debug", "Stop tutorial");
    m_hint.Hide(kHintRestartVelocity);
    m_tutorialTimer = 0;
}

void MinigameSandcastlesController::PlayGameFinishedSound() { QY::SoundManager::PlaySound(m_soundGameFinished); }

void MinigameSandcastlesController::PlaySandcastleConstructionSound() {
    QY::SoundManager::PlaySound(m_soundSandcastleConstruction);
}

void MinigameSandcastlesController::PlaySandcastleDeconstructionSound() {
    QY::SoundManager::PlaySound(m_soundSandcastleDeconstruction);
}

void MinigameSandcastlesController::PlayShapeAppereanceSound(int pitchIndex) {
    const auto sound = QY::SoundManager::PlaySound(m_soundShapeAppereance);
    if (m_shoundShapeAppereancePitches.empty()) return;
    const int last = static_cast<int>(m_shoundShapeAppereancePitches.size()) - 1;
    // The index is held within the list: with 3 pitches, 5 plays the last one and -1 the first. An
    // empty list has already returned, leaving the sound's own pitch.
    sound->SetPitch(m_shoundShapeAppereancePitches[std::clamp(pitchIndex, 0, last)]);
}

// Stays silent for 1.5 seconds after a wrong piece was heard. Grabbing does not restart that time,
// so grabs never mute one another.
void MinigameSandcastlesController::PlayShapeGrabSound() {
    if (m_soundCooldown < kSoundCooldown) return;
    const auto sound = QY::SoundManager::PlaySound(m_soundGrabShape);
    if (!m_soundGrabShapePitches.empty()) sound->SetPitch(Random::Pick(m_soundGrabShapePitches));
}

// Not subject to the cooldown, so a right piece is heard even just after a wrong one.
void MinigameSandcastlesController::PlayShapeCorrectSound() {
    const auto sound = QY::SoundManager::PlaySound(m_soundCorrectShape);
    if (!m_soundCorrectShapePitches.empty()) sound->SetPitch(Random::Pick(m_soundCorrectShapePitches));
}

void MinigameSandcastlesController::PlayShapeIncorrectSound() {
    if (m_soundCooldown < kSoundCooldown) return;
    QY::SoundManager::PlayRandomSound(m_soundsWrongShape);
    // Reset only when the sound really plays, so muted mistakes do not prolong the silence: after
    // one at 0 s, another at 1 s is muted and one at 1.5 s is heard.
    m_soundCooldown = 0;
}

// Touches go straight to the castle, and are dropped while there is none, as during the first
// load.
void MinigameSandcastlesController::OnTouchBegan(Vec3 worldPos) {
    if (m_currentSandcastle) m_currentSandcastle->OnTouchBegan(worldPos);
}

void MinigameSandcastlesController::OnTouchUpdated(Vec3 worldPos) {
    if (m_currentSandcastle) m_currentSandcastle->OnTouchUpdated(worldPos);
}

void MinigameSandcastlesController::OnTouchEnded(Vec3 worldPos, float velocityXScreen, float velocityYScreen) {
    if (m_currentSandcastle) m_currentSandcastle->OnTouchEnded(worldPos, velocityXScreen, velocityYScreen);
}

}  // namespace WX
