#include "worlds/marisel/minigames/kitchen/minigame_experiments_controller.h"

#include <cmath>

#include "components/curves/curve_followers.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/pool/pools.h"
#include "engine/render/camera.h"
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
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/minigames/kitchen/experiments_minigame_ingredient_data.h"
#include "worlds/marisel/minigames/kitchen/ingredient_moves.h"
#include "worlds/marisel/minigames/kitchen/minigame_experiments_result.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_analytics.h"
#include "worlds/marisel/minigames/looks/set_material_offset.h"

using namespace Engine;

namespace WX {
namespace {

using Analytics = QY::EngineAnalyticsManager;
using Placed = MinigameSimmerlyAnalytics::IngredientPlaced;

constexpr char kDefaultLevelName[] = "simmerly";
constexpr float kIconPulse = 1.15f, kIconPulseSeconds = 0.5f;
constexpr float kNumberRock = 15, kNumberRockSeconds = 3, kNumberRockDelay = 0.1f;  // degrees either way
constexpr float kFirstNumberDelay = 1.66f, kHideNumberDelay = 0.5f;
constexpr float kPickRadius = 1, kFarestPick = 100;
constexpr float kTakeSeconds = 0.5f, kIconBackSeconds = 1, kIconBackDelay = 0.7f;
constexpr float kPotPulse = 1.15f, kPotPulseSeconds = 0.5f;
constexpr float kQuickTapSeconds = 0.25f;
constexpr float kToMiddleSeconds = 0.4f, kAboveThePotPause = 0.25f, kIntoPotSeconds = 0.4f;
constexpr float kSpinDegrees = 600, kSpinSeconds = 1.1f, kSplashDelay = 0.33f;
constexpr float kPotShakeSeconds = 0.15f, kPotShake = 0.7f;
constexpr int kPotShakeVibrato = 5;
constexpr float kReleaseAfterPot = 0.2f, kReleaseAfterFall = 3, kReleaseAfterBounce = 1;
constexpr float kCharacterSpinDegrees = -720, kCharacterSpinSeconds = 1.5f, kCrabEatingDelay = 0.75f;
constexpr float kBounceScale = 0.5f, kBounceSeconds = 1, kBounceHeight = 3;
constexpr int kFlaskEndingOrder = 75;
constexpr float kBackgroundAlpha = 0.66f, kBackgroundFadeSeconds = 1, kBackgroundFadeDelay = 1.25f;
constexpr float kFlaskShakeSeconds = 0.5f, kFlaskShake = 0.5f, kFlaskStepSeconds = 0.5f, kFlaskDrunkScale = 0.2f;
constexpr float kResetButtonDelay = 1;
constexpr float kShadeGoneSeconds = 0.5f, kWalkSeconds = 0.5f, kSwapAt = 1.5f;
constexpr Vec3 kFar{1000, 0, 0};

}  // namespace

void ExperimentsItem::Describe(Type<ExperimentsItem>& type) {
    type.Field("transform", &ExperimentsItem::transform).Required();
    type.Field("data", &ExperimentsItem::data).Required();
    type.Field("result", &ExperimentsItem::result);
}

void IngredientsCountAndName::Describe(Type<IngredientsCountAndName>& type) {
    type.Field("name", &IngredientsCountAndName::name);
    type.Field("number", &IngredientsCountAndName::number);
}

void MinigameExperimentsController::Describe(Type<MinigameExperimentsController>& type) {
    using Self = MinigameExperimentsController;
    type.Field("experimentContainer", &Self::experimentContainer).Required();
    type.Field("experimentContainerRenderer", &Self::experimentContainerRenderer);
    type.Field("experimentContainerEndTransform", &Self::experimentContainerEndTransform).Required();
    type.Field("ingredientsFinalPosition", &Self::ingredientsFinalPosition).Required();
    type.Field("middlePointPositions", &Self::middlePointPositions);
    type.Field("chef", &Self::chef).Required();
    type.Field("chefOutPosition", &Self::chefOutPosition).Required();
    type.Field("ingredientToChefPosition", &Self::ingredientToChefPosition).Required();
    type.Field("ingredientOutPosition", &Self::ingredientOutPosition).Required();
    type.Field("thinkingBubblesParent", &Self::thinkingBubblesParent).Required();
    type.Field("chefNumberSprite", &Self::chefNumberSprite).Required();
    type.Field("numberResources", &Self::numberResources);
    type.Field("particles_IngredientEntered", &Self::particles_IngredientEntered);
    type.Field("particlesFinalSmy", &Self::particlesFinalSmy);
    type.Field("particlesCharacterTransformation", &Self::particlesCharacterTransformation);
    type.Field("resetButton", &Self::resetButton);
    type.Field("finger", &Self::finger);
    type.Field("bezierFollower", &Self::bezierFollower);
    type.Field("soupMaterialsPositionsAndScalesByNumber", &Self::soupMaterialsPositionsAndScalesByNumber).Required();
    type.Field("soupLateralNumbersParent", &Self::soupLateralNumbersParent);
    type.Field("startSoupOffsetYValue", &Self::startSoupOffsetYValue);
    type.Field("targetSoupOffsetYValue", &Self::targetSoupOffsetYValue);
    type.Field("insideIngredientUpTweenTime", &Self::insideIngredientUpTweenTime);
    type.Field("minMaxNumberOfIngredients", &Self::minMaxNumberOfIngredients);
    type.Field("currentNumberOfIngredients", &Self::currentNumberOfIngredients);
    type.Field("currentTargetNumberOfIngredients", &Self::currentTargetNumberOfIngredients);
    type.Field("showTutorialTime", &Self::showTutorialTime);
    type.Field("drinkToTransformationDelay", &Self::drinkToTransformationDelay);
    type.Field("ingredientDatas", &Self::ingredientDatas).Required();
    type.Field("soundCauldronRattle", &Self::soundCauldronRattle);
    type.Field("soundCauldronRattleEnd", &Self::soundCauldronRattleEnd);
    type.Field("soundIngredientFalling", &Self::soundIngredientFalling);
    type.Field("soundsSplash", &Self::soundsSplash);
    type.Field("soundIngredientPlacingToPot", &Self::soundIngredientPlacingToPot);
    type.Field("soundsBubbles", &Self::soundsBubbles);
    type.Field("soundCrabEating", &Self::soundCrabEating);
    type.Field("soundThinkingBubbles", &Self::soundThinkingBubbles);
    type.Field("soundResultAppearing", &Self::soundResultAppearing);
    type.Field("lastIngredientOnPotSound", &Self::lastIngredientOnPotSound);
    type.Field("extraSoundsOnFinished", &Self::extraSoundsOnFinished);
    type.Field("extraSoundOnFinishedDelays", &Self::extraSoundOnFinishedDelays);
    type.Field("OnNewGameStarted", &Self::OnNewGameStarted);
    type.Field("OnAddIngredient", &Self::OnAddIngredient);
    type.Field("OnChefTouched", &Self::OnChefTouched);
    type.Field("OnIngredientToCharacter", &Self::OnIngredientToCharacter);
    type.Field("OnIngredientsFinished", &Self::OnIngredientsFinished);
    type.Field("OnSkinChanged", &Self::OnSkinChanged);
    type.Field("OnTransformationStarted", &Self::OnTransformationStarted);
    type.Field("OnGameFinished", &Self::OnGameFinished);
    type.Field("OnResultDestroyed", &Self::OnResultDestroyed);
    type.Field("levelIdAnalytic", &Self::levelIdAnalytic);
    type.Check([](const Self& self, Checker& checker) {
        if (self.extraSoundOnFinishedDelays.size() != self.extraSoundsOnFinished.size()) {
            checker.Fail("extraSoundOnFinishedDelays needs a delay for every extra sound");
        }
    });
}
ENGINE_REGISTER(MinigameExperimentsController);

int MinigameExperimentsController::Fewest() const {
    return static_cast<int>(std::nearbyint(minMaxNumberOfIngredients.x));
}

int MinigameExperimentsController::Most() const {
    return static_cast<int>(std::nearbyint(minMaxNumberOfIngredients.y));
}

std::string MinigameExperimentsController::LevelName() const {
    return levelIdAnalytic && !levelIdAnalytic->text().empty() ? levelIdAnalytic->text() : kDefaultLevelName;
}

std::string MinigameExperimentsController::NameOf(const ExperimentsItem& item) const {
    return item.data ? item.data->Name() : std::string();
}

void MinigameExperimentsController::Start() {
    allowTouch = true;
    StartRoutine(SetUpAsync());
}

Routine MinigameExperimentsController::SetUpAsync() {
    co_await NextFrame{};
    QY::TouchManager::AddTouchListener(this);
    m_chefStartPosition = chef->Position();
    if (resetButton) {
        resetButton->interactable = true;
        resetButton->onClick.Add(this, &MinigameExperimentsController::RestartGame);
        resetButton->Owner().SetActive(false);
    }
    m_startingPotScale = experimentContainer->LocalScale();
    m_thought.Bind(thinkingBubblesParent, chefNumberSprite);
    m_ingredientsInSoup.clear();
    for (size_t j = 0; j < ingredientDatas.size(); ++j) {
        ExperimentsItem& item = ingredientDatas[j];
        if (item.data) {
            item.data->index = static_cast<int>(j);
            if (!item.data->sprite) {
                if (const auto icon = item.transform->GetComponent<SpriteRenderer>()) item.data->sprite = icon->sprite;
            }
        }
        QY::Tween::Launch(Tweens::Scale(item.transform, item.transform->LocalScale() * kIconPulse, kIconPulseSeconds)
                              .Easing(Ease::InOutSine)
                              .PingPong());
        m_ingredientsInSoup.push_back({NameOf(item), 0});
    }
    m_simmerlyPotStartPosition = experimentContainer->Position();
    if (experimentContainerRenderer) m_simmerlyPotStartOrderInLayer = experimentContainerRenderer->order;
    m_receiptNumber = Fewest();
    chefNumberSprite->GetTransform().SetLocalEulerAngles({0, 0, -kNumberRock});
    QY::Tween::Launch(Tweens::RotateLocal(chefNumberSprite, Vec3(0, 0, kNumberRock), kNumberRockSeconds)
                          .Delay(kNumberRockDelay)
                          .PingPong()
                          .Easing(Ease::InOutSine));
    for (const ExperimentsItem& item : ingredientDatas) {
        if (item.data && item.data->ingredientTemplate) Pools::Prefill(item.data->ingredientTemplate, 1);
        if (item.result) item.result->Owner().SetActive(false);
    }
    StartNewGame(false, 0);
}

void MinigameExperimentsController::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    Analytics::SendEvent_LevelRoundsPlayed(LevelName(), m_numberOfRounds, std::nearbyint(m_sceneTime * 100) / 100);
}

