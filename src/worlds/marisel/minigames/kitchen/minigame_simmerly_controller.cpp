#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"

#include <cmath>

#include "components/curves/curve_followers.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/pool/pools.h"
#include "engine/render/camera.h"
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
#include "worlds/marisel/minigames/kitchen/ingredient_moves.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_result.h"
#include "worlds/marisel/minigames/kitchen/seagull_simmerly_animator.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace WX {
namespace {

using Analytics = QY::EngineAnalyticsManager;

constexpr char kDefaultLevelName[] = "simmerly";
constexpr char kResetButtonPath[] = "MainCanvas/ResetButton";
constexpr float kIconPulse = 1.15f, kIconPulseSeconds = 0.5f;
constexpr float kNumberRock = 15, kNumberRockSeconds = 3, kNumberRockDelay = 0.1f;  // degrees either way
constexpr float kFirstNumberDelay = 1.66f;
constexpr float kPickRadius = 1, kFarestPick = 100;
constexpr float kTakeSeconds = 0.5f, kIconBackSeconds = 1, kIconBackDelay = 0.7f;
constexpr float kPotPulse = 1.15f, kPotPulseSeconds = 0.5f;
constexpr float kWatchDistance = 5;        // world units from the pot or the chef
constexpr float kQuickTapSeconds = 0.25f;  // a touch shorter than this drops the ingredient straight in
constexpr float kToMiddleSeconds = 0.4f, kAboveThePotPause = 0.25f, kIntoPotSeconds = 0.4f;
constexpr float kSpinDegrees = 600, kSpinSeconds = 1.1f;
constexpr float kSplashDelay = 0.33f;
constexpr float kPotShakeSeconds = 0.15f, kPotShake = 0.7f, kEndShake = 0.5f;
constexpr int kPotShakeVibrato = 5, kEndShakeVibrato = 4;
constexpr float kReleaseAfterPot = 0.2f, kReleaseAfterFall = 3;
constexpr float kChefSpinDegrees = -720, kChefSpinSeconds = 1.5f, kCrabEatingDelay = 0.75f;
constexpr float kChefSwingXMin = 4, kChefSwingXMax = 8, kChefSwingYMin = -4, kChefSwingYMax = 6;
constexpr float kBackgroundAlpha = 0.66f, kBackgroundFadeSeconds = 1, kBackgroundFadeDelay = 1.25f;
constexpr float kRattleDelay = 2.5f;
constexpr float kDishSoundDelay = 0.15f, kDishShowDelay = 0.15f, kResetButtonDelay = 1;
constexpr float kHideNumberDelay = 0.5f;
constexpr Vec3 kFar{1000, 0, 0};

}  // namespace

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

void MinigameSimmerlyController::IngredientsCountAndName::Describe(Type<IngredientsCountAndName>& type) {
    type.Field("name", &IngredientsCountAndName::name);
    type.Field("number", &IngredientsCountAndName::number);
}

