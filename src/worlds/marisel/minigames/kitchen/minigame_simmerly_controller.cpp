/*
 * Runs one kitchen round from touch to served dish. The touch handlers take an ingredient from the
 * shelf, carry it and let it go into the pot, to the chef or into a fall, and tween callbacks
 * finish each move. When the last ingredient asked for lands, the tally is judged, a dish is found
 * in the scene or loaded, and a chain of delayed tweens and routines shows it and brings up the
 * reset button. An instance in m_spawnedIngredientGO or a set m_inEnding makes new touches be
 * refused, so one ingredient is in play at a time. SetUpAsync has to fill the tally and the
 * starting values before StartNewGame uses them.
 */
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"

#include <cmath>

#include "components/curves/curve_followers.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pools.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/input/touch_manager.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/explosion.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_result.h"
#include "worlds/marisel/minigames/kitchen/seagull_simmerly_animator.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace WX {
namespace {

using Analytics = QY::EngineAnalyticsManager;

constexpr char kResetButtonPath[] = "MainCanvas/ResetButton";
constexpr float kFirstNumberDelay = 1.66f;
constexpr float kWatchDistance = 5;        // world units from the pot or the chef
constexpr float kQuickTapSeconds = 0.25f;  // a touch shorter than this drops the ingredient straight in
constexpr float kEndShakeSeconds = 0.15f, kEndShake = 0.5f;
constexpr int kEndShakeVibrato = 4;
// Minus 720 degrees is two full turns. The spin has a length of its own and does not follow
// ingredientToChefAnimTime, which times the moves and the shrinking.
constexpr float kChefSpinDegrees = -720, kChefSpinSeconds = 1.5f, kCrabEatingDelay = 0.75f;
constexpr float kChefSwingXMin = 4, kChefSwingXMax = 8, kChefSwingYMin = -4, kChefSwingYMax = 6;
constexpr float kBackgroundAlpha = 0.66f, kBackgroundFadeSeconds = 1, kBackgroundFadeDelay = 1.25f;
constexpr float kRattleDelay = 2.5f;
constexpr float kDishSoundDelay = 0.15f, kDishShowDelay = 0.15f, kResetButtonDelay = 1;
constexpr float kHideNumberDelay = 0.5f;
// Where a cleared dish is parked, besides being deactivated.
constexpr Vec3 kFar{1000, 0, 0};

}  // namespace

// The icon's transform and the template are required because the setup and the pick dereference or
// spawn them without a check. The index set here does not last: SetUpAsync overwrites it with the
// place in the list.
void MinigameSimmerlyController::Ingredient::Describe(Type<Ingredient>& type) {
    using Self = Ingredient;
    type.Field("name", &Self::name);
    type.Field("index", &Self::index);
    type.Field("transform", &Self::transform).Required();
    type.Field("sprite", &Self::sprite);
    type.Field("material", &Self::material);
    type.Field("pickSound", &Self::pickSound);
    type.Field("ingredientTemplate", &Self::ingredientTemplate).Required();
    type.Field("simmerlyResult", &Self::simmerlyResult);
    type.Field("specialMaterialForPatternIngredient", &Self::specialMaterialForPatternIngredient);
    type.Field("scaleMultiplier", &Self::scaleMultiplier);
    type.Field("seagullReaction", &Self::seagullReaction);
    type.Field("color1", &Self::color1);
    type.Field("color2", &Self::color2);
    type.Field("dishPatternSprite", &Self::dishPatternSprite);
    type.Field("dishTemplateFromResources", &Self::dishTemplateFromResources);
}

namespace {

/// The chef's animations, by the names the scenes give them; the skeleton must have each.
constexpr std::pair<const char*, std::string MinigameSimmerlyController::*> kChefAnimations[] = {
    {"idleBaseAnim", &MinigameSimmerlyController::idleBaseAnim},
    {"idleIngredientSelectedAnim", &MinigameSimmerlyController::idleIngredientSelectedAnim},
    {"idleIngredientOnChefAnim", &MinigameSimmerlyController::idleIngredientOnChefAnim},
    {"idleIngredientOnPotAnim", &MinigameSimmerlyController::idleIngredientOnPotAnim},
    {"actionIngredientToPotAnim", &MinigameSimmerlyController::actionIngredientToPotAnim},
    {"actionIngredientToChefAnim", &MinigameSimmerlyController::actionIngredientToChefAnim},
    {"actionEndingAnim", &MinigameSimmerlyController::actionEndingAnim},
};

}  // namespace