void MinigameExperimentsController::RestartGame() {
    Analytics::SendEvent_LevelComplete();
    StartNewGame(true, 0);
}

void MinigameExperimentsController::StartNewGame(bool animate, float time) {
    ++m_numberOfRounds;
    OnNewGameStarted.Invoke();
    ResetInsideIngredients();
    if (time == 0) {
        ResetMinigameInternalWithDishAnimation(animate, {});
    } else {
        StartRoutine(ResetMinigameInternalAfterTime(time, animate));
    }
    m_inEnding = false;
    currentTargetNumberOfIngredients = m_receiptNumber;
    m_thought.Show(*this, numberResources, currentTargetNumberOfIngredients, kFirstNumberDelay, soundThinkingBubbles);
    Analytics::SendEvent_LevelStart(LevelName() + "_x" + std::to_string(currentTargetNumberOfIngredients));
    Analytics::StartActionWithTime("place_item_1");
    m_selectedIngredient = nullptr;
    currentNumberOfIngredients = 0;
    for (auto& count : m_ingredientsInSoup) count.number = 0;
    if (++m_receiptNumber > Most()) m_receiptNumber = Fewest();
    if (resetButton) resetButton->Owner().SetActive(false);
}

Routine MinigameExperimentsController::ResetMinigameInternalAfterTime(float time, bool animate) {
    co_await Seconds(time);
    ResetMinigameInternalWithDishAnimation(animate, {});
}

