/*
 * Lets a pot of paint choose the disguise and passes it to each CarDisguise on the vehicle. At the
 * start, the pot that matches the saved disguiseID gets the brush, and the one that matches
 * disguiseIDtmp selects itself and paints the vehicle when it is assigned. A touch writes only
 * disguiseIDtmp, so the saved choice is left alone here.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/car_painter.h"

#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/world_data_wait.h"
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/car_disguise.h"
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/paintshop_controller_dm.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.25f;

}  // namespace

void CarPainter::Describe(Type<CarPainter>& type) {
    type.Field("brushPosition", &CarPainter::brushPosition);
    type.Field("disguiseID", &CarPainter::disguiseID);
    type.Field("cloudName", &CarPainter::cloudName);
    type.Field("selectedSound", &CarPainter::selectedSound);
    type.Field("onPainted", &CarPainter::onPainted);
    type.Field("isInteractable", &CarPainter::isInteractable);
}
ENGINE_REGISTER(CarPainter);

Routine CarPainter::Prepare() {
    if (!co_await RequireWorldData()) co_return;
    paintshop = GetComponentInParent<PaintshopControllerDM>();
    if (paintshop && disguiseID == DataDunmarrow::Instance()->disguiseID) paintshop->PlaceBrush(*this);
    // The two ids can differ, so the brush may be placed at one pot while another goes on to
    // select itself.
    if (disguiseID != DataDunmarrow::Instance()->disguiseIDtmp) co_return;
    co_await NextFrame();
    SetDefaultDisgise();
}

void CarPainter::SetDefaultDisgise() {
    if (paintshop) paintshop->Select(*this);
    DataDunmarrow::Instance()->AddOnCarSetListener({this, &CarPainter::OnCarAssigned});
}

void CarPainter::OnCarAssigned(Ref<WheelJointCarMovement> car) {
    if (!car) return;
    // The child may have moved on to another pot while the vehicle was loading.
    const int chosen = paintshop ? paintshop->disguiseID : disguiseID;
    // Inactive parts are included, so that one shown later already wears the right disguise.
    for (const auto& part : car->GetComponentsInChildren<CarDisguise>(Inactive::Include)) part->PutOn(chosen);
}

void CarPainter::OnTouchBegan() {
    // A pot that is already chosen ignores the touch, so it neither bumps nor invokes onPainted
    // again.
    if (!isInteractable || (paintshop && paintshop->disguiseID == disguiseID)) return;
    if (paintshop) {
        DataDunmarrow::Instance()->disguiseIDtmp = disguiseID;
        // Selected before the painting below, because OnCarAssigned takes the shop's disguiseID
        // over the pot's own.
        paintshop->Select(*this);
        Bump();
    }
    OnCarAssigned(FindComponent<WheelJointCarMovement>());
    onPainted.Invoke();
}

void CarPainter::Bump() {
    // A bump under way would be the starting scale of the next, and 1.1 times over could build up;
    // the cheer is skipped with it.
    if (QY::Tween::HasTweenOfType(this, TweenKind::Scale)) return;
    QY::Tween::LaunchScale(this, kBumpScale, kBumpSeconds, {this, [this] { paintshop->AllowPainters(true); }})
        .Easing(Ease::InOutSine)
        .PingPong(1);
    paintshop->Cheer(selectedSound);
}

}  // namespace DM