void MinigameSimmerlyController::Describe(Type<MinigameSimmerlyController>& type) {
    using Self = MinigameSimmerlyController;
    type.Field("simmerlyPot", &Self::simmerlyPot).Required();
    type.Field("simmerlyPotBack", &Self::simmerlyPotBack);
    type.Field("ingredientsFinalPosition", &Self::ingredientsFinalPosition).Required();
    type.Field("middlePointPositions", &Self::middlePointPositions).Required();
    type.Field("chef", &Self::chef);
    type.Field("chefEatPosition", &Self::chefEatPosition).Required();
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("skeletonAnimationCenterTransform", &Self::skeletonAnimationCenterTransform);
    type.Field("seagullAnimator", &Self::seagullAnimator);
    type.Field("thinkingBubblesParent", &Self::thinkingBubblesParent).Required();
    type.Field("chefNumberSprite", &Self::chefNumberSprite).Required();
    type.Field("numberResources", &Self::numberResources);
    type.Field("particles_IngredientEntered", &Self::particles_IngredientEntered);
    type.Field("particlesFinalSmy", &Self::particlesFinalSmy);
    type.Field("resetButton", &Self::resetButton);
    type.Field("finger", &Self::finger);
    type.Field("bezierFollower", &Self::bezierFollower);
    type.Field("soupMaterialsParent", &Self::soupMaterialsParent).Required();
    type.Field("soupMaterialsPositionsAndScalesByNumber", &Self::soupMaterialsPositionsAndScalesByNumber);
    type.Field("soupLateralNumbersParent", &Self::soupLateralNumbersParent);
    type.Field("startSoupOffsetYValue", &Self::startSoupOffsetYValue);
    type.Field("targetSoupOffsetYValue", &Self::targetSoupOffsetYValue);
    type.Field("insideIngredientUpTweenTime", &Self::insideIngredientUpTweenTime);
    type.Field("minMaxNumberOfIngredients", &Self::minMaxNumberOfIngredients);
    type.Field("currentNumberOfIngredients", &Self::currentNumberOfIngredients);
    type.Field("currentTargetNumberOfIngredients", &Self::currentTargetNumberOfIngredients);
    type.Field("idleBaseAnim", &Self::idleBaseAnim);
    type.Field("idleIngredientSelectedAnim", &Self::idleIngredientSelectedAnim);
    type.Field("idleIngredientOnChefAnim", &Self::idleIngredientOnChefAnim);
    type.Field("idleIngredientOnPotAnim", &Self::idleIngredientOnPotAnim);
    type.Field("actionIngredientToPotAnim", &Self::actionIngredientToPotAnim);
    type.Field("actionIngredientToChefAnim", &Self::actionIngredientToChefAnim);
    type.Field("actionEndingAnim", &Self::actionEndingAnim);
    type.Field("ingredientToChefAnimTime", &Self::ingredientToChefAnimTime);
    type.Field("endAnimationTimeToSetPotLayerBack", &Self::endAnimationTimeToSetPotLayerBack);
    type.Field("showTutorialTime", &Self::showTutorialTime);
    type.Field("ingredients", &Self::ingredients).Required();
    type.Field("specialReceipts", &Self::specialReceipts);
    type.Field("soundCauldronRattle", &Self::soundCauldronRattle);
    type.Field("soundCauldronRattleEnd", &Self::soundCauldronRattleEnd);
    type.Field("soundIngredientFalling", &Self::soundIngredientFalling);
    type.Field("soundsSplash", &Self::soundsSplash);
    type.Field("soundIngredientPlacingToPot", &Self::soundIngredientPlacingToPot);
    type.Field("soundsBubbles", &Self::soundsBubbles);
    type.Field("soundDishAppereance", &Self::soundDishAppereance);
    type.Field("soundCrabEating", &Self::soundCrabEating);
    type.Field("soundThinkingBubbles", &Self::soundThinkingBubbles);
    type.Field("OnNewGameStarted", &Self::OnNewGameStarted);
    type.Field("OnGameFinished", &Self::OnGameFinished);
    type.Field("levelIdAnalytic", &Self::levelIdAnalytic);
    type.Check([](const Self& self, Checker& checker) {
        const int fewest = static_cast<int>(std::nearbyint(self.minMaxNumberOfIngredients.x));
        const int most = static_cast<int>(std::nearbyint(self.minMaxNumberOfIngredients.y));
        if (static_cast<int>(self.numberResources.size()) <= most) checker.Fail("numberResources needs every count");
        if (static_cast<int>(self.soupMaterialsPositionsAndScalesByNumber.size()) < most - fewest + 1) {
            checker.Fail("soupMaterialsPositionsAndScalesByNumber needs a layout for every count");
        }
        if (self.skeletonAnimation) {
            for (const std::string* name :
                 {&self.idleBaseAnim, &self.idleIngredientSelectedAnim, &self.idleIngredientOnChefAnim,
                  &self.idleIngredientOnPotAnim, &self.actionIngredientToPotAnim, &self.actionIngredientToChefAnim,
                  &self.actionEndingAnim}) {
                self.skeletonAnimation->CheckAnimation(checker, *name);
            }
        }
    });
}
ENGINE_REGISTER(MinigameSimmerlyController);

