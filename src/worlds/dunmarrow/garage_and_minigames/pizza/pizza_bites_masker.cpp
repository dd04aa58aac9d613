/*
 * Reveals the bite marks one by one while eatPizza is set, then raises pizzaEaten. PizzaController
 * sets the first flag and polls the second, and SetToInitialState must run between two pizzas to
 * hide the marks and clear both.
 */
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_bites_masker.h"

#include "engine/core/time.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"

using namespace Engine;

namespace DM {

void PizzaBitesMasker::Describe(Type<PizzaBitesMasker>& type) {
    using Self = PizzaBitesMasker;
    type.Field("biteMarks", &Self::biteMarks);
    type.Field("timeBetweenBites", &Self::timeBetweenBites);
}
ENGINE_REGISTER(PizzaBitesMasker);

void PizzaBitesMasker::Start() {
    if (biteMarks.empty()) {
        // Marks may already be hidden, hence the inactive ones too. This object must leave the
        // list, or resetting would switch it off along with its Update.
        biteMarks = GetComponentsInChildren<Transform>(Inactive::Include);
        std::erase(biteMarks, Ref<Transform>(GetTransform()));
    }
    SetToInitialState();
}

void PizzaBitesMasker::SetToInitialState() {
    for (const auto& mark : biteMarks) mark->SetActive(false);
    timer = 0;
    biteIndex = 0;
    eatPizza = pizzaEaten = false;
}

// The end is noticed an update after the last mark appears. Five marks at 0.3 seconds take a
// little over 1.5 seconds.
void PizzaBitesMasker::Update() {
    if (!eatPizza) return;
    if (biteIndex >= biteMarks.size()) {
        pizzaEaten = true;
    } else if (timer > timeBetweenBites) {
        QY::SoundManager::PlayRandomSound(GetComponentInParent<PizzaController>()->pizzaBiteSounds);
        biteMarks[biteIndex++]->SetActive(true);
        timer = 0;
    } else {
        timer += Time::Delta();
    }
}

}  // namespace DM