// Fields marked Required are used without a null check. Optional ones, such as the skeleton, the
// seagull and the back of the pot, are tested wherever they are used, so a scene can do without
// them.
void MinigameSimmerlyController::Describe(Type<MinigameSimmerlyController>& type) {
    using Self = MinigameSimmerlyController;
    type.Field("simmerlyPot", &Self::simmerlyPot).Required();
    type.Field("simmerlyPotBack", &Self::simmerlyPotBack);
    KitchenFields::DescribeShared(type);
    type.Field("middlePointPositions", &Self::middlePointPositions).Required();
    type.Field("chef", &Self::chef);
    type.Field("chefEatPosition", &Self::chefEatPosition).Required();
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("skeletonAnimationCenterTransform", &Self::skeletonAnimationCenterTransform);
    type.Field("seagullAnimator", &Self::seagullAnimator);
    type.Field("soupMaterialsParent", &Self::soupMaterialsParent).Required();
    type.Field("soupMaterialsPositionsAndScalesByNumber", &Self::soupMaterialsPositionsAndScalesByNumber);
    for (const auto& [name, animation] : kChefAnimations) type.Field(name, animation);
    type.Field("ingredientToChefAnimTime", &Self::ingredientToChefAnimTime);
    type.Field("endAnimationTimeToSetPotLayerBack", &Self::endAnimationTimeToSetPotLayerBack);
    type.Field("ingredients", &Self::ingredients).Required();
    type.Field("specialReceipts", &Self::specialReceipts);
    type.Field("soundDishAppereance", &Self::soundDishAppereance);
    // The two lists are sized differently. numberResources must reach the index of the highest
    // count itself, while layouts start at the fewest. With counts from 2 to 5, numberResources
    // needs at least 6 entries and the layouts at least 4.
    type.Check([](const Self& self, Checker& checker) {
        const int fewest = Kitchen::Nearest(self.minMaxNumberOfIngredients.x);
        const int most = Kitchen::Nearest(self.minMaxNumberOfIngredients.y);
        if (static_cast<int>(self.numberResources.size()) <= most) checker.Fail("numberResources needs every count");
        if (static_cast<int>(self.soupMaterialsPositionsAndScalesByNumber.size()) < most - fewest + 1) {
            checker.Fail("soupMaterialsPositionsAndScalesByNumber needs a layout for every count");
        }
        for (const auto& [name, animation] : kChefAnimations) {
            if (self.skeletonAnimation) self.skeletonAnimation->CheckAnimation(checker, self.*animation);
        }
    });
}
ENGINE_REGISTER(MinigameSimmerlyController);

// The bounds are stored as the x and y of one field and rounded here, by the same function as in
// the check above, so that the game and the check agree on the range.
int MinigameSimmerlyController::Fewest() const { return Kitchen::Nearest(minMaxNumberOfIngredients.x); }

int MinigameSimmerlyController::Most() const { return Kitchen::Nearest(minMaxNumberOfIngredients.y); }

std::string MinigameSimmerlyController::LevelName() const { return Kitchen::LevelName(levelIdAnalytic); }

void MinigameSimmerlyController::Start() {
    allowTouch = true;
    StartRoutine(SetUpAsync());
}

