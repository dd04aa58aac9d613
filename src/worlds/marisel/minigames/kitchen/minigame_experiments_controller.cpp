/*
 * Runs rounds in which a touched shelf ingredient is carried to a flask or a character, and a full
 * flask ends in a transformation. OnTouchBegan takes a piece, OnTouchUpdated moves it, and
 * OnTouchEnded sends it to the flask, to the character or lets it fall. A landing in the flask
 * calls ComputeSoup once the target is reached, and a chain of coroutines then leads to the reset
 * button. RestartGame opens the next round and plays the walk back. m_spawnedIngredientGO,
 * m_inEnding and m_resetting together hold off new picks, and SetUpAsync must first record the
 * start poses that the resets return to.
 */
#include "worlds/marisel/minigames/kitchen/minigame_experiments_controller.h"

#include <cmath>

#include "components/curves/curve_followers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/pool/pools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/explosion.h"
#include "worlds/marisel/minigames/kitchen/experiments_minigame_ingredient_data.h"
#include "worlds/marisel/minigames/kitchen/minigame_experiments_result.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_analytics.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace WX {
namespace {

using Analytics = QY::EngineAnalyticsManager;
using Placed = Kitchen::Placed;

constexpr float kFirstNumberDelay = 1.66f, kHideNumberDelay = 0.5f;
constexpr float kQuickTapSeconds = 0.25f;  // a touch shorter than this pours the ingredient straight in
// Seconds before the piece goes back to its pool. It equals kBounceSeconds, so the bounce away
// from the character can finish; a smaller value would take the piece away in mid-air.
constexpr float kReleaseAfterBounce = 1;
constexpr float kCharacterSpinDegrees = -720, kCharacterSpinSeconds = 1.5f, kCrabEatingDelay = 0.75f;
constexpr float kBounceScale = 0.5f, kBounceSeconds = 1, kBounceHeight = 3;
// SetSimmerlyPotOrderInLayer counts from this: the flask gets 75, its soup 74, and the marks on
// its side 76 and up.
constexpr int kFlaskEndingOrder = 75;
constexpr float kBackgroundAlpha = 0.66f, kBackgroundFadeSeconds = 1, kBackgroundFadeDelay = 1.25f;
constexpr float kFlaskShakeSeconds = 0.5f, kFlaskShake = 0.5f, kFlaskStepSeconds = 0.5f, kFlaskDrunkScale = 0.2f;
constexpr float kResetButtonDelay = 1;
// With a background the fade (0.5) and the walk (0.5) are over at 1.0, so a swap at 1.5 comes
// after the creature has reached its exit. Raise kSwapAt along with the other two if they grow.
constexpr float kShadeGoneSeconds = 0.5f, kWalkSeconds = 0.5f, kSwapAt = 1.5f;
// Parking place for a creature that is no longer shown; MinigameExperimentsResult::Init brings it
// back to the origin.
constexpr Vec3 kFar{1000, 0, 0};

}  // namespace

void ExperimentsItem::Describe(Type<ExperimentsItem>& type) {
    type.Field("transform", &ExperimentsItem::transform).Required();
    type.Field("data", &ExperimentsItem::data).Required();
    // The one optional field here: without it the ingredient can still be poured, but ComputeSoup
    // logs an error and stops when this ingredient decides the outcome.
    type.Field("result", &ExperimentsItem::result);
}

