/*
 * Moves the pizza's trays and shakers in from beyond the view and out again by tweening one axis
 * of their placers: Y for the trays, X for the shakers and the eat button. OnEnable gathers the
 * placers, and LateUpdate parks them outside once they have noted their home positions, which the
 * inward slides later read. Update watches the pizza and, when it stops allowing more, ends the
 * touches and sends the trays away, then the shakers. A shaker still in use leaves by rising
 * instead of sliding, since its placer is switched off.
 */
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_ingredients_selector.h"

#include "framework/core/logger.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/spicer.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/placer_tweens.h"

using namespace Engine;

namespace DM {
namespace {

using Placer = PizzaIngredientsSelector::Placer;

// Relative to the shaker's height at the time, and applied to its transform, so it is not one of
// the placers' percentages.
constexpr float kLiftUnits = 25;

/// To the place that the scene gave it.
Tween TweenIngredientInside(Placer placer, ScreenAxis axis, float from, float seconds) {
    // The slide starts at `from`, wherever the placer is now, and ends at the coordinate noted for
    // that axis: a tray goes from -15 to its own home.y.
    const Vec3 home = placer->GetStartPosition();
    placer->SetEnabled(true);
    return QY::Tween::Launch(SlidePlacer(placer, axis, from, axis == ScreenAxis::X ? home.x : home.y, seconds));
}

// Starts from the present coordinate, so a tray caught halfway in turns back without a jump. That
// coordinate is read at the call, before any delay that the caller adds has run.
Tween TweenIngredientOutside(Placer placer, ScreenAxis axis, float to, float seconds) {
    const float from = axis == ScreenAxis::X ? placer->GetXPosition() : placer->GetYPosition();
    QY::Trace("Spicer", "Spicer - {} moving from {} to {}", placer->Name(), from, to);
    placer->SetEnabled(true);
    return QY::Tween::Launch(SlidePlacer(placer, axis, from, to, seconds));
}

void DropEverything() {
    const auto touches = Managers::TouchManagerDM::Instance();
    if (!touches) return;
    // Walks a copy of the list, so that the loop holds even if ending a touch changes
    // currentTouches.
    for (const TouchRecord& finger : std::vector(touches->currentTouches)) finger->ForceTouchEnd();
}

}  // namespace

void PizzaIngredientsSelector::Describe(Type<PizzaIngredientsSelector>& type) {
    using Self = PizzaIngredientsSelector;
    type.Field("pizza", &Self::pizza);
    type.Field("numberMaxOfIngredients", &Self::numberMaxOfIngredients);
    type.Field("mainToppingsParent", &Self::mainToppingsParent).Required();
    type.Field("toppingsPositioning", &Self::toppingsPositioning);
    type.Field("startYPos", &Self::startYPos);
    type.Field("toppingsTweenDuration", &Self::toppingsTweenDuration);
    type.Field("spicesParent", &Self::spicesParent).Required();
    type.Field("spicesSpawnedParent", &Self::spicesSpawnedParent);
    type.Field("spicesPositioning", &Self::spicesPositioning);
    type.Field("outsideXPos", &Self::outsideXPos);
    type.Field("spicesTweenDuration", &Self::spicesTweenDuration);
    type.Field("spicesDelaySpawns", &Self::spicesDelaySpawns);
    type.Field("eatButton", &Self::eatButton).Required();
    type.Field("startXButtonPos", &Self::startXButtonPos);
    type.Field("buttonTweenDuration", &Self::buttonTweenDuration);
    type.Operation("BlockSpawnersInteractions", &Self::BlockSpawnersInteractions);
    type.Operation("UnblockSpawnersInteractions", &Self::UnblockSpawnersInteractions);
}
ENGINE_REGISTER(PizzaIngredientsSelector);

void PizzaIngredientsSelector::OnEnable() {
    if (!pizza) pizza = GetComponentInParent<PizzaController>();
    // Lists filled in by the scene are kept, and a second enabling finds them filled and does not
    // search again.
    if (toppingsPositioning.empty()) {
        toppingsPositioning = mainToppingsParent->GetComponentsInChildren<PlaceObjectInScreenSpace>();
    }
    if (spicesPositioning.empty())
        spicesPositioning = spicesParent->GetComponentsInChildren<PlaceObjectInScreenSpace>();
}

void PizzaIngredientsSelector::Update() {
    // The flag is exchanged last, so it is spent only when the pizza has stopped allowing more.
    // The exit then runs once, until something sets allowMoreIngredients again.
    if (!pizza || pizza->AllowsTaking() || !std::exchange(allowMoreIngredients, false)) return;
    DropEverything();
    // The shakers wait for the trays: with the default second for the trays, the first shaker
    // starts at 1 s and the next at 1.2 s.
    TweenToppingsOutside({this, [this] { TweenSpicesOutside(kSpicesLeaveApartSeconds); }});
}

void PizzaIngredientsSelector::LateUpdate() {
    // The placers must first have noted where they belong.
    if (placedIngredientsOutside || spicesPositioning.empty() || !spicesPositioning.back()->firstUpdateDone) return;
    UpdateIngredientsPosition(startYPos, outsideXPos, startXButtonPos);
    // Without this, every later frame would throw trays that have slid in back outside.
    placedIngredientsOutside = true;
}

// Searched anew at each call, so boxes added below the parent later are included.
std::vector<Ref<InteractableObjectSpawner>> PizzaIngredientsSelector::Boxes() const {
    return mainToppingsParent->GetComponentsInChildren<InteractableObjectSpawner>();
}

std::vector<Ref<Spicer>> PizzaIngredientsSelector::Shakers() const {
    return spicesParent->GetComponentsInChildren<Spicer>();
}

// All trays start together and take equally long, so the completion of the last one launched
// stands for them all.
void PizzaIngredientsSelector::TweenToppingsToFinalPosition(Callback<> callback) {
    Tween last;
    for (const Placer& tray : toppingsPositioning) {
        last = TweenIngredientInside(tray, ScreenAxis::Y, startYPos, toppingsTweenDuration);
    }
    last.OnComplete(callback);
}

void PizzaIngredientsSelector::TweenToppingsOutside(Callback<> callback) {
    Tween last;
    for (const Placer& tray : toppingsPositioning) {
        last = TweenIngredientOutside(tray, ScreenAxis::Y, startYPos, toppingsTweenDuration);
    }
    last.OnComplete(callback);
}

float PizzaIngredientsSelector::TweenSpicesToFinalPosition(float delaySumTime) {
    // Begins one gap below zero so that the first shaker starts at 0. Four shakers 0.25 apart
    // start at 0, 0.25, 0.5 and 0.75, and with a slide of 1 s the method returns 1.75.
    float delay = -delaySumTime;
    for (const Placer& placer : spicesPositioning) {
        delay += delaySumTime;
        TweenIngredientInside(placer, ScreenAxis::X, outsideXPos, spicesTweenDuration)
            .Delay(delay)
            .OnStart(this, [this] { pizza->poppingSpicesSound.Play(); });
        if (const auto shaker = placer->GetComponent<Spicer>()) {
            shaker->isInteractable = true;
            shaker->GetTransform().SetLocalRotation(kNoRotation);
            // The shadow waits until the shaker has arrived.
            shaker->FadeShadow(1).Delay(delay + spicesTweenDuration);
        }
    }
    return delay + spicesTweenDuration;
}

void PizzaIngredientsSelector::TweenSpicesOutside(float delaySumTime) {
    float delay = 0;
    for (const Placer& placer : spicesPositioning) {
        SendAway(placer, delay);
        delay += delaySumTime;
    }
}

void PizzaIngredientsSelector::SendAway(Placer placer, float delay) {
    QY::Trace("Spicer", "Spicer - Canceling tween on {}", placer->Name());
    if (const auto shaker = placer->GetComponent<Spicer>()) {
        // Switched off at once, not after the delay, so that a shaker about to leave cannot be
        // picked up.
        shaker->isInteractable = false;
        // In use also covers a shaker that is touring or on its way back, since isBeignUsed lasts
        // until the reset.
        if (shaker->isBeignUsed) return LiftAway(shaker, delay);
        shaker->FadeShadow(0).Delay(delay);
    }
    TweenIngredientOutside(placer, ScreenAxis::X, outsideXPos, spicesTweenDuration).Delay(delay);
}

void PizzaIngredientsSelector::LiftAway(Ref<Spicer> shaker, float delay) {
    // Runs when the lift ends. The outside X is set before the reset enables the placer again, so
    // that the placer takes charge with the shaker's place already off the screen.
    const auto park = [this, shaker] {
        shaker->placer->SetXPosition(outsideXPos);
        shaker->GetTransform().SetLocalRotation(kNoRotation);
        shaker->ResetSpicerState();
    };
    // Stops motion under way, which would pull against the lift. The tour is part of it because
    // Spicer::TourPizza names this transform as its target.
    Tweens::Kill(shaker->GetTransform());
    Tweens::MoveY(shaker, kLiftUnits, spicesTweenDuration)
        .Relative()
        .Easing(Ease::InSine)
        .Delay(delay)
        .OnComplete(this, park);
}

// The button enters from 110 percent, past the far edge, and TweenButtonOutside sends it back to
// the same place, in a time that the caller picks instead of buttonTweenDuration.
void PizzaIngredientsSelector::TweenButtonToInside(float delay, Callback<> callback) {
    TweenIngredientInside(eatButton, ScreenAxis::X, startXButtonPos, buttonTweenDuration)
        .Delay(delay)
        .OnComplete(callback);
}

void PizzaIngredientsSelector::TweenButtonOutside(float delay, float time, Callback<> callback) {
    TweenIngredientOutside(eatButton, ScreenAxis::X, startXButtonPos, time).Delay(delay).OnComplete(callback);
}

// Sets the coordinates at once, without a tween, and does not itself enable or disable a placer.
void PizzaIngredientsSelector::UpdateIngredientsPosition(float toppingsPos, float spicesPos, float buttonPos) {
    for (const Placer& tray : toppingsPositioning) tray->SetYPosition(toppingsPos);
    for (const Placer& shaker : spicesPositioning) shaker->SetXPosition(spicesPos);
    eatButton->SetXPosition(buttonPos);
}

void PizzaIngredientsSelector::PlaceInScreenSpaceEnabled(bool toppings, bool enabled) {
    for (const Placer& placer : toppings ? toppingsPositioning : spicesPositioning) placer->SetEnabled(enabled);
}

// Writes the flag whatever state a shaker is in: unblocking also frees those that SendAway had
// switched off.
void PizzaIngredientsSelector::SetTouchable(bool touchable) {
    for (const auto& box : Boxes()) box->isInteractable = touchable;
    for (const auto& shaker : Shakers()) shaker->isInteractable = touchable;
}

void PizzaIngredientsSelector::DestroySpicesGenerated() {
    if (!spicesSpawnedParent) return;
    // Only what lies directly below the parent is listed, each grain going with its whole object;
    // the parent itself stays for the next ones.
    for (const auto& grain : spicesSpawnedParent->Children()) Destroy(grain->Owner());
}

}  // namespace DM