int MinigameSimmerlyController::Fewest() const { return static_cast<int>(std::nearbyint(minMaxNumberOfIngredients.x)); }

int MinigameSimmerlyController::Most() const { return static_cast<int>(std::nearbyint(minMaxNumberOfIngredients.y)); }

std::string MinigameSimmerlyController::LevelName() const {
    return levelIdAnalytic && !levelIdAnalytic->text().empty() ? levelIdAnalytic->text() : kDefaultLevelName;
}

void MinigameSimmerlyController::Start() {
    allowTouch = true;
    StartRoutine(SetUpAsync());
}

Routine MinigameSimmerlyController::SetUpAsync() {
    co_await NextFrame{};
    const auto chefRenderer = dynamic_cast<Renderer*>(skeletonAnimation.Get());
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
    m_startingPotScale = simmerlyPot->LocalScale();
    m_thought.Bind(thinkingBubblesParent, chefNumberSprite);
    for (size_t j = 0; j < ingredients.size(); ++j) {
        Ingredient& ingredient = ingredients[j];
        ingredient.index = static_cast<int>(j);
        if (!ingredient.sprite) {
            if (const auto icon = ingredient.transform->GetComponent<SpriteRenderer>())
                ingredient.sprite = icon->sprite;
        }
        if (!ingredient.dishPatternSprite) ingredient.dishPatternSprite = ingredient.sprite;
        QY::Tween::Launch(
            Tweens::Scale(ingredient.transform, ingredient.transform->LocalScale() * kIconPulse, kIconPulseSeconds)
                .Easing(Ease::InOutSine)
                .PingPong());
    }
    m_ingredientsInSoup.clear();
    for (const Ingredient& ingredient : ingredients) m_ingredientsInSoup.push_back({ingredient.name, 0});
    m_simmerlyPotStartPosition = simmerlyPot->Position();
    if (const auto pot = simmerlyPot->GetComponent<VectorRenderer>()) m_simmerlyPotStartOrderInLayer = pot->order;
    m_simmerlyPotStartSortingLayer = SortingLayer::Default;
    m_receiptNumber = Fewest();
    chefNumberSprite->GetTransform().SetLocalEulerAngles({0, 0, -kNumberRock});
    QY::Tween::Launch(Tweens::RotateLocal(chefNumberSprite, Vec3(0, 0, kNumberRock), kNumberRockSeconds)
                          .Delay(kNumberRockDelay)
                          .PingPong()
                          .Easing(Ease::InOutSine));
    for (const Ingredient& ingredient : ingredients) {
        Pools::Prefill(ingredient.ingredientTemplate, 1);
        if (ingredient.simmerlyResult) ingredient.simmerlyResult->Owner().SetActive(false);
    }
    StartNewGame(false, 0);
    if (bezierFollower && finger) ShowTutorial();
}

void MinigameSimmerlyController::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    Analytics::SendEvent_LevelRoundsPlayed(LevelName(), m_numberOfRounds, std::nearbyint(m_sceneTime * 100) / 100);
}

void MinigameSimmerlyController::ShowTutorial() {
    bezierFollower->ResetFastAnimation();
    finger->Owner().SetActive(true);
}

void MinigameSimmerlyController::RestartGame() {
    Analytics::SendEvent_LevelComplete();
    StartNewGame(true, 0);
}

