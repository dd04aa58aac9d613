/*
 * Prepares the garage's panels and televisions and remembers where they belong. Init fills in a
 * panel's missing parts and notes its local position, to which the panel later returns. Park does
 * the same for a television's place on screen, and SwitchOn gives it the picture for a vehicle
 * before it comes in.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/selectors.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/component_utility.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kParkingDistance = 15;
constexpr float kTelevisionPulse = 0.9f;
constexpr float kTelevisionPulseSeconds = 1;

}  // namespace

void PanelSelector::Describe(Type<PanelSelector>& type) {
    type.Field("panel", &PanelSelector::panel);
    type.Field("rend", &PanelSelector::rend);
    type.Field("panelSprite", &PanelSelector::panelSprite);
    type.Field("col", &PanelSelector::col);
    type.Field("post", &PanelSelector::post);
    type.Field("animator", &PanelSelector::animator);
    type.Field("carID", &PanelSelector::carID);
    type.Field("carAssigned", &PanelSelector::carAssigned);
    type.Field("carStartPos", &PanelSelector::carStartPos);
}

void PanelSelector::Init() {
    if (!panel) return Log::Error("Please assign panel to panelselector");
    if (!col) col = panel->GetComponent<Collider>();
    if (!rend) rend = panel->GetComponent<SpriteRenderer>();
    if (!animator) animator = QY::Functions::ComponentUtility::GetComponentInAll<BeepScale>(*panel);
    if (!post) post = rend->FindChild("Post");
    // Noted before anything lowers the panel; a later call would take a lowered height for the
    // start.
    startLocalPosition = panel->GetTransform().LocalPosition();
    col->SetEnabled(true);
    rend->sprite = panelSprite;
    // The pulse is started below instead, after the resting scale has been recorded.
    animator->animateOnStart = false;
    animator->SetStartingScale();
    RestartPulse();
}

void PanelSelector::RestartPulse() const {
    if (animator) animator->Tween();
}

void TelevisionSelector::Describe(Type<TelevisionSelector>& type) {
    type.Field("television", &TelevisionSelector::television).Required();
    type.Field("mapID", &TelevisionSelector::mapID);
    type.Field("screenSpriteRenderer", &TelevisionSelector::screenSpriteRenderer).Required();
    type.Field("screenSpritePerCarID", &TelevisionSelector::screenSpritePerCarID);
    type.Field("col", &TelevisionSelector::col).Required();
    type.Field("cloudCarEventsNames", &TelevisionSelector::cloudCarEventsNames);
}

// Call it once, with the television in its final place: at height 2 and upright, it shows at 2 and
// waits at 17. A second call while parked would take 17 as the showing place.
void TelevisionSelector::Park() {
    Transform& transform = television->GetTransform();
    SetStartPosition(transform.Position());
    outsidePos = startPos + transform.Up() * kParkingDistance;
    transform.SetPosition(outsidePos);
}

void TelevisionSelector::SwitchOn(int carID) const {
    // An id outside the list makes at() throw, so the list needs an entry for each carID in use.
    screenSpriteRenderer->sprite = screenSpritePerCarID.at(carID);
    // One that has been shown before is still pulsing. Another pulse, from wherever that one is, would shrink it.
    const auto isPulse = [](const Tween& tween) { return tween.Kind() == TweenKind::Scale; };
    if (std::ranges::any_of(Tweens::Filter(television).Select(), isPulse)) return;
    // Scale 1 swings between 1 and 0.9; a second pulse begun at 0.9 would aim for 0.81.
    const Vec3 smaller = television->GetTransform().LocalScale() * kTelevisionPulse;
    Tweens::Scale(television, smaller, kTelevisionPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

}  // namespace DM