Routine MinigameSimmerlyController::SetUpAsync() {
    // Nothing below runs until the next frame, so no touch reaches this object before then. The
    // rest has no further wait, so the listener is added in the same step that fills the tally and
    // the starting values.
    co_await NextFrame{};
    const auto chefRenderer = dynamic_cast<Renderer*>(skeletonAnimation.Get());
    // The skeleton's own transform stands in for a missing centre. If the skeleton is no Renderer
    // either, the centre stays null and OnTouchUpdated skips the chef's distance test.
    if (!skeletonAnimationCenterTransform && chefRenderer) {
        skeletonAnimationCenterTransform = chefRenderer->GetTransform();
    }
    QY::TouchManager::AddTouchListener(this);
    StartRoutine(BlockPlayerMovementMarisel());
    if (resetButton) {
        resetButton->interactable = true;
        resetButton->onClick.Add(this, &MinigameSimmerlyController::RestartGame);
        resetButton->Owner().SetActive(false);
    }
    // Read before any pulse or shake can change the pot, as the pulse and its stop are both given
    // this scale.
    m_startingPotScale = simmerlyPot->LocalScale();
    m_thought.Bind(thinkingBubblesParent, chefNumberSprite);
    for (size_t j = 0; j < ingredients.size(); ++j) {
        Ingredient& ingredient = ingredients[j];
        // The index must equal the place in the list, because it addresses m_ingredientsInSoup,
        // which is filled in the same order below.
        ingredient.index = static_cast<int>(j);
        if (!ingredient.sprite) {
            if (const auto icon = ingredient.transform->GetComponent<SpriteRenderer>())
                ingredient.sprite = icon->sprite;
        }
        // Comes after the icon fallback, so an ingredient with neither sprite set still gets the
        // icon's picture for decorating a dish.
        if (!ingredient.dishPatternSprite) ingredient.dishPatternSprite = ingredient.sprite;
        Kitchen::PulseIcon(*ingredient.transform);
    }
    m_ingredientsInSoup.clear();
    // One tally entry for each ingredient, in list order and starting at zero. ComputeSoup uses
    // the indexes judged from this tally to address ingredients, so the two lists must keep the
    // same length and order.
    for (const Ingredient& ingredient : ingredients) m_ingredientsInSoup.push_back({ingredient.name, 0});
    m_simmerlyPotStartPosition = simmerlyPot->Position();
    if (const auto pot = simmerlyPot->GetComponent<VectorRenderer>()) m_simmerlyPotStartOrderInLayer = pot->order;
    m_simmerlyPotStartSortingLayer = SortingLayer::Default;
    // Must be set before StartNewGame, which takes its target from m_receiptNumber and then moves
    // that on.
    m_receiptNumber = Fewest();
    Kitchen::RockNumber(*chefNumberSprite);
    for (const Ingredient& ingredient : ingredients) {
        // Puts one instance of each template in the pool ahead of the first pick. Dishes that
        // stand in the scene are hidden until they are served.
        Pools::Prefill(ingredient.ingredientTemplate, 1);
        if (ingredient.simmerlyResult) ingredient.simmerlyResult->Owner().SetActive(false);
    }
    StartNewGame(false, 0);
    if (bezierFollower && finger) ShowTutorial();
}

void MinigameSimmerlyController::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    Kitchen::ReportRounds(LevelName(), m_numberOfRounds, m_sceneTime);
}

// Both references are dereferenced, so callers must make sure that the path and the hand exist.
void MinigameSimmerlyController::ShowTutorial() { Kitchen::ShowHand(*bezierFollower, *finger); }

// The finished level is reported before the new round begins. The old dish leaves with an
// animation while the next round is already set up behind it.
void MinigameSimmerlyController::RestartGame() {
    Analytics::SendEvent_LevelComplete();
    StartNewGame(true, 0);
}

// Clears the dish at once when time is 0, or after that many seconds otherwise. Everything else
// here happens immediately in both cases, so the new number and the empty soup do not wait for the
// dish to go.
void MinigameSimmerlyController::StartNewGame(bool animate, float time) {
    ++m_numberOfRounds;
    OnNewGameStarted.Invoke();
    if (time == 0) {
        ResetMinigameInternalWithDishAnimation(animate, {});
    } else {
        StartRoutine(ResetMinigameInternalAfterTime(time, animate));
    }
    m_inEnding = false;
    // The target is the number prepared by the round before, and the next one is worked out
    // further down. With counts from 2 to 4, the rounds ask for 2, 3, 4 and then 2 again.
    // ResetInsideIngredients picks its layout from this target, so it must run after this line.
    currentTargetNumberOfIngredients = m_receiptNumber;
    SetChefNumberSprite(currentTargetNumberOfIngredients, kFirstNumberDelay);
    ResetInsideIngredients();
    Kitchen::StartCounting(LevelName(), currentTargetNumberOfIngredients, currentNumberOfIngredients,
                           m_ingredientsInSoup);
    m_selectedIngredient = nullptr;
    m_receiptNumber = Kitchen::NextAsked(m_receiptNumber, minMaxNumberOfIngredients);
    if (!seagullAnimator) PlayChefBaseIdleAnimation();
    if (!resetButton) {
        const auto found = SceneObject::Find(kResetButtonPath);
        resetButton = found ? found->GetComponent<Button>() : nullptr;
        if (!resetButton) Log::Error("ResetButton not found! ({})", Path());
    }
    HideResetButton();
}

void MinigameSimmerlyController::HideResetButton() {
    if (resetButton) resetButton->Owner().SetActive(false);
}

Routine MinigameSimmerlyController::ResetMinigameInternalAfterTime(float time, bool animate) {
    co_await Seconds(time);
    ResetMinigameInternalWithDishAnimation(animate, {});
}