void MinigameExperimentsController::ResetInsideIngredients() {
    const int layout = currentTargetNumberOfIngredients - Fewest();
    for (int i = 0; i < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size()); ++i) {
        soupMaterialsPositionsAndScalesByNumber[i]->Owner().SetActive(i == layout);
    }
    if (layout >= 0 && layout < static_cast<int>(soupMaterialsPositionsAndScalesByNumber.size())) {
        soupMaterialsParent = soupMaterialsPositionsAndScalesByNumber[layout];
    }
    for (int i = 0; soupMaterialsParent && i < soupMaterialsParent->ChildCount(); ++i) {
        Transform& layer = *soupMaterialsParent->Child(i);
        if (const auto offset = layer.GetComponent<SetMaterialOffset>()) offset->SetYOffset(startSoupOffsetYValue);
        layer.Owner().SetActive(false);
    }
    for (int k = 0; soupLateralNumbersParent && k < soupLateralNumbersParent->ChildCount(); ++k) {
        soupLateralNumbersParent->Child(k)->Owner().SetActive(k == layout);
    }
}

void MinigameExperimentsController::OnTouchBegan(Vec3 worldPos) {
    const auto touches = QY::TouchManager::Instance();
    // While the creature walks out the flask is emptied once more; a pick then would pour into nothing.
    if (m_spawnedIngredientGO || m_inEnding || m_resetting) {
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
        const auto chosen = std::ranges::find_if(
            ingredientDatas, [&hitTransform](const ExperimentsItem& item) { return item.transform == &hitTransform; });
        if (chosen != ingredientDatas.end()) {
            m_selectedIngredient = &*chosen;
            break;
        }
    }
    if (m_selectedIngredient) return InstantiateIngredientSpawner(*m_selectedIngredient);
    const bool onCharacter = std::ranges::any_of(
        hits, [this](const PhysicsHit& hit) { return hit && &hit.collider->GetTransform() == chef.Get(); });
    if (onCharacter) {
        OnChefTouched.Invoke();
    } else if (touches) {
        touches->ForceEndLongTouch();
    }
}