void MinigameExperimentsController::Describe(Type<MinigameExperimentsController>& type) {
    using Self = MinigameExperimentsController;
    type.Field("experimentContainer", &Self::experimentContainer).Required();
    type.Field("experimentContainerRenderer", &Self::experimentContainerRenderer);
    type.Field("experimentContainerEndTransform", &Self::experimentContainerEndTransform).Required();
    KitchenFields::DescribeShared(type);
    type.Field("middlePointPositions", &Self::middlePointPositions);
    type.Field("chef", &Self::chef).Required();
    type.Field("chefOutPosition", &Self::chefOutPosition).Required();
    type.Field("ingredientToChefPosition", &Self::ingredientToChefPosition).Required();
    type.Field("ingredientOutPosition", &Self::ingredientOutPosition).Required();
    type.Field("particlesCharacterTransformation", &Self::particlesCharacterTransformation);
    type.Field("soupMaterialsPositionsAndScalesByNumber", &Self::soupMaterialsPositionsAndScalesByNumber).Required();
    type.Field("drinkToTransformationDelay", &Self::drinkToTransformationDelay);
    type.Field("ingredientDatas", &Self::ingredientDatas).Required();
    type.Field("soundResultAppearing", &Self::soundResultAppearing);
    type.Field("lastIngredientOnPotSound", &Self::lastIngredientOnPotSound);
    type.Field("extraSoundsOnFinished", &Self::extraSoundsOnFinished);
    type.Field("extraSoundOnFinishedDelays", &Self::extraSoundOnFinishedDelays);
    type.Field("OnAddIngredient", &Self::OnAddIngredient);
    type.Field("OnChefTouched", &Self::OnChefTouched);
    type.Field("OnIngredientToCharacter", &Self::OnIngredientToCharacter);
    type.Field("OnIngredientsFinished", &Self::OnIngredientsFinished);
    type.Field("OnSkinChanged", &Self::OnSkinChanged);
    type.Field("OnTransformationStarted", &Self::OnTransformationStarted);
    type.Field("OnResultDestroyed", &Self::OnResultDestroyed);
    // The two lists are read in parallel by StartFinalAnimation, sound i with delay i. Its loop
    // ends at the shorter list, so a sound without a delay would stay silent.
    type.Check([](const Self& self, Checker& checker) {
        if (self.extraSoundOnFinishedDelays.size() != self.extraSoundsOnFinished.size()) {
            checker.Fail("extraSoundOnFinishedDelays needs a delay for every extra sound");
        }
    });
}
ENGINE_REGISTER(MinigameExperimentsController);

int MinigameExperimentsController::Fewest() const { return Kitchen::Nearest(minMaxNumberOfIngredients.x); }

int MinigameExperimentsController::Most() const { return Kitchen::Nearest(minMaxNumberOfIngredients.y); }

std::string MinigameExperimentsController::LevelName() const { return Kitchen::LevelName(levelIdAnalytic); }

// An item without data gets an empty name, which then labels its counter and its analytics events.
std::string MinigameExperimentsController::NameOf(const ExperimentsItem& item) const {
    return item.data ? item.data->Name() : std::string();
}

void MinigameExperimentsController::Start() {
    allowTouch = true;
    StartRoutine(SetUpAsync());
}

// Waits one frame before touching the scene, then records the rest poses before StartNewGame,
// whose reset puts the flask back at m_simmerlyPotStartPosition. Touches are listened for only
// from here on, not from Start.
Routine MinigameExperimentsController::SetUpAsync() {
    co_await NextFrame{};
    QY::TouchManager::AddTouchListener(this);
    m_chefStartPosition = chef->Position();
    if (resetButton) {
        resetButton->interactable = true;
        resetButton->onClick.Add(this, &MinigameExperimentsController::RestartGame);
        // Hidden until FinishGameAfterTime shows it, so a round cannot be restarted by the button
        // before its creature has appeared.
        resetButton->Owner().SetActive(false);
    }
    // Must be read before the flask is pulsed, shaken or shrunk, since PulsePot, StillPot and the
    // walk back all take this as the normal size.
    m_startingPotScale = experimentContainer->LocalScale();
    m_thought.Bind(thinkingBubblesParent, chefNumberSprite);
    m_ingredientsInSoup.clear();
    for (size_t j = 0; j < ingredientDatas.size(); ++j) {
        ExperimentsItem& item = ingredientDatas[j];
        if (item.data) {
            // Ties the data to its place on the shelf. m_ingredientsInSoup gets one counter per
            // item in the same order, so the item at index 2 is counted in m_ingredientsInSoup[2].
            item.data->index = static_cast<int>(j);
            // Data without a sprite of its own borrows the one on the shelf icon.
            if (!item.data->sprite) {
                if (const auto icon = item.transform->GetComponent<SpriteRenderer>()) item.data->sprite = icon->sprite;
            }
        }
        Kitchen::PulseIcon(*item.transform);
        m_ingredientsInSoup.push_back({NameOf(item), 0});
    }
    m_simmerlyPotStartPosition = experimentContainer->Position();
    if (experimentContainerRenderer) m_simmerlyPotStartOrderInLayer = experimentContainerRenderer->order;
    // The first round asks for the smallest number; StartNewGame moves this on for the round
    // after.
    m_receiptNumber = Fewest();
    Kitchen::RockNumber(*chefNumberSprite);
    for (const ExperimentsItem& item : ingredientDatas) {
        if (item.data && item.data->ingredientTemplate) Pools::Prefill(item.data->ingredientTemplate, 1);
        // Creatures stay hidden until the ending shows the chosen one.
        if (item.result) item.result->Owner().SetActive(false);
    }
    StartNewGame(false, 0);
}