// Loops the clip on track 0 and notes the idle even when there is no skeleton. OnTouchUpdated
// compares against that note, so a clip is not restarted on each update while the finger stays in
// one zone.
void MinigameSimmerlyController::PlayChefIdle(ChefIdle idle, const std::string& animation) {
    currentChefIdle = idle;
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, animation, true);
}

void MinigameSimmerlyController::PlayChefBaseIdleAnimation() { PlayChefIdle(ChefIdle::basic, idleBaseAnim); }

void MinigameSimmerlyController::PlayChefIngredientSelectedIdleAnimation() {
    PlayChefIdle(ChefIdle::ingredientSelected, idleIngredientSelectedAnim);
}

void MinigameSimmerlyController::PlayChefOnChefIdleAnimation() {
    PlayChefIdle(ChefIdle::onChef, idleIngredientOnChefAnim);
}

void MinigameSimmerlyController::PlayChefOnPotIdleAnimation() {
    PlayChefIdle(ChefIdle::onPot, idleIngredientOnPotAnim);
}

// Plays the action once, with the base idle queued behind it. Action clips leave currentChefIdle
// as it was; the next pick sets it again.
void MinigameSimmerlyController::PlayChefIngredientToPotActionAnimation() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(0, actionIngredientToPotAnim, false);
    skeletonAnimation->AddAnimation(0, idleBaseAnim, true);
}

void MinigameSimmerlyController::PlayChefIngredientToChefActionAnimation() {
    // A seagull takes the place of the skeleton here and reacts to the taste of the ingredient
    // being fed, so m_selectedIngredient must still be the one in flight.
    if (seagullAnimator) {
        if (m_selectedIngredient) seagullAnimator->PlayReaction(m_selectedIngredient->seagullReaction);
        return;
    }
    if (!skeletonAnimation) return;
    constexpr float kBackToIdleAfter = 2;
    skeletonAnimation->SetAnimation(0, actionIngredientToChefAnim, true);
    // The eating clip loops, so the idle is queued with a delay of its own instead of relying on
    // the clip to run out.
    skeletonAnimation->AddAnimation(0, idleBaseAnim, true, kBackToIdleAfter);
}

void MinigameSimmerlyController::PlayChefEndingAnimation() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(0, actionEndingAnim, false);
    skeletonAnimation->AddAnimation(0, idleBaseAnim, true);
}

void MinigameSimmerlyController::SetChefNumberSprite(int number, float delay) {
    m_thought.Show(*this, numberResources, number, delay, soundThinkingBubbles);
}

void MinigameSimmerlyController::HideChefNumberSprite(float delay) { m_thought.Hide(delay); }

void MinigameSimmerlyController::ResetInsideIngredients() {
    // Layouts are counted from the fewest ingredients: with a fewest of 2, a target of 4 gives
    // layout 2, the third one. A layout outside the list leaves the layers where they are, but
    // they are still emptied and hidden.
    const int n = currentTargetNumberOfIngredients, layout = n - Fewest();
    const auto positions = layout >= 0 && layout < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size())
                               ? soupMaterialsPositionsAndScalesByNumber[layout]
                               : nullptr;
    for (int i = 0; i < soupMaterialsParent->ChildCount(); ++i) {
        Transform& layer = *soupMaterialsParent->Child(i);
        // Just the first n layers are placed, one for each ingredient asked for, and no more than
        // the layout has children for.
        if (positions && i < n && i < positions->ChildCount()) {
            layer.SetPosition(positions->Child(i)->Position());
            layer.SetLocalScale(positions->Child(i)->LocalScale());
        }
        if (const auto offset = layer.GetComponent<SetMaterialOffset>()) offset->SetYOffset(startSoupOffsetYValue);
        layer.Owner().SetActive(false);
    }
    if (!soupLateralNumbersParent) return;
    for (int k = 0; k < soupLateralNumbersParent->ChildCount(); ++k) {
        // The side numbers follow the same numbering as the layouts, so exactly the one for this
        // target is shown, or none if there is no such child.
        soupLateralNumbersParent->Child(k)->Owner().SetActive(k == layout);
    }
}

void MinigameSimmerlyController::OnTouchBegan(Vec3 worldPos) {
    const auto touches = QY::TouchManager::Instance();
    // An ingredient still flying, falling or being eaten, or a running ending, refuses the touch.
    // The touch is also told to end, because the update and end handlers check for an instance and
    // not for which finger took it.
    if (m_spawnedIngredientGO || m_inEnding) {
        QY::Trace("Debug", "already a selected spawned ingredient");
        if (touches) touches->ForceEndLongTouch();
        return;
    }
    m_ingredientSpawnedTimer = 0;
    m_selectedIngredient = Kitchen::PickFromShelf(Kitchen::TouchedAt(worldPos), ingredients);
    if (m_selectedIngredient) {
        InstantiateIngredientSpawner(*m_selectedIngredient);
    } else if (touches) {
        // Nothing on the shelf was hit, so there is nothing for a long touch to carry.
        touches->ForceEndLongTouch();
    }
}

