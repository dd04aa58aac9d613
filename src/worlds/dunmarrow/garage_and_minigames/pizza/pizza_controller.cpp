/*
 * Drives one pizza after another through a state machine in Update: the base grows, the sauce
 * fades in, toppings are placed, the pizza is eaten and the table is cleared. Most steps advance
 * by themselves from timers in m_progress, but StartEatingPizza is called from outside, by the end
 * button among others. PizzaBitesMasker does the eating and reports back through pizzaEaten. After
 * the closing zoom, StartNextPizza resets everything and the cycle begins again.
 */
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "engine/core/time.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_bites_masker.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_ingredient_spawned.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_ingredients_selector.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/spicer.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/scale_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::GaManagerDunmarrow;

constexpr int kToppingsForSpices = 2;
constexpr int kToppingsForButton = 4;
constexpr float kButtonLeaveSeconds = 0.75f;
constexpr float kZoomUnits = 3;
// Percent of the view, like startingPizzaScale, which it replaces from the second pizza on.
constexpr float kLaterStartingPercent = 0.1f;

// This only logs; set-up carries on with the part still empty.
void Demand(bool found, std::string_view request) {
    if (!found) Log::Error("Please {} to pizzaController component", request);
}

}  // namespace

void PizzaController::Describe(Type<PizzaController>& type) {
    using Self = PizzaController;
    type.Field("pizzaTransform", &Self::pizzaTransform);
    type.Field("sauceTransform", &Self::sauceTransform);
    type.Field("plancheTransform", &Self::plancheTransform).Required();
    type.Field("endMinigameButton", &Self::endMinigameButton);
    type.Field("ingredientsSelector", &Self::ingredientsSelector);
    type.Field("ingredientsSpawnedParent", &Self::ingredientsSpawnedParent).Required();
    type.Field("ingredientSpawners", &Self::ingredientSpawners);
    type.Field("camEndPos", &Self::camEndPos).Required();
    type.Field("bitePizza", &Self::bitePizza);
    type.Field("baseMakingSound", &Self::baseMakingSound);
    type.Field("tomatoSauceSound", &Self::tomatoSauceSound);
    type.Field("poppingIngredientsSound", &Self::poppingIngredientsSound);
    type.Field("poppingSpicesSound", &Self::poppingSpicesSound);
    type.Field("onFinishedSound", &Self::onFinishedSound);
    type.Field("ingredientPlacedOnPizzaSounds", &Self::ingredientPlacedOnPizzaSounds);
    type.Field("ingredientPlacedOutsidePizzaSounds", &Self::ingredientPlacedOutsidePizzaSounds);
    type.Field("pizzaBiteSounds", &Self::pizzaBiteSounds);
    type.Field("startingPizzaScale", &Self::startingPizzaScale);
    type.Field("pizzaScaleVelocity", &Self::pizzaScaleVelocity);
    type.Field("pizzaScaleCurve", &Self::pizzaScaleCurve);
    type.Field("sauceAppearenceSpeed", &Self::sauceAppearenceSpeed);
    type.Field("waitingTimeBeforeSauceAppareance", &Self::waitingTimeBeforeSauceAppareance);
    type.Field("waitingTimeAfterSauceDone", &Self::waitingTimeAfterSauceDone);
    type.Field("cameraZoomDuration", &Self::cameraZoomDuration);
    type.Field("cameraZoomDelay", &Self::cameraZoomDelay);
    type.Field("timeToWaitBeforeExitingScene", &Self::timeToWaitBeforeExitingScene);
    type.Field("pizzaState", &Self::pizzaState);
    type.Field("sortingOrder", &Self::sortingOrder);
}
ENGINE_REGISTER(PizzaController);

// Runs on Wake, so the collider and scaler are known before Start uses them. The selector has to
// be found before the spawners, because its boxes are preferred to a search of the whole scene.
void PizzaController::FindParts() {
    if (!pizzaTransform) pizzaTransform = FindChild("PizzaSprite");
    Demand(bool(pizzaTransform), "assign the pizza transform");
    if (pizzaTransform) {
        pizzaCollider = pizzaTransform->GetComponent<CircleCollider>();
        pizzaScaler = pizzaTransform->GetComponent<ScaleObjectInScreenSpace>();
        if (!sauceTransform) sauceTransform = pizzaTransform->FindChild("Sauce");
    }
    Demand(bool(sauceTransform), "assign the sauce transform");

    if (!ingredientsSelector) ingredientsSelector = FindComponent<PizzaIngredientsSelector>();
    Demand(bool(ingredientsSelector), "place an ingredients selector to scene and assign it");
    if (ingredientSpawners.empty()) {
        ingredientSpawners =
            ingredientsSelector ? ingredientsSelector->Boxes() : FindComponents<InteractableObjectSpawner>();
    }
    Demand(!ingredientSpawners.empty(), "assign ingredientSpawners");

    if (!bitePizza) bitePizza = FindComponent<PizzaBitesMasker>();
    Demand(bool(bitePizza), "place a pizza biter to scene and assign it");
}

