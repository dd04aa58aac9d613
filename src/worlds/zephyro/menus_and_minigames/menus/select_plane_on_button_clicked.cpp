/*
 * Turns a tap on one vehicle into either a confirmation or a swap with the vehicle the plane has.
 * Taps arrive through the UI button or the touch handler, and both end in `OnButtonClicked`, which
 * gives up while the paint shop controller has its buttons blocked. For a swap, `AssingInfo` puts
 * the replacement vehicle in the selector and starts the icon's flight, and the end of that flight
 * changes the plane. The buttons stay blocked throughout, so no second swap can start meanwhile.
 */
#include "worlds/zephyro/menus_and_minigames/menus/select_plane_on_button_clicked.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/menus/menu_rocking.h"
#include "worlds/zephyro/menus_and_minigames/menus/paintshop_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// What a selector that names no vehicle stands for.
constexpr const char* kSpaceCraftCode = "Starvane";

// Gives an empty string when there is no state or no current plane. `GetPlaneCode` ends in a fixed
// code and so is not empty, which makes a tap in swap mode a swap then, not a confirmation.
std::string CurrentPlaneCode() {
    AssetRef<GameZephyroState> state;
    GameManagerZephyro::AssignGameStateIfNull(state);
    return state && state->CurrentPlane ? state->CurrentPlane->Code() : std::string();
}

}  // namespace

void SelectPlaneOnButtonClicked::Info::Describe(Type<Info>& type) {
    type.Field("useModularName", &Info::useModularName);
    type.Field("planeCode", &Info::planeCode);
    type.Field("planeCodeVariable", &Info::planeCodeVariable);
    type.Field("sprite", &Info::sprite);
}

std::string SelectPlaneOnButtonClicked::Info::GetPlaneCode() const {
    // With the variable empty and `planeCodeVariable` set to "Kite" the result is "Kite"; with
    // both empty it is "Starvane".
    if (useModularName && planeCode && !planeCode->IsNullOrEmpty()) return planeCode->text();
    if (!planeCodeVariable.empty()) return planeCodeVariable;
    return kSpaceCraftCode;
}

void SelectPlaneOnButtonClicked::Describe(Type<SelectPlaneOnButtonClicked>& type) {
    using Self = SelectPlaneOnButtonClicked;
    type.Field("isCanvas", &Self::isCanvas);
    type.Field("switchVehiclesMode", &Self::switchVehiclesMode);
    type.Field("info", &Self::info);
    type.Field("outlineImage", &Self::outlineImage);
    type.Field("planeIconRenderer", &Self::planeIconRenderer);
    type.Field("collider2d", &Self::collider2d);
    type.Field("fadeoutRenderers", &Self::fadeoutRenderers);
    type.Field("paintshopController", &Self::paintshopController);
    type.Field("onClickedSound", &Self::onClickedSound);
    type.Field("tweenRotation", &Self::tweenRotation);
    type.Field("OnSelectionConfirmed", &Self::OnSelectionConfirmed);
    type.Field("allowed", &Self::allowed);
    type.Operation("OnButtonClicked", &Self::OnButtonClicked);
    type.Operation("SetAllowed", &Self::SetAllowed);
}
ENGINE_REGISTER(SelectPlaneOnButtonClicked);

void SelectPlaneOnButtonClicked::Wake() {
    allowTouch = true;
    if (isCanvas) {
        if (const auto button = GetComponent<Button>())
            button->onClick.Add(this, &SelectPlaneOnButtonClicked::OnButtonClicked);
    }
    // Until a tap sets it, the pending code is the selector's own vehicle, so
    // `PlaySwitchPlaneAnimation` has one to give the plane even without a tap.
    m_selectedPlaneCode = info.GetPlaneCode();
}

void SelectPlaneOnButtonClicked::OnEnable() {
    if (!isCanvas) {
        if (!collider2d) collider2d = GetComponent<Collider>();
    } else if (!outlineImage) {
        outlineImage = GetComponent<Image>();
        if (!outlineImage) {
            if (const auto button = GetComponent<Button>()) outlineImage = button->targetGraphic.As<Image>();
        }
    }
    if (tweenRotation) StartRocking();
}

