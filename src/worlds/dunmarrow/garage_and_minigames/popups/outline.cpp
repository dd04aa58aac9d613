/*
 * Shows or hides the rim picture, and does nothing when no rim has been assigned.
 */
#include "worlds/dunmarrow/garage_and_minigames/popups/outline.h"

using namespace Engine;

namespace DM {

void Outline::Describe(Type<Outline>& type) { type.Field("rim", &Outline::rim).Required(); }
ENGINE_REGISTER(Outline);

void Outline::ShowRim(bool show) const {
    if (rim) rim->SetEnabled(show);
}

}  // namespace DM
