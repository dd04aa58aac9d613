/*
 * Shows how full a hole is and reports when it is full. The level is `effect`: AddMud and
 * AutoFinishEvent raise it through the tween m_rise, ResetHoleEffect sets it to 0, and Update
 * draws it and calls FinishEvent when it reaches 1. ResetHoleEffect also sets `startEvent`, which
 * lets the timer run towards the hole filling itself. Once `finished` is set, Update, AddMud and
 * ResetHoleEffect do nothing more.
 */
#include "worlds/dunmarrow/driving/events/hole_event_controller.h"

#include "components/looks/fill_texture_shader_controller.h"
#include "engine/math/step_sum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/dunmarrow/driving/npc/pnj_move_trigger.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr float kStartDelay = 0.5f;
constexpr float kTerrainDepth = 5;
constexpr float kPatienceSeconds = 10;
constexpr float kSelfFillSeconds = 1;

void Tint(Renderer& renderer, Color color) {
    if (const auto vector = renderer.GetComponent<VectorRenderer>()) {
        vector->color = color;
    } else if (const auto sprite = renderer.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    } else {
        renderer.properties.SetColor("_Color", color);
    }
}

}  // namespace

void HoleEventController::Describe(Type<HoleEventController>& type) {
    type.Field("fillHoleController", &HoleEventController::fillHoleController);
    type.Field("goingUpTextTransform", &HoleEventController::goingUpTextTransform);
    type.Field("minMaxLocalPosGoingUp", &HoleEventController::minMaxLocalPosGoingUp);
    type.Field("colline", &HoleEventController::colline);
    type.Field("groundRenderers", &HoleEventController::groundRenderers);
    type.Field("movePNJ", &HoleEventController::movePNJ);
    type.Field("onFinished", &HoleEventController::onFinished);
    type.Field("effect", &HoleEventController::effect);
    type.Field("sumEffect", &HoleEventController::sumEffect);
    type.Field("sumTime", &HoleEventController::sumTime);
    type.Field("startEvent", &HoleEventController::startEvent);
    type.Field("finished", &HoleEventController::finished);
}
ENGINE_REGISTER(HoleEventController);

void HoleEventController::Start() {
    CallAfter(kStartDelay, [this] { LateStart(); });
}

void HoleEventController::LateStart() {
    // The terrain is moved before the data is looked up, so this happens even without game data;
    // the colours then stay as they were.
    if (colline) colline->SetLocalPosition(WithZ(colline->LocalPosition(), kTerrainDepth));
    const auto data = DataDunmarrow::Instance();
    if (!data || !data->gameData) return;
    const Color color = data->gameData->CurrentGroundColor();
    if (fillHoleController) fillHoleController->GetComponent<Renderer>()->properties.SetColor("_Color2", color);
    for (const Ref<Renderer>& ground : groundRenderers) Tint(*ground, color);
}

void HoleEventController::Update() {
    if (finished) return;
    if (startEvent) autoFinishTimer += Time::Delta();
    // The timer stays past its limit, so without m_fillingItself the tween would be started afresh
    // in every following frame.
    if (SumPassed(autoFinishTimer, kPatienceSeconds) && !m_fillingItself)
        AutoFinishEvent({this, &HoleEventController::FinishEvent});
    ShowLevel();
    if (SumReached(effect, 1)) FinishEvent();
}

void HoleEventController::ShowLevel() {
    // The clamped value is written back, so the test in Update also works with a level from 0 to
    // 1.
    effect = Clamp01(effect);
    if (fillHoleController) fillHoleController->cutoff = effect;
    if (goingUpTextTransform)
        goingUpTextTransform->SetLocalPositionY(Lerp(minMaxLocalPosGoingUp.x, minMaxLocalPosGoingUp.y, effect));
}

void HoleEventController::AddMud() {
    if (finished || m_fillingItself) return;
    // The new rise starts from the level reached so far, not from the old goal. With sumEffect
    // 0.01, a lump that comes at 0.504, on the way to 0.51, aims at 0.514.
    m_rise.Kill();
    // The drop that fills the hole takes it to the brim, which the rounding of the drops before it falls short of.
    const float level = effect + sumEffect;
    m_rise = Tweens::Field(this, effect, SumReached(level, 1) ? 1.f : level, sumTime).Easing(Ease::InSine);
}

void HoleEventController::AutoFinishEvent(Callback<> callback) {
    m_fillingItself = true;
    m_rise.Kill();
    m_rise = Tweens::Field(this, effect, 1.f, kSelfFillSeconds).Easing(Ease::InOutSine).OnComplete(callback);
}

void HoleEventController::FinishEvent() {
    // The end of the self-filling tween and the test in Update can both lead here; the exchange
    // lets the rest happen only once.
    if (std::exchange(finished, true)) return;
    m_rise.Kill();
    // Update no longer draws once `finished` is set, so the last level has to be shown here.
    ShowLevel();
    if (movePNJ) movePNJ->TriggerMove();
    onFinished.Invoke();
}

void ResetHoleEffect::Describe(Type<ResetHoleEffect>& type) {
    type.Field("holeEvent", &ResetHoleEffect::holeEvent).Required();
    type.Shorthand("holeEvent");
}
ENGINE_REGISTER(ResetHoleEffect);

void ResetHoleEffect::OnTriggerEnter(Collider& other) {
    if (holeEvent->finished || other.Layer() != Constants::Layers::CarBody || !DataDunmarrow::PlayerIsCollider(other))
        return;
    holeEvent->effect = 0;
    holeEvent->startEvent = true;
}

}  // namespace DM