void MinigameSimmerlyController::StartNewGame(bool animate, float time) {
    ++m_numberOfRounds;
    OnNewGameStarted.Invoke();
    if (time == 0) {
        ResetMinigameInternalWithDishAnimation(animate, {});
    } else {
        StartRoutine(ResetMinigameInternalAfterTime(time, animate));
    }
    m_inEnding = false;
    currentTargetNumberOfIngredients = m_receiptNumber;
    SetChefNumberSprite(currentTargetNumberOfIngredients, kFirstNumberDelay);
    ResetInsideIngredients();
    Analytics::SendEvent_LevelStart(LevelName() + "_x" + std::to_string(currentTargetNumberOfIngredients));
    Analytics::StartActionWithTime("place_item_1");
    m_selectedIngredient = nullptr;
    currentNumberOfIngredients = 0;
    for (auto& count : m_ingredientsInSoup) count.number = 0;
    if (++m_receiptNumber > Most()) m_receiptNumber = Fewest();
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

void MinigameSimmerlyController::PlayChefIngredientToPotActionAnimation() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(0, actionIngredientToPotAnim, false);
    skeletonAnimation->AddAnimation(0, idleBaseAnim, true);
}

void MinigameSimmerlyController::PlayChefIngredientToChefActionAnimation() {
    if (seagullAnimator) {
        if (m_selectedIngredient) seagullAnimator->PlayReaction(m_selectedIngredient->seagullReaction);
        return;
    }
    if (!skeletonAnimation) return;
    constexpr float kBackToIdleAfter = 2;
    skeletonAnimation->SetAnimation(0, actionIngredientToChefAnim, true);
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
    const int n = currentTargetNumberOfIngredients, layout = n - Fewest();
    const auto positions = layout >= 0 && layout < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size())
                               ? soupMaterialsPositionsAndScalesByNumber[layout]
                               : nullptr;
    for (int i = 0; i < soupMaterialsParent->ChildCount(); ++i) {
        Transform& layer = *soupMaterialsParent->Child(i);
        if (positions && i < n && i < positions->ChildCount()) {
            layer.SetPosition(positions->Child(i)->Position());
            layer.SetLocalScale(positions->Child(i)->LocalScale());
        }
        if (const auto offset = layer.GetComponent<SetMaterialOffset>()) offset->SetYOffset(startSoupOffsetYValue);
        layer.Owner().SetActive(false);
    }
    if (!soupLateralNumbersParent) return;
    for (int k = 0; k < soupLateralNumbersParent->ChildCount(); ++k) {
        soupLateralNumbersParent->Child(k)->Owner().SetActive(k == layout);
    }
}

void MinigameSimmerlyController::OnTouchBegan(Vec3 worldPos) {
    const auto touches = QY::TouchManager::Instance();
    if (m_spawnedIngredientGO || m_inEnding) {
        QY::Trace("Debug", "already a selected spawned ingredient");
        if (touches) touches->ForceEndLongTouch();
        return;
    }
    m_ingredientSpawnedTimer = 0;
    const auto hits = Physics::CircleCastAll(Vec2(worldPos), kPickRadius, Vec2(0), 0);
    m_selectedIngredient = nullptr;
    float best = kFarestPick;
    for (const PhysicsHit& hit : hits) {
        if (!hit) continue;
        const Transform& hitTransform = hit.collider->GetTransform();
        const float distance = Length(Vec3(hit.point, 0) - hitTransform.Position());
        if (distance >= best) continue;
        best = distance;
        const auto chosen = std::ranges::find_if(ingredients, [&hitTransform](const Ingredient& ingredient) {
            return ingredient.transform == &hitTransform;
        });
        if (chosen != ingredients.end()) {
            m_selectedIngredient = &*chosen;
            break;
        }
    }
    if (m_selectedIngredient) {
        InstantiateIngredientSpawner(*m_selectedIngredient);
    } else if (touches) {
        touches->ForceEndLongTouch();
    }
}