void MinigameExperimentsController::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    Kitchen::ReportRounds(LevelName(), m_numberOfRounds, m_sceneTime);
}

// Handler of the reset button. The level counts as complete when the player presses it, not when
// the creature appears.
void MinigameExperimentsController::RestartGame() {
    Analytics::SendEvent_LevelComplete();
    StartNewGame(true, 0);
}

// Opens a round: resets the flask, takes the number prepared by the previous call and shows it in
// the thought bubble, then prepares the next one.
void MinigameExperimentsController::StartNewGame(bool animate, float time) {
    ++m_numberOfRounds;
    OnNewGameStarted.Invoke();
    ResetInsideIngredients();
    if (time == 0) {
        ResetMinigameInternalWithDishAnimation(animate, {});
    } else {
        // Only the flask and creature wait for the delay. The lines below still run at once, so
        // the new number is in force before the reset happens.
        StartRoutine(ResetMinigameInternalAfterTime(time, animate));
    }
    m_inEnding = false;
    currentTargetNumberOfIngredients = m_receiptNumber;
    m_thought.Show(*this, numberResources, currentTargetNumberOfIngredients, kFirstNumberDelay, soundThinkingBubbles);
    Kitchen::StartCounting(LevelName(), currentTargetNumberOfIngredients, currentNumberOfIngredients,
                           m_ingredientsInSoup);
    m_selectedIngredient = nullptr;
    // Advanced after use, so m_receiptNumber holds the number for the next round while
    // currentTargetNumberOfIngredients holds the one being played.
    m_receiptNumber = Kitchen::NextAsked(m_receiptNumber, minMaxNumberOfIngredients);
    if (resetButton) resetButton->Owner().SetActive(false);
}

Routine MinigameExperimentsController::ResetMinigameInternalAfterTime(float time, bool animate) {
    co_await Seconds(time);
    ResetMinigameInternalWithDishAnimation(animate, {});
}

// Turns on the soup layout and side number made for the current target, and empties the layers of
// that layout. Layout i belongs to the target Fewest() + i: with a minimum of 2, a target of 4
// selects layout 2.
void MinigameExperimentsController::ResetInsideIngredients() {
    const int layout = currentTargetNumberOfIngredients - Fewest();
    for (int i = 0; i < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size()); ++i) {
        soupMaterialsPositionsAndScalesByNumber[i]->Owner().SetActive(i == layout);
    }
    // A target outside the list switches off all the layouts in the loop above, while
    // soupMaterialsParent keeps pointing at the earlier one.
    if (layout >= 0 && layout < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size())) {
        soupMaterialsParent = soupMaterialsPositionsAndScalesByNumber[layout];
    }
    for (int i = 0; soupMaterialsParent && i < soupMaterialsParent->ChildCount(); ++i) {
        Transform& layer = *soupMaterialsParent->Child(i);
        // Sets the level back to the empty height, from which FillLayer later raises it to
        // targetSoupOffsetYValue.
        if (const auto offset = layer.GetComponent<SetMaterialOffset>()) offset->SetYOffset(startSoupOffsetYValue);
        layer.Owner().SetActive(false);
    }
    for (int k = 0; soupLateralNumbersParent && k < soupLateralNumbersParent->ChildCount(); ++k) {
        soupLateralNumbersParent->Child(k)->Owner().SetActive(k == layout);
    }
}

// Decides what a touch means. The shelf is tried first, so an ingredient wins over the character
// when a touch hits both; a touch on neither is ended at once.
void MinigameExperimentsController::OnTouchBegan(Vec3 worldPos) {
    const auto touches = QY::TouchManager::Instance();
    // While the creature walks out the flask is emptied once more; a pick then would pour into nothing.
    if (m_spawnedIngredientGO || m_inEnding || m_resetting) {
        QY::Trace("Debug", "already a selected spawned ingredient");
        if (touches) touches->ForceEndLongTouch();
        return;
    }
    m_ingredientSpawnedTimer = 0;
    const auto hits = Kitchen::TouchedAt(worldPos);
    m_selectedIngredient = Kitchen::PickFromShelf(hits, ingredientDatas);
    if (m_selectedIngredient) return InstantiateIngredientSpawner(*m_selectedIngredient);
    // Compares the collider's own transform with chef, so a collider on a child object does not
    // count as the character.
    const bool onCharacter = std::ranges::any_of(
        hits, [this](const PhysicsHit& hit) { return hit && &hit.collider->GetTransform() == chef.Get(); });
    if (onCharacter) {
        OnChefTouched.Invoke();
    } else if (touches) {
        touches->ForceEndLongTouch();
    }
}