void PizzaController::Start() {
    GaManagerDunmarrow::StartMinigameLevel("minigame_pizza", true);
    // The full size is the one laid out in the scene, so it must be read before the reset below
    // shrinks the pizza.
    finalPizzaScale = pizzaScaler->GetYProportion();
    SetPizzaToInitialState();
}

// With no selector the limit is 0, and AllowsTaking is then false from the start.
int PizzaController::MaxNumberOfIngredients() const {
    return ingredientsSelector ? ingredientsSelector->numberMaxOfIngredients : 0;
}

// Each object taken is drawn above the earlier ones. The same number serves as the count for
// AllowsTaking: with a limit of 10 the first gets order 3 and the tenth 12, and 12 - 2 is no
// longer below 10.
void PizzaController::OnObjectTaken(SceneObject& topping) {
    ++sortingOrder;
    if (const auto picture = topping.GetComponentInChildren<SpriteRenderer>()) picture->order = sortingOrder;
}

// Needs pizzaScaler and sauceTransform. The spawners stay shut until BringToppings opens them.
void PizzaController::SetPizzaToInitialState() {
    pizzaState = PizzaState::DoingBase;
    m_progress = {};
    sortingOrder = kFirstSortingOrder;
    sauceTransform->SetActive(false);
    SetPizzaSize(startingPizzaScale);
    AllowSpawners(false);
}

void PizzaController::SetPizzaSize(float percent) {
    pizzaScaler->SetXProportion(percent);
    pizzaScaler->SetYProportion(percent);
}

// While enabled, these components tie the pizza to the view, so they are off during the topping
// and eating phases and on again for the next base.
void PizzaController::FitPizzaToScreen(bool fit) {
    pizzaScaler->SetEnabled(fit);
    if (const auto placer = pizzaTransform->GetComponent<PlaceObjectInScreenSpace>()) placer->SetEnabled(fit);
}

void PizzaController::AllowSpawners(bool allow) {
    for (const auto& box : ingredientSpawners) box->allowSpawner = allow;
}

void PizzaController::Update() {
    switch (pizzaState) {
        case PizzaState::DoingBase:
            return GrowBase();
        case PizzaState::AddingSauce:
            return AddingSauce();
        case PizzaState::AddingIngredients:
            return WatchToppings();
        case PizzaState::EatingPizza:
            // The masker keeps its flag up until it is reset, so polling can't miss it.
            if (bitePizza->pizzaEaten) pizzaState = PizzaState::PizzaEaten;
            return;
        case PizzaState::PizzaEaten:
            // The timer still holds the wait before the sauce. With both waits at 2 seconds the
            // table is cleared on the next update; with 5 here, about 3 seconds would remain.
            if (m_progress.timer >= timeToWaitBeforeExitingScene) return ClearTable();
            m_progress.timer += Time::Delta();
            return;
        case PizzaState::PizzaEatenWait:
            // Nothing to do until the zoom back ends and calls StartNextPizza.
            return;
    }
}

void PizzaController::GrowBase() {
    const auto scenes = QY::ScenesManager::Instance();
    // Growth holds until the scene's fade is over, so that the child sees it from the beginning.
    if (!scenes || scenes->IsFading()) return;
    if (!std::exchange(m_progress.baseStarted, true)) baseMakingSound.Play();

    m_progress.animationTime += pizzaScaleVelocity * Time::Delta();
    // The curve must reach 1, or the base never gets its sauce. Halfway along the default curve, a
    // pizza going from 10 to 38 percent stands at 24.
    const float grown = pizzaScaleCurve.Evaluate(m_progress.animationTime);
    SetPizzaSize(Lerp(startingPizzaScale, finalPizzaScale, grown));
    if (grown >= 1) pizzaState = PizzaState::AddingSauce;
}

// The counters are worked through in order, each branch running until its own is full. With the
// default values that is 2 seconds of waiting, 1 / 0.1 = 10 of fading in and 2 more of waiting.
void PizzaController::AddingSauce() {
    if (m_progress.timer < waitingTimeBeforeSauceAppareance) {
        m_progress.timer += Time::Delta();
    } else if (m_progress.sauceAlpha < 1) {
        // The sauce being inactive marks the first frame of the fade, so the sound starts once per
        // pizza. The alpha is set in the same call, before the sauce of the last pizza could show
        // at full strength.
        if (!sauceTransform->ActiveSelf()) tomatoSauceSound.Play();
        sauceTransform->SetActive(true);
        m_progress.sauceAlpha = Clamp01(m_progress.sauceAlpha + sauceAppearenceSpeed * Time::Delta());
        sauceTransform->GetComponent<SpriteRenderer>()->SetAlpha(m_progress.sauceAlpha);
    } else if (m_progress.timer2 < waitingTimeAfterSauceDone) {
        m_progress.timer2 += Time::Delta();
    } else {
        BringToppings();
    }
}