void MinigameExperimentsController::InstantiateIngredientSpawner(ExperimentsItem& item) {
    if (m_firstClick) {
        for (const ExperimentsItem& icon : ingredientDatas) {
            Tweens::Kill(*icon.transform);
            icon.transform->SetLocalScale(Vec3(1));
        }
        m_firstClick = false;
    }
    if (finger) finger->Owner().SetActive(false);
    m_tutorialTimer = 0;
    if (!item.data) return;
    QY::SoundManager::PlaySound(item.data->pickSound);
    Transform& icon = *item.transform;
    m_spawnedIngredientGO = Pools::Take(item.data->ingredientTemplate, {.position = icon.Position()});
    if (!m_spawnedIngredientGO) return;
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    instance.SetRotation(icon.Rotation());
    const Vec3 templateScale = instance.LocalScale();
    if (const auto sprite = m_spawnedIngredientGO->GetComponent<SpriteRenderer>()) {
        sprite->sortingLayer = SortingLayer::Foreground;
    }
    if (const auto body = m_spawnedIngredientGO->GetComponent<RigidBody>()) body->SetBodyType(BodyType::Kinematic);
    Tweens::Scale(&instance, templateScale * item.data->scaleMultiplier, kTakeSeconds).Easing(Ease::InOutSine);
    icon.SetLocalScale(Vec3(0));
    Tweens::Scale(&icon, templateScale, kIconBackSeconds).Delay(kIconBackDelay).Easing(Ease::InOutSine);
    Tweens::Scale(experimentContainer, m_startingPotScale * kPotPulse, kPotPulseSeconds)
        .Easing(Ease::InOutSine)
        .PingPong();
}

void MinigameExperimentsController::OnTouchUpdated(Vec3 worldPos) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    m_ingredientSpawnedTimer += Time::Delta();
    Transform& instance = m_spawnedIngredientGO->GetTransform();
    instance.SetPosition(Vec3(worldPos.x, worldPos.y, instance.Position().z));
}