// Takes a piece from the shelf into m_spawnedIngredientGO. The first pick of the scene also ends
// the pulsing of the icons, and each one hides the tutorial hand and restarts its timer.
void MinigameExperimentsController::InstantiateIngredientSpawner(ExperimentsItem& item) {
    if (m_firstClick) {
        Kitchen::StopIconPulses(ingredientDatas);
        m_firstClick = false;
    }
    if (finger) finger->Owner().SetActive(false);
    m_tutorialTimer = 0;
    // The tutorial is already reset here, but nothing is taken: m_spawnedIngredientGO stays empty
    // and the later touch callbacks return early.
    if (!item.data) return;
    QY::SoundManager::PlaySound(item.data->pickSound);
    m_spawnedIngredientGO =
        Kitchen::TakeFromShelf(item.data->ingredientTemplate, *item.transform, item.data->scaleMultiplier);
    // The flask pulses while a piece is held, as a hint where to bring it; StillPot in
    // OnTouchEnded ends this.
    if (m_spawnedIngredientGO) Kitchen::PulsePot(*experimentContainer, m_startingPotScale);
}

void MinigameExperimentsController::OnTouchUpdated(Vec3 worldPos) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    m_ingredientSpawnedTimer += Time::Delta();
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    // Follows the finger in x and y only. Keeping z leaves the piece at its own depth.
    instance.SetPosition(Vec3(worldPos.x, worldPos.y, instance.Position().z));
}

// Chooses the piece's fate on release. A touch of 0.2 s is under kQuickTapSeconds and pours
// wherever the finger is; one of 0.4 s goes by what lies under the piece.
void MinigameExperimentsController::OnTouchEnded(Vec3 /*worldPos*/, float velocityXScreen, float velocityYScreen) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    Kitchen::StillPot(*experimentContainer, m_startingPotScale);
    const std::string name = NameOf(*m_selectedIngredient);
    if (m_ingredientSpawnedTimer < kQuickTapSeconds) {
        MinigameSimmerlyAnalytics::SendEvent_IngredientSelected(name, false, Placed::on_pot);
        MoveIngredientToSimmerlyPot();
    } else {
        const Placed placed = Kitchen::DropTarget(m_spawnedIngredientGO->GetTransform().Position(),
                                                  experimentContainer.Get(), chef.Get());
        MinigameSimmerlyAnalytics::SendEvent_IngredientSelected(name, true, placed);
        if (placed == Placed::on_pot) {
            MoveIngredientToSimmerlyPot();
        } else if (placed == Placed::on_chef) {
            MoveIngredientToChef();
        } else {
            ReleaseSpawnedObjectWithoutTouchingAnything(velocityXScreen, velocityYScreen);
        }
    }
    m_ingredientSpawnedTimer = 0;
}

// Counts the piece on release and fills the soup only when it lands. m_spawnedIngredientGO stays
// set during the flight, so OnTouchBegan refuses another pick and the count still belongs to this
// piece on landing.
void MinigameExperimentsController::MoveIngredientToSimmerlyPot() {
    const Vec3 above = Kitchen::AboveThePot(middlePointPositions, *ingredientsFinalPosition);
    Kitchen::CountPlacing(currentNumberOfIngredients);
    // The landing callback keeps this reference, so ingredientDatas must not be resized while a
    // piece is in flight.
    ExperimentsItem& item = *m_selectedIngredient;
    const int counted = item.data ? item.data->index : 0;
    if (counted >= 0 && counted < static_cast<int>(m_ingredientsInSoup.size())) ++m_ingredientsInSoup[counted].number;
    QY::SoundManager::PlaySound(soundIngredientPlacingToPot);
    QY::Trace("Debug", "Add character reaction here");
    OnAddIngredient.Invoke();

    Kitchen::FlyIntoPot(*this, m_spawnedIngredientGO->GetTransform(), above, *ingredientsFinalPosition, [this, &item] {
        Kitchen::Splash(soundsBubbles, soundsSplash, soundCauldronRattle);
        SetInsideIngredient(item);
        Kitchen::ShakePot(*experimentContainer, particles_IngredientEntered);
        Kitchen::Consume(*this, m_spawnedIngredientGO);
        // Checked on landing, not on release, so the ending starts only after the last piece has
        // splashed in and its layer has been started.
        if (currentNumberOfIngredients >= currentTargetNumberOfIngredients) ComputeSoup();
    });
}