void MinigameSimmerlyController::InstantiateIngredientSpawner(Ingredient& ingredient) {
    // The icons pulse until the first pick of the scene and are not started again in later rounds.
    if (m_firstClick) {
        Kitchen::StopIconPulses(ingredients);
        m_firstClick = false;
    }
    // Picking an ingredient hides the tutorial hand and starts its waiting time afresh.
    if (finger) finger->Owner().SetActive(false);
    m_tutorialTimer = 0;
    PlayChefIngredientSelectedIdleAnimation();
    QY::SoundManager::PlaySound(ingredient.pickSound);
    m_spawnedIngredientGO =
        Kitchen::TakeFromShelf(ingredient.ingredientTemplate, *ingredient.transform, ingredient.scaleMultiplier);
    if (m_spawnedIngredientGO) Kitchen::PulsePot(*simmerlyPot, m_startingPotScale);
}

// Moves the held ingredient with the finger and turns the chef's idle to what the finger is near.
// The pot is tested first and wins where the zones overlap: with the pot at x 0 and the chef at x
// 6, a finger at x 3 is within 5 of both and gives the pot idle.
void MinigameSimmerlyController::OnTouchUpdated(Vec3 worldPos) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    m_ingredientSpawnedTimer += Time::Delta();
    // Distances are measured in x and y alone, so differences in depth between finger, pot and
    // chef do not count. This local hides the member of the same name, which is the tutorial hand.
    const Vec2 finger(worldPos);
    if (Length(finger - Vec2(simmerlyPot->Position())) < kWatchDistance) {
        if (currentChefIdle != ChefIdle::onPot) PlayChefOnPotIdleAnimation();
    } else if (skeletonAnimationCenterTransform &&
               Length(finger - Vec2(skeletonAnimationCenterTransform->Position())) < kWatchDistance) {
        if (currentChefIdle != ChefIdle::onChef) PlayChefOnChefIdleAnimation();
    } else if (currentChefIdle != ChefIdle::ingredientSelected) {
        PlayChefIngredientSelectedIdleAnimation();
    }
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    // The instance keeps its own z, so dragging does not change its depth.
    instance.SetPosition(Vec3(worldPos.x, worldPos.y, instance.Position().z));
}

void MinigameSimmerlyController::OnTouchEnded(Vec3 /*worldPos*/, float velocityXScreen, float velocityYScreen) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    Kitchen::StillPot(*simmerlyPot, m_startingPotScale);
    // A hold of 0.2 seconds is a tap and goes to the pot wherever it ended. From 0.25 seconds on,
    // the instance's own position decides, not the position passed in. The time is the sum of the
    // frame deltas seen by OnTouchUpdated.
    const Kitchen::Placed placed =
        m_ingredientSpawnedTimer < kQuickTapSeconds
            ? Kitchen::Placed::on_pot
            : Kitchen::DropTarget(m_spawnedIngredientGO->GetTransform().Position(), simmerlyPot.Get(), chef.Get());
    if (placed == Kitchen::Placed::on_pot) {
        MoveIngredientToSimmerlyPot();
    } else if (placed == Kitchen::Placed::on_chef) {
        MoveIngredientToChef();
    } else {
        PlayChefBaseIdleAnimation();
        ReleaseSpawnedObjectWithoutTouchingAnything(velocityXScreen, velocityYScreen);
    }
    m_ingredientSpawnedTimer = 0;
}

// The ingredient is counted when it is let go, before its flight, so the numbers are already up to
// date when OnPotConsumesIngredient reads them. The landing callback keeps a reference into
// ingredients, so that list must not be resized during a flight.
void MinigameSimmerlyController::MoveIngredientToSimmerlyPot() {
    const Vec3 above = Kitchen::AboveThePot(middlePointPositions, *ingredientsFinalPosition);
    Kitchen::CountPlacing(currentNumberOfIngredients);
    Ingredient& ingredient = *m_selectedIngredient;
    ++m_ingredientsInSoup[ingredient.index].number;
    QY::SoundManager::PlaySound(soundIngredientPlacingToPot);
    if (seagullAnimator) seagullAnimator->AddTasteValue(ingredient.seagullReaction);
    PlayChefIngredientToPotActionAnimation();

    Kitchen::FlyIntoPot(*this, m_spawnedIngredientGO->GetTransform(), above, *ingredientsFinalPosition,
                        [this, &ingredient] { OnPotConsumesIngredient(ingredient); });
}