void MinigameSimmerlyController::InstantiateIngredientSpawner(Ingredient& ingredient) {
    if (m_firstClick) {
        for (const Ingredient& icon : ingredients) {
            Tweens::Kill(*icon.transform);
            icon.transform->SetLocalScale(Vec3(1));
        }
        m_firstClick = false;
    }
    if (finger) finger->Owner().SetActive(false);
    m_tutorialTimer = 0;
    PlayChefIngredientSelectedIdleAnimation();
    QY::SoundManager::PlaySound(ingredient.pickSound);

    Transform& icon = *ingredient.transform;
    m_spawnedIngredientGO = Pools::Take(ingredient.ingredientTemplate, {.position = icon.Position()});
    if (!m_spawnedIngredientGO) return;
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    instance.SetRotation(icon.Rotation());
    const Vec3 templateScale = instance.LocalScale();
    if (const auto sprite = m_spawnedIngredientGO->GetComponent<SpriteRenderer>()) {
        sprite->sortingLayer = SortingLayer::Foreground;
    }
    if (const auto body = m_spawnedIngredientGO->GetComponent<RigidBody>()) body->SetBodyType(BodyType::Kinematic);
    Tweens::Scale(&instance, templateScale * ingredient.scaleMultiplier, kTakeSeconds).Easing(Ease::InOutSine);

    icon.SetLocalScale(Vec3(0));
    Tweens::Scale(&icon, templateScale, kIconBackSeconds).Delay(kIconBackDelay).Easing(Ease::InOutSine);
    Tweens::Scale(simmerlyPot, m_startingPotScale * kPotPulse, kPotPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

void MinigameSimmerlyController::OnTouchUpdated(Vec3 worldPos) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    m_ingredientSpawnedTimer += Time::Delta();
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
    instance.SetPosition(Vec3(worldPos.x, worldPos.y, instance.Position().z));
}

void MinigameSimmerlyController::OnTouchEnded(Vec3 /*worldPos*/, float velocityXScreen, float velocityYScreen) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    Tweens::Kill(*simmerlyPot);
    simmerlyPot->SetLocalScale(m_startingPotScale);
    if (m_ingredientSpawnedTimer < kQuickTapSeconds) {
        MoveIngredientToSimmerlyPot();
    } else {
        const Vec3 at = m_spawnedIngredientGO->GetTransform().Position();
        bool done = false;
        for (const PhysicsHit& hit : Physics::CircleCastAll(Vec2(at), kPickRadius, Vec2(0), 0)) {
            if (!hit) continue;
            const Transform& hitTransform = hit.collider->GetTransform();
            if (&hitTransform == simmerlyPot.Get()) {
                MoveIngredientToSimmerlyPot();
                done = true;
                break;
            }
            if (chef && &hitTransform == chef.Get()) {
                MoveIngredientToChef();
                done = true;
                break;
            }
        }
        if (!done) {
            PlayChefBaseIdleAnimation();
            ReleaseSpawnedObjectWithoutTouchingAnything(velocityXScreen, velocityYScreen);
        }
    }
    m_ingredientSpawnedTimer = 0;
}

void MinigameSimmerlyController::MoveIngredientToSimmerlyPot() {
    const Vec3 middle = middlePointPositions.empty() ? ingredientsFinalPosition->Position()
                                                     : Random::Pick(middlePointPositions)->Position();
    Analytics::SendEvent_ActionCompleteCurrentWithTime();
    ++currentNumberOfIngredients;
    Analytics::StartActionWithTime("place_item_" + std::to_string(currentNumberOfIngredients + 1));
    Ingredient& ingredient = *m_selectedIngredient;
    ++m_ingredientsInSoup[ingredient.index].number;
    QY::SoundManager::PlaySound(soundIngredientPlacingToPot);
    if (seagullAnimator) seagullAnimator->AddTasteValue(ingredient.seagullReaction);
    PlayChefIngredientToPotActionAnimation();

    Transform& instance = m_spawnedIngredientGO->GetTransform();
    const Vec3 end(ingredientsFinalPosition->Position().x, ingredientsFinalPosition->Position().y,
                   instance.Position().z);
    Tweens::NewSequence(this)
        .Append(Tweens::Move(&instance, Vec3(middle.x, middle.y, instance.Position().z), kToMiddleSeconds)
                    .Easing(Ease::InOutQuart))
        .Wait(kAboveThePotPause)
        .Append(Tweens::Move(&instance, end, kIntoPotSeconds).Easing(Ease::InOutSine))
        .Insert(0, Tweens::RotateBy(&instance, Vec3(0, 0, kSpinDegrees), kSpinSeconds))
        .Call(this, [this, &ingredient] { OnPotConsumesIngredient(ingredient); });
}