// Fills the layer for the latest piece, counted from zero: a count of 3 fills layer 2. The clamp
// turns a count of 0 into layer 0 instead of -1.
void MinigameExperimentsController::SetInsideIngredient(const ExperimentsItem& item) {
    Kitchen::FillLayer(soupMaterialsParent, std::clamp(currentNumberOfIngredients - 1, 0, Most()),
                       item.data ? item.data->material : AssetRef<Material>{}, startSoupOffsetYValue,
                       targetSoupOffsetYValue, insideIngredientUpTweenTime);
}

// Feeds the piece to the character, who throws it out again. No counter changes, so this brings
// the round no closer to its target.
void MinigameExperimentsController::MoveIngredientToChef() {
    const Ref<SceneObject> instance = m_spawnedIngredientGO;
    Transform& moving = instance->GetTransform();
    // The spin takes 1.5 s and the jump 1 s, so the piece is still turning when it starts to
    // bounce away.
    Tweens::RotateBy(&moving, Vec3(0, 0, kCharacterSpinDegrees), kCharacterSpinSeconds).Easing(Ease::InOutSine);
    QY::SoundManager::PlaySoundWithDelay(soundCrabEating, kCrabEatingDelay, true);
    OnIngredientToCharacter.Invoke();
    Tweens::Scale(&moving, Vec3(kBounceScale), kBounceSeconds);
    // The callback holds its own copy of the handle and passes it on, rather than reading
    // m_spawnedIngredientGO when the jump ends.
    Tweens::Jump(&moving, ingredientToChefPosition->Position(), kBounceHeight, 1, kBounceSeconds)
        .Easing(Ease::InSine)
        .OnComplete(this, [this, instance] { IngredientBounceOut(instance); });
}

// Second half of the feeding: the piece shrinks to nothing on its way to ingredientOutPosition and
// then returns to the pool. Until m_spawnedIngredientGO is empty again, no other ingredient can be
// picked.
void MinigameExperimentsController::IngredientBounceOut(Ref<SceneObject> instance) {
    if (!instance) return;
    Transform& bounced = instance->GetTransform();
    Tweens::Scale(&bounced, Vec3(0), kBounceSeconds).Easing(Ease::InSine);
    Tweens::RotateBy(&bounced, Vec3(0, 0, 360), kBounceSeconds);
    Tweens::Jump(&bounced, ingredientOutPosition->Position(), kBounceHeight, 1, kBounceSeconds).Easing(Ease::OutSine);
    StartRoutine(Kitchen::ReturnToPool(instance, kReleaseAfterBounce, m_spawnedIngredientGO));
}

void MinigameExperimentsController::ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen,
                                                                                float velocityYScreen) {
    Kitchen::Fall(*this, m_spawnedIngredientGO, soundIngredientFalling, velocityXScreen, velocityYScreen);
}

// Turns the counters into a creature. Judge names the deciding ingredient by its shelf index,
// which supplies the creature, and a pattern of indices that ItemsAt turns into items for its
// colours and accessories.
void MinigameExperimentsController::ComputeSoup() {
    // Set before anything else, so picks and the tutorial hand are held off from the last landing
    // until StartNewGame clears it.
    m_inEnding = true;
    const Kitchen::Judging judged = Kitchen::Judge(m_ingredientsInSoup);
    if (judged.first < 0) return;
    m_patternIngredients = Kitchen::ItemsAt(judged.pattern, ingredientDatas);

    const ExperimentsItem& main = ingredientDatas[judged.first];
    if (!main.result) {
        Log::Error("Experiment result is null which is bad ({})", Path());
        return;
    }
    m_currentResult = main.result;
    m_currentResult->Owner().SetActive(false);
    // Dresses the creature while it is hidden. This has to come before LaunchEndingAnimation,
    // which uses m_currentResult and places it for its entrance.
    m_currentResult->Init(m_patternIngredients);
    LaunchEndingAnimation();
    // Raised after LaunchEndingAnimation, so listeners hear OnIngredientsFinished before they
    // learn the skin.
    OnSkinChanged.Invoke(main.data ? main.data->flaskLiquidSkin : std::string());
}