// Runs as the ingredient lands. The layer is filled and the instance given up before the count is
// compared, so the last ingredient also shows in the soup before judging starts. With a target of
// 3, the third landing finds 3 >= 3 and goes on to ComputeSoup.
void MinigameSimmerlyController::OnPotConsumesIngredient(Ingredient& ingredient) {
    Kitchen::Splash(soundsBubbles, soundsSplash, soundCauldronRattle);
    SetInsideIngredient(ingredient);
    ConsumeInstance(true);
    if (currentNumberOfIngredients >= currentTargetNumberOfIngredients) ComputeSoup();
}

void MinigameSimmerlyController::SetInsideIngredient(const Ingredient& ingredient) {
    // The count already includes this ingredient, so the first fills layer 0 and the third fills
    // layer 2. The clamp keeps the index from going below zero.
    Kitchen::FillLayer(soupMaterialsParent, std::clamp(currentNumberOfIngredients - 1, 0, Most()), ingredient.material,
                       startSoupOffsetYValue, targetSoupOffsetYValue, insideIngredientUpTweenTime);
}

// Shared end of the way into the pot and the way to the chef; only the pot shakes and throws
// particles. Does nothing if the instance is already gone.
void MinigameSimmerlyController::ConsumeInstance(bool inPot) {
    if (!m_spawnedIngredientGO) return;
    if (inPot) Kitchen::ShakePot(*simmerlyPot, particles_IngredientEntered);
    Kitchen::Consume(*this, m_spawnedIngredientGO);
}

// Feeding the chef touches neither the tally nor the count, so the round still waits for the same
// number of ingredients.
void MinigameSimmerlyController::MoveIngredientToChef() {
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    QY::Tween::Launch(
        Tweens::RotateBy(&instance, Vec3(0, 0, kChefSpinDegrees), kChefSpinSeconds).Easing(Ease::InOutSine));
    QY::SoundManager::PlaySoundWithDelay(soundCrabEating, kCrabEatingDelay, true);
    // The way to the chef takes four of these thirds: one to swing out, one to hang there and two
    // to reach the mouth. With ingredientToChefAnimTime at 1, the swing ends at about 0.33 seconds
    // and the ingredient is consumed at about 1.33.
    const float third = ingredientToChefAnimTime / 3;
    // The swing always goes to the right, by 4 to 8 units, and from 4 down to 6 up, so that
    // repeated feedings differ.
    const Vec3 swing = instance.Position() + Vec3(Random::Range(kChefSwingXMin, kChefSwingXMax),
                                                  Random::Range(kChefSwingYMin, kChefSwingYMax), 0);
    Tweens::Move(&instance, swing, third)
        .Easing(Ease::InOutSine)
        .OnStart(this, [this] { QY::SoundManager::PlaySound(soundIngredientPlacingToPot); })
        .OnComplete(this, &MinigameSimmerlyController::ChefEatsIngredient);
}

void MinigameSimmerlyController::ChefEatsIngredient() {
    PlayChefIngredientToChefActionAnimation();
    if (!m_spawnedIngredientGO) return;
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    const float third = ingredientToChefAnimTime / 3;
    // Shrinking lasts 1.8 thirds against 2 for the move, so the ingredient has vanished shortly
    // before it arrives and is consumed: 0.6 against 0.67 seconds when the full time is 1.
    Tweens::Scale(&instance, Vec3(0), 1.8f * third).Delay(third);
    Tweens::Move(&instance, chefEatPosition->Position(), 2 * third)
        .Delay(third)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this] { ConsumeInstance(false); });
}

void MinigameSimmerlyController::ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen,
                                                                             float velocityYScreen) {
    Kitchen::Fall(*this, m_spawnedIngredientGO, soundIngredientFalling, velocityXScreen, velocityYScreen);
}

void MinigameSimmerlyController::ComputeSoup() {
    // Set first, so that touches and the tutorial hand stay off while the dish is judged, loaded
    // and shown. StartNewGame clears it.
    m_inEnding = true;
    const Kitchen::Judging judged = Kitchen::Judge(m_ingredientsInSoup);
    // A negative index means that no leading ingredient was found, and it must not be used to
    // address the list.
    if (judged.first < 0) return;
    m_patternIngredients = Kitchen::ItemsAt(judged.pattern, ingredients);
    AssignResultAndPlayEnding(ingredients[judged.first], ingredients[judged.second]);
}