void SelectPlaneOnButtonClicked::StartRocking() { StartMenuRocking(GetTransform()); }

bool SelectPlaneOnButtonClicked::OnTapOnObject(Vec3) {
    if (!allowed) return false;
    // On a canvas the button's click already calls `OnButtonClicked`; calling it here too would
    // handle one tap twice.
    if (!isCanvas) OnButtonClicked();
    return true;
}

void SelectPlaneOnButtonClicked::OnButtonClicked() {
    if (!paintshopController) paintshopController = GetComponentInParent<PaintshopControllerZephyro>();
    if (!paintshopController || paintshopController->ButtonsBlocked()) return;

    const std::string code = info.GetPlaneCode();
    Analytics::SendEvent_CharacterClicked(code, true);
    if (const auto settings = QY::SoundManager::Settings()) settings->PlayCalculatorOnGoodAnswerSound();
    OnSelectionConfirmed.Invoke();
    paintshopController->m_lastVehicleSelected = code;

    if (!switchVehiclesMode || code == CurrentPlaneCode()) {
        paintshopController->OnGameSelectionComplete();
        if (const auto animation = PlayerControllerZephyro::Animation()) animation->PlayWinkAnimation();
        return;
    }
    // Kept apart from `info`, which `AssingInfo` overwrites before the icon lands. If this
    // selector holds "A" and is then given "B", the pending code stays "A" for the plane while
    // `info` is already "B".
    m_selectedPlaneCode = code;
    paintshopController->OnVehicleSelectorClicked(this, true);
}

void SelectPlaneOnButtonClicked::AssingInfo(const Info& newInfo) {
    info = newInfo;
    if (tweenRotation) StartRocking();
    PlaySwitchPlaneAnimation();
}

void SelectPlaneOnButtonClicked::PlaySwitchPlaneAnimation() {
    if (!paintshopController) paintshopController = GetComponentInParent<PaintshopControllerZephyro>();
    if (paintshopController) paintshopController->SetButtonsBlocked(true);
    if (onClickedSound) onClickedSound.Play(kClickedSoundDelay);

    // With no icon to fly or no place to fly to, the swap finishes within this call and the
    // buttons are released at once.
    if (!switchVehiclesMode || !planeIconRenderer || !paintshopController || !paintshopController->playerPosition)
        return OnPlaneIconTweenFinished();
    Tweens::Move(planeIconRenderer->GetTransform(), paintshopController->playerPosition->Position(), kIconFlight)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &SelectPlaneOnButtonClicked::OnPlaneIconTweenFinished);
}

void SelectPlaneOnButtonClicked::OnPlaneIconTweenFinished() {
    if (switchVehiclesMode) {
        if (planeIconRenderer) {
            Transform& icon = planeIconRenderer->GetTransform();
            // After a flight the icon stands at the plane. Its scale goes to zero before it jumps
            // home and changes its sprite, so neither is seen, and it then grows back over 0.25
            // seconds.
            icon.SetLocalScale(0);
            icon.SetLocalPosition(Vec3(0));
            planeIconRenderer->sprite = info.sprite;
            Tweens::Scale(icon, 1, kIconPop).Easing(Ease::InOutSine);
        }
        if (paintshopController && paintshopController->onPlaneChangedParticles)
            paintshopController->onPlaneChangedParticles->Play();
    }
    // Order matters: the plane takes the pending code first, and only then is that code reset from
    // `info`. Reversed, the plane would be given the vehicle now meant for the selector.
    PlayerControllerZephyro::ChangePlane(m_selectedPlaneCode);
    m_selectedPlaneCode = info.GetPlaneCode();
    if (paintshopController) {
        paintshopController->OnPlaneChangedAction();
        paintshopController->SetButtonsBlocked(false);
    }
}

}  // namespace ZEPHYRO