void MinigameExperimentsController::LaunchEndingAnimation() {
    if (!m_currentResult) {
        Log::Error("this is wrong in every way, no result found! ({})", Path());
        return;
    }
    OnIngredientsFinished.Invoke();
    m_currentResult->ResetToFirstPosition();
    m_thought.Hide(kHideNumberDelay);
    if (const auto& background = m_currentResult->background) {
        // Lifts the flask onto the background's sorting layer, so that it can stay visible over
        // the shade that fades in next.
        SetSimmerlyPotOrderInLayer(kFlaskEndingOrder, background->sortingLayer);
        Tweens::Fade(background, kBackgroundAlpha, kBackgroundFadeSeconds)
            .Delay(kBackgroundFadeDelay)
            .Easing(Ease::InOutSine);
    }
    StartRoutine(StartFinalAnimation());
}

Routine MinigameExperimentsController::StartFinalAnimation() {
    if (particlesFinalSmy) {
        particlesFinalSmy->Play();
        QY::SoundManager::PlayRandomSound(soundsBubbles);
        QY::SoundManager::PlaySound(lastIngredientOnPotSound);
        if (particlesFinalSmy->Main) co_await Seconds(particlesFinalSmy->Main->duration / 2);
    }
    QY::SoundManager::PlaySound(soundCauldronRattleEnd);
    for (size_t i = 0; i < extraSoundsOnFinished.size() && i < extraSoundOnFinishedDelays.size(); ++i) {
        QY::SoundManager::PlaySoundWithDelay(extraSoundsOnFinished[i], extraSoundOnFinishedDelays[i], true);
    }
    Transform& flask = *experimentContainer;
    co_await Tweens::NewSequence(this)
        .Append(Tweens::ShakeScale(&flask, kFlaskShake, kFlaskShakeSeconds, {.vibrato = 1, .randomness = 1}))
        .Append(Tweens::Move(&flask, experimentContainerEndTransform->Position(), kFlaskStepSeconds)
                    .Easing(Ease::InOutSine))
        .Join(Tweens::Rotate(&flask, experimentContainerEndTransform->EulerAngles(), kFlaskStepSeconds)
                  .Easing(Ease::InBack))
        .Append(Tweens::Scale(&flask, Vec3(kFlaskDrunkScale), kFlaskStepSeconds).Easing(Ease::InBack));
    co_await CharacterTransformation();
}

Routine MinigameExperimentsController::CharacterTransformation() {
    // The drunk flask vanishes here; the animated reset switches it on again at its start
    // position.
    experimentContainer->Owner().SetActive(false);
    OnTransformationStarted.Invoke();
    // Leaves the scene time to animate the character in answer to OnTransformationStarted before
    // it is replaced.
    co_await Seconds(drinkToTransformationDelay);
    // The character goes and the creature is asked to appear with no delay, so one takes the
    // other's place under the particles.
    chef->Owner().SetActive(false);
    if (m_currentResult) m_currentResult->ShowFinalDishAfterTime(0);
    QY::SoundManager::PlaySound(soundResultAppearing);
    if (particlesCharacterTransformation) {
        particlesCharacterTransformation->Play();
        co_await Seconds(particlesCharacterTransformation->duration / 2);
    }
    StartRoutine(FinishGameAfterTime(kResetButtonDelay));
}

Routine MinigameExperimentsController::FinishGameAfterTime(float seconds) {
    co_await Seconds(seconds);
    if (resetButton) resetButton->Owner().SetActive(true);
    OnGameFinished.Invoke();
}