// A dish placed in the scene is filled in and shown at once; otherwise its template is loaded and
// the ending waits for the callback. Both ways use m_patternIngredients, which ComputeSoup sets
// beforehand.
void MinigameSimmerlyController::AssignResultAndPlayEnding(const Ingredient& first, const Ingredient& second) {
    if (first.simmerlyResult) {
        m_currentResult = first.simmerlyResult;
        m_currentResult->Owner().SetActive(false);
        m_currentResult->Init(second.color1, second.color2, m_patternIngredients);
        LaunchEndingAnimation();
        return;
    }
    // The load callback receives nothing but the template, so the ingredient that gives the
    // colours is remembered here. It points into ingredients.
    m_secondIngredient = &second;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        kWorldFolder + first.dishTemplateFromResources, {this, &MinigameSimmerlyController::OnDishTemplateLoaded},
        {this, [this](const std::string&) {
             Log::Error("Minigame result could not be found ({})", Path());
             Analytics::SendEvent_LevelQuit("error_loading_level");
             // Starting over also clears m_inEnding, so a dish that fails to load does not leave
             // the kitchen refusing touches.
             StartNewGame(false, 0);
         }});
}

void MinigameSimmerlyController::OnDishTemplateLoaded(AssetRef<Template> dish) {
    // Three things can fail here: an empty asset, a failed instance, or an instance without the
    // result component. All end in a new round, and an instance that was made is destroyed first.
    const auto made = dish ? Instantiate(dish) : nullptr;
    const auto result = made ? made->GetComponent<MinigameSimmerlyResult>() : nullptr;
    if (!result) {
        if (made) Destroy(made);
        Log::Error("Minigame result could not be found ({})", Path());
        Analytics::SendEvent_LevelQuit("error_loading_level");
        StartNewGame(false, 0);
        return;
    }
    // A loaded dish serves this game only; it goes when the next clears it.
    m_currentResult = result;
    made->SetActive(false);
    // Falls back to the first ingredient of the shelf for the colours if none was remembered.
    const Ingredient& second = m_secondIngredient ? *m_secondIngredient : ingredients.front();
    result->Init(second.color1, second.color2, m_patternIngredients);
    LaunchEndingAnimation();
}

// Starts the whole ending from one moment: the number hides at 0.5 seconds, the background fades
// in from 1.25 to 2.25, and the pot rattles from 2.5 to 2.65. ShowFinalDish then takes over.
void MinigameSimmerlyController::LaunchEndingAnimation() {
    if (!m_currentResult) {
        Log::Error("this is wrong in everyway, no result found! ({})", Path());
        return;
    }
    QY::Trace("Player", "Start ending animation");
    m_currentResult->ResetToFirstPosition();
    PlayChefEndingAnimation();
    HideChefNumberSprite(kHideNumberDelay);
    const auto& background = m_currentResult->background;
    if (background) {
        // The pot is lifted one order above the dish's background and into its sorting layer, so
        // the fading background does not cover it.
        SetSimmerlyPotOrderInLayer(background->order + 1, background->sortingLayer);
        Tweens::Fade(background, kBackgroundAlpha, kBackgroundFadeSeconds)
            .Delay(kBackgroundFadeDelay)
            .Easing(Ease::InOutSine);
    }
    // This shake also serves as the clock of the ending: its start plays the rattle and its
    // completion serves the dish.
    Tweens::ShakeScale(simmerlyPot, kEndShake, kEndShakeSeconds, {.vibrato = kEndShakeVibrato})
        .Delay(kRattleDelay)
        .OnStart(this, &MinigameSimmerlyController::PlayCauldronRattleEnd)
        .OnComplete(this, &MinigameSimmerlyController::ShowFinalDish);
}

void MinigameSimmerlyController::PlayCauldronRattleEnd() { QY::SoundManager::PlaySound(soundCauldronRattleEnd); }

void MinigameSimmerlyController::ShowFinalDish() {
    if (particlesFinalSmy) {
        particlesFinalSmy->Play();
        QY::SoundManager::PlayRandomSound(soundsBubbles);
    }
    if (!m_currentResult) return;
    const auto& background = m_currentResult->background;
    // The guest goes one order in front of the raised pot, which stands at the background's order
    // plus one. DestroyCurrentResult puts the guest back.
    if (seagullAnimator && background) SetChefOrderInLayer(background->order + 2, background->sortingLayer);
    QY::SoundManager::PlaySoundWithDelay(soundDishAppereance, kDishSoundDelay, false, false, true);
    m_currentResult->ShowFinalDishAfterTime(kDishShowDelay);
    // These two waits run side by side from the same moment. With the default of 0.15 seconds, the
    // pot returns to its own order just as the dish is due to show, and the reset button follows
    // at 1 second.
    StartRoutine(FinishGameAfterTime(kResetButtonDelay));
    StartRoutine(SetPotLayerBackAfterTime(endAnimationTimeToSetPotLayerBack));
}

