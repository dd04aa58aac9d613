/*
 * Feeds a dish to a hero and ends the step after a set number of bites. Launching starts the hero
 * load and places the dish; TryStartEating holds back until both are done and gameplay has begun,
 * then hands over to OnHeroReady, where derived steps start their input. They call Bite, the hero
 * answers through onBiteCompleted, and CheckEnd either reopens touch or completes the step.
 * Failing to load a hero or to find the dish also ends in CompleteStepAsync.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_eat_base.h"

#include "engine/math/random.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/touch_manager.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// Counts loads, not addresses: a random draw can repeat, so one bad address may use up several of
// the ten tries.
constexpr int kMostHeroTries = 10;
constexpr float kBiteDelay = 0.2f;
constexpr Vec2 kBitePitch{0.8f, 1.2f};

}  // namespace

void SimmerlyStateEatBase::Describe(Type<SimmerlyStateEatBase>& type) {
    using Self = SimmerlyStateEatBase;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("fullDishResult", &Self::fullDishResult);
    type.Field("eatableDishResult", &Self::eatableDishResult);
    type.Field("dishParentPositioner", &Self::dishParentPositioner);
    type.Field("eatUpdater", &Self::eatUpdater);
    type.Field("ingredientCollider", &Self::ingredientCollider).Required();
    type.Field("heroParent", &Self::heroParent).Required();
    type.Field("heroPoolAddresses", &Self::heroPoolAddresses);
    type.Field("setRendsVisibleOutsideMask", &Self::setRendsVisibleOutsideMask);
    type.Field("shakeEatable", &Self::shakeEatable);
    type.Field("numberOfBites", &Self::numberOfBites);
    type.Field("scaleEffect", &Self::scaleEffect);
    type.Field("fxBiteParticles", &Self::fxBiteParticles);
    type.Field("fxBiteSounds", &Self::fxBiteSounds);
    type.Field("currentCroc", &Self::currentCroc);
}

void SimmerlyStateEatBase::OnStepLaunched() {
    StartTask(LoadHeroAsync());
    m_dishPlaced = PlaceDish();
}

bool SimmerlyStateEatBase::PlaceDish() {
    const auto full = fullDishResult.Transform();
    const auto eatable = eatableDishResult.Transform();
    if (!full || !eatable) {
        Log::Error("no input final result added! ({})", Path());
        // This sets isFinished, so a hero that arrives later can't get past the test in
        // TryStartEating.
        CompleteStepAsync(0);
        return false;
    }
    if (!eatUpdater) eatUpdater = eatable->GetComponentInChildren<SimmerlyEatUpdater>(Inactive::Include);
    // A missing updater is logged but doesn't stop the step; the dish still counts as placed.
    if (!eatUpdater) Log::Error("No eat updater assigned. Please do ({})", Path());
    maskableRenderers = eatable->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (dishParentPositioner) {
        full->SetPosition(dishParentPositioner->Position());
        full->SetParent(dishParentPositioner);
    }
    SetEatRendsVisibleOutsideMask();
    return true;
}

Task<> SimmerlyStateEatBase::LoadHeroAsync() {
    co_await Until([] { return bool(QY::AddressablesManager::Instance()); });
    while (!hero) {
        if (heroPoolAddresses.empty() || tries >= kMostHeroTries) {
            // Nothing more to try: the dish still goes, without anyone to eat it.
            Log::Error("{}: no hero could be loaded", Path());
            CompleteStepAsync(0);
            co_return;
        }
        const std::string address = heroPoolAddresses[Random::Index(heroPoolAddresses.size())].Value();
        AssetRef<Template> loaded;
        bool answered = false;
        // Both callbacks write to locals of this loop pass, so the pass has to wait for an answer
        // before it ends. An error sets only answered, which leaves loaded empty and leads to
        // another draw.
        QY::AddressablesManager::LoadAssetAsync<Template>(
            address, {this, [&loaded, &answered](AssetRef<Template> found) { loaded = found, answered = true; }},
            {this, [&answered](std::string) { answered = true; }});
        co_await Until([&answered] { return answered; });
        ++tries;
        if (!loaded || !loaded->Root().GetComponent<SimmerlyHero>()) {
            if (loaded) Log::Error("Instantiated a hero without proper components! ({})", address);
            continue;
        }
        const Ref<SceneObject> made = Instantiate(loaded, {.parent = heroParent});
        made->GetTransform().SetLocalPosition(Vec3(0));
        hero = made->GetComponent<SimmerlyHero>();
    }
    TryStartEating();
}

// Called when the hero is loaded and when gameplay starts, as either can come last; m_started
// keeps OnHeroReady to a single call.
void SimmerlyStateEatBase::TryStartEating() {
    // The hero may still be loading as the step appears, and the dish must be in its place.
    if (m_started || !m_gameplayStarted || !hero || !m_dishPlaced || isFinished) return;
    m_started = true;
    OnHeroReady();
}

void SimmerlyStateEatBase::SetEatRendsVisibleOutsideMask() {
    if (!setRendsVisibleOutsideMask) return;
    if (!eatableDishResult.Transform()) return Log::Error("Please assign eatable dish result ({})", Path());
    if (maskableRenderers.empty()) {
        maskableRenderers = eatableDishResult.Transform()->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    }
    for (const auto& renderer : maskableRenderers) renderer->maskInteraction = MaskInteraction::VisibleOutsideMask;
}

bool SimmerlyStateEatBase::HeroContains(Vec3 point) const {
    return hero && hero->EatingCollider() && hero->EatingCollider()->Contains(Vec2(point));
}

void SimmerlyStateEatBase::OnTouchBegan(Vec3 worldPos) {
    // The touch is tested against the collider's bounding rectangle rather than its exact shape,
    // so a touch just beside the dish may still count.
    if (!ingredientCollider || !ingredientCollider->WorldBounds().ToRect().Contains(Vec2(worldPos))) return;
    isTouched = true;
    if (hero) hero->PlayOpenMouthAnimation();
}

void SimmerlyStateEatBase::OnTouchEnded(Vec3, float, float) { isTouched = false; }

void SimmerlyStateEatBase::Bite() {
    if (blocked) return;
    isEating = true;
    SetAllowTouch(false);
    // Counted before the hero has eaten, so IsLastBite already includes this bite: with five
    // bites, the fifth call raises currentCroc from 4 to 5 and goes on to the ending effects
    // below.
    ++currentCroc;
    if (fxBiteParticles) {
        fxBiteParticles->GetTransform().SetPosition(hero->EatingParticlesPosition());
        fxBiteParticles->Play();
    }
    if (!fxBiteSounds.empty()) {
        fxBiteSounds[Random::Index(fxBiteSounds.size())].Play()->SetPitch(Random::Range(kBitePitch));
    }
    // Removing first keeps a single subscription, so one finished bite can't run the handler twice
    // if an earlier one is still registered.
    hero->onBiteCompleted.Remove(this, &SimmerlyStateEatBase::Hero_OnBiteCompleted);
    hero->onBiteCompleted.Add(this, &SimmerlyStateEatBase::Hero_OnBiteCompleted);
    hero->EatWithDelay(kBiteDelay);
    if (!IsLastBite()) return;
    // The last bite takes the dish: nothing can be picked up again while the hero finishes.
    blocked = true;
    fxEndingSound.Play();
    if (fxEndingParticles) fxEndingParticles->Play();
}

void SimmerlyStateEatBase::Hero_OnBiteCompleted() {
    hero->onBiteCompleted.Remove(this, &SimmerlyStateEatBase::Hero_OnBiteCompleted);
    // Cleared before CheckEnd, which may reopen touch: a touch handler that tests isEating must by
    // then see the bite as over.
    isEating = false;
    CheckEnd();
}

void SimmerlyStateEatBase::CheckEnd() {
    if (!IsLastBite()) {
        SetAllowTouch(true);
        hero->PlayHappyAnimation();
        return;
    }
    hero->PlayEndingAnimation();
    CompleteStepAsync(timeBeforeFinish);
    SetAllowTouch(false);
    Listen(false);
}

void SimmerlyStateEatBase::CompleteStepAsync(float timeBeforeNextStep) {
    // The first caller wins, along with its delay: if both the dish and the hero fail, the
    // completion report is still started only once.
    if (isFinished) return;
    isFinished = true;
    Log::Info("Complete step: {}", Name());
    if (fxEndingParticles) fxEndingParticles->Play();
    SetModeVoid();
    OnStepGameplayCompleted();
    if (activatorController) activatorController->PlayDisappearAnimations();
    StartTask(ReportCompletedAfter(timeBeforeNextStep));
}

}  // namespace SIMMERLY