// Puts the flask back, either at once or with the creature walking out and the character walking
// in. The animated way needs a current creature; without one it returns without calling
// onFinished.
void MinigameExperimentsController::ResetMinigameInternalWithDishAnimation(bool animate,
                                                                           std::function<void()> onFinished) {
    if (!animate) {
        if (m_currentResult) DestroyCurrentResult();
        SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer);
        experimentContainer->SetPosition(m_simmerlyPotStartPosition);
        if (onFinished) onFinished();
        return;
    }
    if (!m_currentResult) return;
    // StartNewGame clears m_inEnding right after this call, so this flag alone blocks picks during
    // the walk, until the last callback clears it.
    m_resetting = true;
    Transform& flask = *experimentContainer;
    // The flask was left hidden, shrunk and at its end pose. It reappears at the start position
    // with no size and grows back during the walk.
    flask.Owner().SetActive(true);
    flask.SetPosition(m_simmerlyPotStartPosition);
    flask.SetLocalScale(Vec3(0));
    Tweens::NewSequence(this).Wait(0).Call(
        this, [this] { SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer); });
    const Ref<MinigameExperimentsResult> creature = m_currentResult;
    Transform& walker = *creature->tweenParent;
    auto sequence = Tweens::NewSequence(this);
    // The walk waits for the shade to fade; without a background it starts straight away.
    if (creature->background) sequence = sequence.Append(Tweens::Fade(creature->background, 0, kShadeGoneSeconds));
    sequence.Append(Tweens::Rotate(&flask, Vec3(0), kWalkSeconds))
        .Join(Tweens::Scale(&flask, m_startingPotScale, kWalkSeconds))
        .Join(Tweens::Move(&walker, chefOutPosition->Position(), kWalkSeconds))
        .Join(Tweens::Scale(&walker, Vec3(1), kWalkSeconds))
        .Join(Tweens::Rotate(&walker, Vec3(0), kWalkSeconds))
        .CallAt(kSwapAt, this,
                [this, creature] {
                    if (creature) creature->tweenParent->Owner().SetActive(false);
                    // The character is placed where the creature left, so it seems to come back
                    // through the same spot before it walks to m_chefStartPosition.
                    chef->SetPosition(chefOutPosition->Position());
                    chef->Owner().SetActive(true);
                })
        .Append(Tweens::Move(chef, m_chefStartPosition, kWalkSeconds).Easing(Ease::InOutSine))
        .Call(this, [this, onFinished = std::move(onFinished)] {
            DestroyCurrentResult();
            if (onFinished) onFinished();
            // StartNewGame ran its own pass before it changed the target. By now the new number is
            // set, so this one selects the layout for the new round.
            ResetInsideIngredients();
            m_resetting = false;
        });
}

// Retires the creature without deleting it: tweens stopped, moved far off and switched off, so a
// later round can use it again. OnResultDestroyed is raised only if there was one.
void MinigameExperimentsController::DestroyCurrentResult() {
    if (m_currentResult) {
        // The sway and breathing started by Init repeat without end, so they must be stopped here
        // or they would go on moving a retired creature.
        Tweens::Kill(m_currentResult->Owner());
        Tweens::Kill(*m_currentResult->tweenParent);
        m_currentResult->GetTransform().SetPosition(kFar);
        m_currentResult->Owner().SetActive(false);
        OnResultDestroyed.Invoke();
    }
    m_currentResult = nullptr;
}

// Moves the flask and what belongs to it as one stack. For order 75 the soup gets 74, vector marks
// 76, 77 and so on, and sprite marks 77, 78 and so on.
void MinigameExperimentsController::SetSimmerlyPotOrderInLayer(int order, SortingLayer layer) {
    if (experimentContainerRenderer) {
        experimentContainerRenderer->order = order;
        experimentContainerRenderer->sortingLayer = layer;
    }
    for (int i = 0; soupMaterialsParent && i < soupMaterialsParent->ChildCount(); ++i) {
        if (const auto soup = soupMaterialsParent->Child(i)->GetComponent<MeshRenderer>()) {
            soup->sortingLayer = layer;
            soup->order = order - 1;
        }
    }
    if (!soupLateralNumbersParent) return;
    int i = 0;
    for (const auto& mark :
         soupLateralNumbersParent->Owner().GetComponentsInChildren<VectorRenderer>(Inactive::Include)) {
        mark->order = order + 1 + i++;
        mark->sortingLayer = layer;
    }
    i = 0;
    for (const auto& mark :
         soupLateralNumbersParent->Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        mark->order = order + 2 + i++;
        mark->sortingLayer = layer;
    }
}

void MinigameExperimentsController::ShowTutorial() { Kitchen::ShowHand(*bezierFollower, *finger); }

void MinigameExperimentsController::Update() {
    m_sceneTime += Time::Delta();
    const bool busy = m_spawnedIngredientGO || m_inEnding;
    // ShowTutorial dereferences bezierFollower, so a scene without one must not reach it.
    if (Kitchen::HandIsDue(finger, busy, m_tutorialTimer, showTutorialTime) && bezierFollower) ShowTutorial();
}

}  // namespace WX