Routine MinigameSimmerlyController::FinishGameAfterTime(float seconds) {
    co_await Seconds(seconds);
    if (resetButton) resetButton->Owner().SetActive(true);
    // Listeners are told even when there is no reset button to show.
    OnGameFinished.Invoke();
}

Routine MinigameSimmerlyController::SetPotLayerBackAfterTime(float seconds) {
    co_await Seconds(seconds);
    SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer);
}

// With animate, the dish leaves by being eaten by the seagull or thrown away, and is cleared when
// that ends. Without it, the dish goes at once and the pot returns to its starting order and
// place. onFinished is called just on the immediate way and may be empty.
void MinigameSimmerlyController::ResetMinigameInternalWithDishAnimation(bool animate,
                                                                        std::function<void()> onFinished) {
    if (animate) {
        if (!m_currentResult) return;
        if (seagullAnimator) {
            seagullAnimator->PlayEndingReaction();
            m_currentResult->PlayEatDishAnimation(chefEatPosition, [this] { DestroyCurrentResult(); });
        } else {
            m_currentResult->PlayDiscardDishAnimation([this] { PlayCauldronRattleEnd(); },
                                                      [this] { DestroyCurrentResult(); });
        }
        return;
    }
    if (m_currentResult) DestroyCurrentResult();
    SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer);
    simmerlyPot->SetPosition(m_simmerlyPotStartPosition);
    if (onFinished) onFinished();
}

// Takes the dish out of sight and lets go of it without destroying the object. A dish of the scene
// is still held by its ingredient and can be served again in a later round.
void MinigameSimmerlyController::DestroyCurrentResult() {
    if (m_currentResult) {
        m_currentResult->Owner().GetTransform().SetPosition(kFar);
        m_currentResult->Owner().SetActive(false);
    }
    m_currentResult = nullptr;
    if (seagullAnimator) SetChefOrderInLayer(0, SortingLayer::Default);
}

// Moves the parts of the pot together and keeps their distances: at order 5 the back lies at -5
// and the marks on the side numbers at 6. Marks of hidden numbers are set too, so they are right
// when a later round shows them.
void MinigameSimmerlyController::SetSimmerlyPotOrderInLayer(int order, SortingLayer layer) {
    if (const auto pot = simmerlyPot->GetComponent<VectorRenderer>()) {
        pot->order = order;
        pot->sortingLayer = layer;
    }
    if (simmerlyPotBack) {
        simmerlyPotBack->sortingLayer = layer;
        simmerlyPotBack->order = order - 10;
    }
    if (!soupLateralNumbersParent) return;
    for (int k = 0; k < soupLateralNumbersParent->ChildCount(); ++k) {
        const auto label = soupLateralNumbersParent->Child(k);
        for (int i = 0; i < label->ChildCount(); ++i) {
            if (const auto mark = label->Child(i)->GetComponent<VectorRenderer>()) {
                mark->order = order + 1;
                mark->sortingLayer = layer;
            }
        }
    }
}

void MinigameSimmerlyController::SetChefOrderInLayer(int order, SortingLayer layer) {
    // The renderer is looked up on first use and then kept. A missing skeleton, or one that is no
    // Renderer, makes the call do nothing.
    if (!m_chefRend) m_chefRend = dynamic_cast<Renderer*>(skeletonAnimation.Get());
    if (!m_chefRend) return;
    m_chefRend->order = order;
    m_chefRend->sortingLayer = layer;
}

void MinigameSimmerlyController::Update() {
    // Adds up the time spent in the scene, which OnDestroy reports together with the number of
    // rounds.
    m_sceneTime += Time::Delta();
    const bool busy = m_spawnedIngredientGO || m_inEnding;
    // The hand counts as unwanted while an ingredient is in play or an ending runs. HandIsDue is
    // asked before the path is tested, so it is called on each update even in a scene without a
    // path.
    if (Kitchen::HandIsDue(finger, busy, m_tutorialTimer, showTutorialTime) && bezierFollower) ShowTutorial();
}

}  // namespace WX
