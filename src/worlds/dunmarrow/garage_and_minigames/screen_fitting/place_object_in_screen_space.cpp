/*
 * Places objects at a fraction of the camera's view. ScreenSpacePlacer holds percentages, picks
 * one of two pairs by screen ratio, and places again in Update when told to or when the values
 * change; its subclasses add what happens on enabling, after the first placing or at start.
 * PlacePizzaInScreenSpace shares just the helper and places on request.
 */
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/input/view_fitting.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/ratio_class.h"

using namespace Engine;

namespace DM {
namespace {

void PlaceInView(Transform& transform, Vec2 fractions, float z) {
    // Without a main camera the object stays where it is.
    if (const Ref<Camera> camera = QY::Constants::Cam::Main()) {
        transform.SetPosition({QY::Functions::ViewFitting::PointAt(*camera, fractions), z});
    }
}

}  // namespace

void ScreenSpacePlacer::Describe(Type<ScreenSpacePlacer>& type) {
    type.Field("updateValuesInGame", &ScreenSpacePlacer::updateValuesInGame);
    type.Field("xPosition", &ScreenSpacePlacer::xPosition);
    type.Field("yPosition", &ScreenSpacePlacer::yPosition);
    type.Field("xPositionSmallRatio", &ScreenSpacePlacer::xPositionSmallRatio);
    type.Field("yPositionSmallRatio", &ScreenSpacePlacer::yPositionSmallRatio);
    type.Field("useCustomZ", &ScreenSpacePlacer::useCustomZ);
    type.Field("zPos", &ScreenSpacePlacer::zPos);
    type.Field("disableAfterFirstUpdate", &ScreenSpacePlacer::disableAfterFirstUpdate);
    type.Operation("UpdatePosition", &ScreenSpacePlacer::UpdatePosition);
}

Vec2 ScreenSpacePlacer::Percentages() const {
    return IsSmallRatio() ? Vec2(xPositionSmallRatio, yPositionSmallRatio) : Vec2(xPosition, yPosition);
}

void ScreenSpacePlacer::UpdatePosition() {
    // The fields are percentages and PlaceInView takes fractions, so 50 becomes 0.5. Without
    // useCustomZ the object's z is set to 0, not kept.
    if (QY::Constants::Cam::Main()) PlaceInView(GetTransform(), Percentages() / 100.f, useCustomZ ? zPos : 0);
}

void ScreenSpacePlacer::Update() {
    const Vec2 wanted(xPosition, yPosition);
    // Compares the normal pair alone, so a change to the small-ratio pair needs updateValuesInGame
    // or a call to UpdatePosition to show.
    if (firstUpdateDone && !updateValuesInGame && wanted == lastPosition) return;
    lastPosition = wanted;
    UpdatePosition();
    // Yields the old value, so what follows is skipped on later placings. OnFirstPlaced runs
    // before the component may switch itself off.
    if (std::exchange(firstUpdateDone, true)) return;
    OnFirstPlaced();
    if (disableAfterFirstUpdate) SetEnabled(false);
}

ENGINE_REGISTER(PlaceObjectInScreenSpaceDM);

void PlaceObjectInScreenSpaceDM::OnEnable() {
    ScreenSpacePlacer::OnEnable();
    QY::Functions::ScreenInfo::Calculate();
    startingPosition = Percentages();
    // Listeners get the x percentage here, but the object's position in OnFirstPlaced.
    ForEachComponent<IPlacementListener>([&](IPlacementListener& one) { one.OnPlacerEnabled(startingPosition.x); });
}

void PlaceObjectInScreenSpaceDM::OnFirstPlaced() {
    const Vec3 position = GetTransform().Position();
    ForEachComponent<IPlacementListener>([&](IPlacementListener& one) { one.OnFirstPlaced(position); });
}

void PlacePizzaInScreenSpace::Describe(Type<PlacePizzaInScreenSpace>& type) {
    type.Field("xPosition", &PlacePizzaInScreenSpace::xPosition);
    type.Field("yPosition", &PlacePizzaInScreenSpace::yPosition);
    type.Operation("PlacePizza", &PlacePizzaInScreenSpace::PlacePizza);
}
ENGINE_REGISTER(PlacePizzaInScreenSpace);

// These fields go in undivided, as fractions: 0.5 here matches 50 in the placers above.
void PlacePizzaInScreenSpace::PlacePizza() { PlaceInView(GetTransform(), {xPosition, yPosition}, 0); }

}  // namespace DM

void PlaceObjectInScreenSpace::Describe(Type<PlaceObjectInScreenSpace>& type) {
    type.Base<DM::ScreenSpacePlacer>();
    type.Field("useCustomSmallRatio", &PlaceObjectInScreenSpace::useCustomSmallRatio);
}
ENGINE_REGISTER(PlaceObjectInScreenSpace);

void PlaceObjectInScreenSpace::Start() {
    // Without useCustomSmallRatio the normal pair is noted, whatever the screen ratio.
    m_startPosition = useCustomSmallRatio ? Percentages() : Vec2(xPosition, yPosition);
}