void MinigameSimmerlyController::OnPotConsumesIngredient(Ingredient& ingredient) {
    QY::SoundManager::PlayRandomSound(soundsBubbles);
    QY::SoundManager::PlayRandomSoundWithDelay(soundsSplash, kSplashDelay, true);
    QY::SoundManager::PlaySound(soundCauldronRattle);
    SetInsideIngredient(ingredient);
    ConsumeInstance(true);
    if (currentNumberOfIngredients >= currentTargetNumberOfIngredients) ComputeSoup();
}

void MinigameSimmerlyController::SetInsideIngredient(const Ingredient& ingredient) {
    const int slot = std::clamp(currentNumberOfIngredients - 1, 0, Most());
    if (slot >= soupMaterialsParent->ChildCount()) return;
    Transform& layer = *soupMaterialsParent->Child(slot);
    if (const auto renderer = layer.GetComponent<Renderer>(); renderer && ingredient.material) {
        renderer->material = ingredient.material;
    }
    if (const auto offset = layer.GetComponent<SetMaterialOffset>()) {
        offset->TweenYOffset(startSoupOffsetYValue, targetSoupOffsetYValue, insideIngredientUpTweenTime, 0);
    }
    layer.Owner().SetActive(true);
}

void MinigameSimmerlyController::ConsumeInstance(bool inPot) {
    if (!m_spawnedIngredientGO) return;
    if (inPot) {
        if (particles_IngredientEntered) particles_IngredientEntered->Play();
        Tweens::ShakeScale(simmerlyPot, kPotShake, kPotShakeSeconds, {.vibrato = kPotShakeVibrato});
    }
    if (const auto sprite = m_spawnedIngredientGO->GetComponent<SpriteRenderer>()) {
        sprite->sortingLayer = SortingLayer::Default;
    }
    StartRoutine(ReleaseSpawnedIngredientAfterTime(m_spawnedIngredientGO, kReleaseAfterPot));
}

void MinigameSimmerlyController::MoveIngredientToChef() {
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    QY::Tween::Launch(
        Tweens::RotateBy(&instance, Vec3(0, 0, kChefSpinDegrees), kChefSpinSeconds).Easing(Ease::InOutSine));
    QY::SoundManager::PlaySoundWithDelay(soundCrabEating, kCrabEatingDelay, true);
    const float third = ingredientToChefAnimTime / 3;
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
    Tweens::Scale(&instance, Vec3(0), 1.8f * third).Delay(third);
    Tweens::Move(&instance, chefEatPosition->Position(), 2 * third)
        .Delay(third)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this] { ConsumeInstance(false); });
}

void MinigameSimmerlyController::ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen,
                                                                             float velocityYScreen) {
    QY::SoundManager::PlaySound(soundIngredientFalling);
    IngredientMoves::Throw(*m_spawnedIngredientGO, velocityXScreen, velocityYScreen);
    const auto falling = m_spawnedIngredientGO;
    m_spawnedIngredientGO = nullptr;
    StartRoutine(ReleaseSpawnedIngredientAfterTime(falling, kReleaseAfterFall));
}

Routine MinigameSimmerlyController::ReleaseSpawnedIngredientAfterTime(Ref<SceneObject> instance, float seconds) {
    co_await Seconds(seconds);
    if (!instance) co_return;
    IngredientMoves::Still(*instance);
    Pools::Release(instance);
    if (m_spawnedIngredientGO == instance) m_spawnedIngredientGO = nullptr;
}