void MinigameExperimentsController::OnTouchEnded(Vec3 /*worldPos*/, float velocityXScreen, float velocityYScreen) {
    if (!m_spawnedIngredientGO || !m_selectedIngredient) return;
    Tweens::Kill(*experimentContainer);
    experimentContainer->SetLocalScale(m_startingPotScale);
    const std::string name = NameOf(*m_selectedIngredient);
    if (m_ingredientSpawnedTimer < kQuickTapSeconds) {
        MinigameSimmerlyAnalytics::SendEvent_IngredientSelected(name, false, Placed::on_pot);
        MoveIngredientToSimmerlyPot();
    } else {
        const Vec3 at = m_spawnedIngredientGO->GetTransform().Position();
        Placed placed = Placed::outside;
        for (const PhysicsHit& hit : Physics::CircleCastAll(Vec2(at), kPickRadius, Vec2(0), 0)) {
            if (!hit) continue;
            const Transform& hitTransform = hit.collider->GetTransform();
            if (&hitTransform == experimentContainer.Get()) placed = Placed::on_pot;
            if (&hitTransform == chef.Get()) placed = Placed::on_chef;
            if (placed != Placed::outside) break;
        }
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

void MinigameExperimentsController::MoveIngredientToSimmerlyPot() {
    const Vec3 middle = middlePointPositions.empty() ? ingredientsFinalPosition->Position()
                                                     : Random::Pick(middlePointPositions)->Position();
    Analytics::SendEvent_ActionCompleteCurrentWithTime();
    ++currentNumberOfIngredients;
    Analytics::StartActionWithTime("place_item_" + std::to_string(currentNumberOfIngredients + 1));
    ExperimentsItem& item = *m_selectedIngredient;
    const int counted = item.data ? item.data->index : 0;
    if (counted >= 0 && counted < static_cast<int>(m_ingredientsInSoup.size())) ++m_ingredientsInSoup[counted].number;
    QY::SoundManager::PlaySound(soundIngredientPlacingToPot);
    QY::Trace("Debug", "Add character reaction here");
    OnAddIngredient.Invoke();

    Transform& instance = m_spawnedIngredientGO->GetTransform();
    const Vec3 end(ingredientsFinalPosition->Position().x, ingredientsFinalPosition->Position().y,
                   instance.Position().z);
    Tweens::NewSequence(this)
        .Append(Tweens::Move(&instance, Vec3(middle.x, middle.y, instance.Position().z), kToMiddleSeconds)
                    .Easing(Ease::InOutQuart))
        .Wait(kAboveThePotPause)
        .Append(Tweens::Move(&instance, end, kIntoPotSeconds).Easing(Ease::InOutSine))
        .Insert(0, Tweens::RotateBy(&instance, Vec3(0, 0, kSpinDegrees), kSpinSeconds))
        .Call(this, [this, &item] {
            QY::SoundManager::PlayRandomSound(soundsBubbles);
            QY::SoundManager::PlayRandomSoundWithDelay(soundsSplash, kSplashDelay, true);
            QY::SoundManager::PlaySound(soundCauldronRattle);
            SetInsideIngredient(item);
            if (particles_IngredientEntered) particles_IngredientEntered->Play();
            Tweens::ShakeScale(experimentContainer, kPotShake, kPotShakeSeconds, {.vibrato = kPotShakeVibrato});
            if (m_spawnedIngredientGO) {
                if (const auto sprite = m_spawnedIngredientGO->GetComponent<SpriteRenderer>()) {
                    sprite->sortingLayer = SortingLayer::Default;
                }
                StartRoutine(ReleaseSpawnedIngredientAfterTime(m_spawnedIngredientGO, kReleaseAfterPot));
            }
            if (currentNumberOfIngredients >= currentTargetNumberOfIngredients) ComputeSoup();
        });
}

void MinigameExperimentsController::SetInsideIngredient(const ExperimentsItem& item) {
    if (!soupMaterialsParent) return;
    const int slot = std::clamp(currentNumberOfIngredients - 1, 0, Most());
    if (slot >= soupMaterialsParent->ChildCount()) return;
    Transform& layer = *soupMaterialsParent->Child(slot);
    if (const auto renderer = layer.GetComponent<Renderer>(); renderer && item.data && item.data->material) {
        renderer->material = item.data->material;
    }
    if (const auto offset = layer.GetComponent<SetMaterialOffset>()) {
        offset->TweenYOffset(startSoupOffsetYValue, targetSoupOffsetYValue, insideIngredientUpTweenTime, 0);
    }
    layer.Owner().SetActive(true);
}

void MinigameExperimentsController::MoveIngredientToChef() {
    const Ref<SceneObject> instance = m_spawnedIngredientGO;
    Transform& moving = instance->GetTransform();
    Tweens::RotateBy(&moving, Vec3(0, 0, kCharacterSpinDegrees), kCharacterSpinSeconds).Easing(Ease::InOutSine);
    QY::SoundManager::PlaySoundWithDelay(soundCrabEating, kCrabEatingDelay, true);
    OnIngredientToCharacter.Invoke();
    Tweens::Scale(&moving, Vec3(kBounceScale), kBounceSeconds);
    Tweens::Jump(&moving, ingredientToChefPosition->Position(), kBounceHeight, 1, kBounceSeconds)
        .Easing(Ease::InSine)
        .OnComplete(this, [this, instance] { IngredientBounceOut(instance); });
}

void MinigameExperimentsController::IngredientBounceOut(Ref<SceneObject> instance) {
    if (!instance) return;
    Transform& bounced = instance->GetTransform();
    Tweens::Scale(&bounced, Vec3(0), kBounceSeconds).Easing(Ease::InSine);
    Tweens::RotateBy(&bounced, Vec3(0, 0, 360), kBounceSeconds);
    Tweens::Jump(&bounced, ingredientOutPosition->Position(), kBounceHeight, 1, kBounceSeconds).Easing(Ease::OutSine);
    StartRoutine(ReleaseSpawnedIngredientAfterTime(instance, kReleaseAfterBounce));
}

void MinigameExperimentsController::ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen,
                                                                                float velocityYScreen) {
    QY::SoundManager::PlaySound(soundIngredientFalling);
    IngredientMoves::Throw(*m_spawnedIngredientGO, velocityXScreen, velocityYScreen);
    const auto falling = m_spawnedIngredientGO;
    m_spawnedIngredientGO = nullptr;
    StartRoutine(ReleaseSpawnedIngredientAfterTime(falling, kReleaseAfterFall));
}

Routine MinigameExperimentsController::ReleaseSpawnedIngredientAfterTime(Ref<SceneObject> instance, float seconds) {
    co_await Seconds(seconds);
    if (!instance) co_return;
    IngredientMoves::Still(*instance);
    Pools::Release(instance);
    if (m_spawnedIngredientGO == instance) m_spawnedIngredientGO = nullptr;
}

void MinigameExperimentsController::ComputeSoup() {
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
    m_patternIngredients.clear();
    for (int i = count - 1; i >= 0; --i) {
        if (i != first && m_ingredientsInSoup[i].number > 0) m_patternIngredients.push_back(&ingredientDatas[i]);
    }
    if (m_patternIngredients.empty()) m_patternIngredients = {&ingredientDatas[first], &ingredientDatas[first]};

    const ExperimentsItem& main = ingredientDatas[first];
    if (!main.result) {
        Log::Error("Experiment result is null which is bad ({})", Path());
        return;
    }
    m_currentResult = main.result;
    m_currentResult->Owner().SetActive(false);
    m_currentResult->Init(m_patternIngredients);
    LaunchEndingAnimation();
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
    experimentContainer->Owner().SetActive(false);
    OnTransformationStarted.Invoke();
    co_await Seconds(drinkToTransformationDelay);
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
    m_resetting = true;
    Transform& flask = *experimentContainer;
    flask.Owner().SetActive(true);
    flask.SetPosition(m_simmerlyPotStartPosition);
    flask.SetLocalScale(Vec3(0));
    Tweens::NewSequence(this).Wait(0).Call(
        this, [this] { SetSimmerlyPotOrderInLayer(m_simmerlyPotStartOrderInLayer, m_simmerlyPotStartSortingLayer); });
    const Ref<MinigameExperimentsResult> creature = m_currentResult;
    Transform& walker = *creature->tweenParent;
    auto sequence = Tweens::NewSequence(this);
    if (creature->background) sequence = sequence.Append(Tweens::Fade(creature->background, 0, kShadeGoneSeconds));
    sequence.Append(Tweens::Rotate(&flask, Vec3(0), kWalkSeconds))
        .Join(Tweens::Scale(&flask, m_startingPotScale, kWalkSeconds))
        .Join(Tweens::Move(&walker, chefOutPosition->Position(), kWalkSeconds))
        .Join(Tweens::Scale(&walker, Vec3(1), kWalkSeconds))
        .Join(Tweens::Rotate(&walker, Vec3(0), kWalkSeconds))
        .CallAt(kSwapAt, this,
                [this, creature] {
                    if (creature) creature->tweenParent->Owner().SetActive(false);
                    chef->SetPosition(chefOutPosition->Position());
                    chef->Owner().SetActive(true);
                })
        .Append(Tweens::Move(chef, m_chefStartPosition, kWalkSeconds).Easing(Ease::InOutSine))
        .Call(this, [this, onFinished = std::move(onFinished)] {
            DestroyCurrentResult();
            if (onFinished) onFinished();
            ResetInsideIngredients();
            m_resetting = false;
        });
}

void MinigameExperimentsController::DestroyCurrentResult() {
    if (m_currentResult) {
        Tweens::Kill(m_currentResult->Owner());
        Tweens::Kill(*m_currentResult->tweenParent);
        m_currentResult->GetTransform().SetPosition(kFar);
        m_currentResult->Owner().SetActive(false);
        OnResultDestroyed.Invoke();
    }
    m_currentResult = nullptr;
}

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

void MinigameExperimentsController::ShowTutorial() {
    bezierFollower->ResetFastAnimation();
    finger->Owner().SetActive(true);
}

void MinigameExperimentsController::Update() {
    m_sceneTime += Time::Delta();
    if (!finger || finger->Owner().ActiveSelf() || m_spawnedIngredientGO || m_inEnding) return;
    m_tutorialTimer += Time::Delta();
    if (m_tutorialTimer > showTutorialTime && bezierFollower) ShowTutorial();
}

}  // namespace WX