void PizzaController::BringToppings() {
    // From here on they must keep their size in the world, or the zoom would show nothing.
    if (const auto board = plancheTransform->GetComponent<ScaleAndPlaceInScreenSpace>()) board->SetEnabled(false);
    FitPizzaToScreen(false);

    pizzaState = PizzaState::AddingIngredients;
    ingredientsSelector->TweenToppingsToFinalPosition(
        {this, [this] { ingredientsSelector->PlaceInScreenSpaceEnabled(true, false); }});
    poppingIngredientsSound.Play();
    AllowSpawners(true);
}

void PizzaController::WatchToppings() {
    // The spices are handled before the button because the call returns the delay that the button
    // uses below. If the limit is reached first, they don't come for this pizza, and the button
    // waits for the value already stored.
    if (!m_progress.spicesPlaced && AllowsTaking() && HasToppings(kToppingsForSpices)) {
        m_progress.spicesPlaced = true;
        spicesTimeToPosition = ingredientsSelector->TweenSpicesToFinalPosition(ingredientsSelector->spicesDelaySpawns);
    }
    // At the limit no more toppings can come, so even a bare pizza must be eatable.
    if (!m_progress.buttonPlaced && (HasToppings(kToppingsForButton) || !AllowsTaking())) {
        m_progress.buttonPlaced = true;
        CallAfter(spicesTimeToPosition, [this] { ingredientsSelector->TweenButtonToInside(0); });
    }
}

// Looks only at the child at that place: for 4 it is Child(3), which is null while there are
// fewer. Grains under this parent count as well.
bool PizzaController::HasToppings(int count) const {
    const Ref<Transform> last = ingredientsSpawnedParent->Child(count - 1);
    return last && last->GetComponent<PizzaIngredientSpawned>()->IsPlaced();
}

void PizzaController::StartEatingPizza() {
    // The state changes first, since a topping still held by the child checks IsBeingEaten to let
    // go.
    pizzaState = PizzaState::EatingPizza;
    AllowSpawners(false);
    if (AllowsTaking()) {
        ingredientsSelector->TweenSpicesOutside(PizzaIngredientsSelector::kSpicesLeaveApartSeconds);
        ingredientsSelector->TweenToppingsOutside();
    }
    // Both the departing button and the zoom get this callback. Whichever finishes first starts
    // the eating, and the other finds the flag already set.
    const Callback<> bite{this, [this] { bitePizza->eatPizza = true; }};
    ingredientsSelector->TweenButtonOutside(0, kButtonLeaveSeconds, bite);

    // Kept from the first pizza on, so each zoom back returns to the same place.
    if (!m_camFirstPos) m_camFirstPos = QY::Constants::Cam::Main()->GetTransform().Position();
    Zoom(camEndPos->Position(), -kZoomUnits).Then(bite);
    for (const auto& shaker : ingredientsSelector->Shakers()) shaker->LeaveCurve();
}

void PizzaController::ClearTable() {
    // Leaving PizzaEaten at once keeps Update from clearing the table and logging the end again in
    // the next frame.
    pizzaState = PizzaState::PizzaEatenWait;
    onFinishedSound.Play();
    GaManagerDunmarrow::EndMinigameLevel(LogEventCallback::Finished, false);
    for (const auto& topping : ingredientsSpawnedParent->Children()) Destroy(topping->Owner());
    ingredientsSelector->DestroySpicesGenerated();
    // StartEatingPizza has stored this position before the pizza could be eaten. The next pizza
    // waits for the zoom, since its size is fitted to the view.
    Zoom(*m_camFirstPos, kZoomUnits).Then(this, &PizzaController::StartNextPizza);
}

// Moves and resizes the camera with the same delay and duration, so a caller can chain on the
// returned resize for both. A negative change zooms in: a size of 5 goes to 2 with -3, and +3
// brings it back.
Tween PizzaController::Zoom(Vec3 position, float sizeChange) {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    const auto resize = [camera](float size) {
        camera->orthographicSize = size;
        // The visible area depends on the camera size, so it is recalculated at each step of the
        // zoom.
        QY::Functions::ScreenInfo::Calculate();
    };
    QY::Tween::LaunchMove(camera, position, cameraZoomDuration).Easing(Ease::InOutSine).Delay(cameraZoomDelay);
    const float size = camera->orthographicSize;
    return QY::Tween::LaunchValue(camera, size, size + sizeChange, cameraZoomDuration)
        .Easing(Ease::InOutSine)
        .Delay(cameraZoomDelay)
        .OnValue(camera, resize);
}

void PizzaController::StartNextPizza() {
    startingPizzaScale = kLaterStartingPercent;
    // Zero scale hides the old pizza until the scaler, enabled again below, applies the small
    // starting size.
    pizzaTransform->SetLocalScale(0);
    FitPizzaToScreen(true);
    SetPizzaToInitialState();
    // Without this, pizzaEaten would still be true and the next pizza would count as eaten as soon
    // as eating began.
    bitePizza->SetToInitialState();
    ingredientsSelector->allowMoreIngredients = true;
    ingredientsSelector->placedIngredientsOutside = false;
    if (!endMinigameButton) return;
    endMinigameButton->DisplayBackButton(true);
    endMinigameButton->SetIsInteractable(true);
}

}  // namespace DM