void MinigameSimmerlyController::ComputeSoup() {
    m_inEnding = true;
    const int count = static_cast<int>(m_ingredientsInSoup.size());
    if (count == 0) return;
    const auto most = [this, count](int skip) {
        int found = -1;
        for (int i = count - 1; i >= 0; --i) {
            if (i == skip) continue;
            if (found < 0 || m_ingredientsInSoup[i].number > m_ingredientsInSoup[found].number) found = i;
        }
        return found;
    };
    const int first = most(-1);
    int second = most(first);
    if (second < 0 || m_ingredientsInSoup[second].number <= 0) second = first;
    m_patternIngredients.clear();
    for (int i = count - 1; i >= 0; --i) {
        if (i != first && m_ingredientsInSoup[i].number > 0) m_patternIngredients.push_back(&ingredients[i]);
    }
    if (m_patternIngredients.empty()) m_patternIngredients = {&ingredients[first], &ingredients[first]};
    AssignResultAndPlayEnding(ingredients[first], ingredients[second]);
}

void MinigameSimmerlyController::AssignResultAndPlayEnding(const Ingredient& first, const Ingredient& second) {
    if (first.simmerlyResult) {
        m_currentResult = first.simmerlyResult;
        m_currentResult->Owner().SetActive(false);
        m_currentResult->Init(second.color1, second.color2, m_patternIngredients);
        LaunchEndingAnimation();
        return;
    }
    m_secondIngredient = &second;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        kWorldFolder + first.dishTemplateFromResources, {this, &MinigameSimmerlyController::OnDishTemplateLoaded},
        {this, [this](const std::string&) {
             Log::Error("Minigame result could not be found ({})", Path());
             Analytics::SendEvent_LevelQuit("error_loading_level");
             StartNewGame(false, 0);
         }});
}

void MinigameSimmerlyController::OnDishTemplateLoaded(AssetRef<Template> dish) {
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
    const Ingredient& second = m_secondIngredient ? *m_secondIngredient : ingredients.front();
    result->Init(second.color1, second.color2, m_patternIngredients);
    LaunchEndingAnimation();
}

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
        SetSimmerlyPotOrderInLayer(background->order + 1, background->sortingLayer);
        Tweens::Fade(background, kBackgroundAlpha, kBackgroundFadeSeconds)
            .Delay(kBackgroundFadeDelay)
            .Easing(Ease::InOutSine);
    }
    Tweens::ShakeScale(simmerlyPot, kEndShake, kPotShakeSeconds, {.vibrato = kEndShakeVibrato})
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
    if (seagullAnimator && background) SetChefOrderInLayer(background->order + 2, background->sortingLayer);
    QY::SoundManager::PlaySoundWithDelay(soundDishAppereance, kDishSoundDelay, false, false, true);
    m_currentResult->ShowFinalDishAfterTime(kDishShowDelay);
    StartRoutine(FinishGameAfterTime(kResetButtonDelay));
    StartRoutine(SetPotLayerBackAfterTime(endAnimationTimeToSetPotLayerBack));
}

Routine MinigameSimmerlyController::FinishGameAfterTime(float seconds) {
    co_await Seconds(seconds);
    if (resetButton) resetButton->Owner().SetActive(true);
    OnGameFinished.Invoke();
}

Routine MinigameSimmerlyController::SetPotLayerBackAfterTime(float seconds) {
    co_await Seconds(seconds);
    SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer);
}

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

void MinigameSimmerlyController::DestroyCurrentResult() {
    if (m_currentResult) {
        m_currentResult->Owner().GetTransform().SetPosition(kFar);
        m_currentResult->Owner().SetActive(false);
    }
    m_currentResult = nullptr;
    if (seagullAnimator) SetChefOrderInLayer(0, SortingLayer::Default);
}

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
    if (!m_chefRend) m_chefRend = dynamic_cast<Renderer*>(skeletonAnimation.Get());
    if (!m_chefRend) return;
    m_chefRend->order = order;
    m_chefRend->sortingLayer = layer;
}

void MinigameSimmerlyController::Update() {
    m_sceneTime += Time::Delta();
    if (!finger || finger->Owner().ActiveSelf() || m_spawnedIngredientGO || m_inEnding) return;
    m_tutorialTimer += Time::Delta();
    if (m_tutorialTimer > showTutorialTime && bezierFollower) ShowTutorial();
}

}  // namespace WX
