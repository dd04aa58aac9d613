/*
 * Turns a touch that begins on the truck's collider and ends close by into a choice of that truck.
 * OnTouchBegan remembers the point in tapPos, and OnTouchEnded measures the slide and calls
 * OnTapOnObject, which GameSelectorControllerSirenford also calls to confirm the truck in front.
 * The choice ends up in the game manager's selection data.
 */
#include "worlds/sirenford/menus/player_selector_sirenford.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/sirenford/world_manager/analytics.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kJumpUnit = 0.18f;  // seconds
constexpr float kJumpForce = 2.5f;

}  // namespace

void PlayerSelectorSirenford::Describe(Type<PlayerSelectorSirenford>& type) {
    using Self = PlayerSelectorSirenford;
    type.Field("characterData", &Self::characterData).Required();
    type.Field("jumper", &Self::jumper);
    type.Field("maxSlideDistance", &Self::maxSlideDistance);
    type.Field("onAvailableClickCallbacks", &Self::onAvailableClickCallbacks);
    type.Field("_collider", &Self::_collider);
    // The lambda drops the bool that OnTapOnObject returns.
    type.Operation("OnTapOnObject", [](Self& self) { self.OnTapOnObject(); });
    type.Operation("SetCharacter", &Self::SetCharacter);
}
ENGINE_REGISTER(PlayerSelectorSirenford);

void PlayerSelectorSirenford::OnEnable() {
    if (!jumper) jumper = GetTransform();
    if (!_collider) _collider = GetComponent<Collider>();
    QY::TouchManager::AddTouchListener(this);
}

void PlayerSelectorSirenford::OnDisable() { QY::TouchManager::RemoveTouchListener(this); }

void PlayerSelectorSirenford::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    // The hop animates jumper, which may be another transform than this one, so the kill goes
    // there.
    if (jumper) Tweens::Kill(jumper);
}

void PlayerSelectorSirenford::OnTouchBegan(Vec3 worldPos) {
    // A disabled collider refuses the touch, which is how the controller's per-frame switching
    // limits taps to one truck.
    if (_collider && _collider->ActiveAndEnabled() && _collider->Contains(Vec2(worldPos))) {
        tapPos = {worldPos.x, worldPos.y, 0};
    }
}

void PlayerSelectorSirenford::OnTouchEnded(Vec3 worldPos, float, float) {
    if (tapPos == kNoTap) return;
    // Measured in the plane, since both points have z set to 0. From (2, 1) to (2.3, 1.4) the
    // slide is 0.5, within the default 1, so it counts as a tap.
    if (glm::distance(tapPos, Vec3(worldPos.x, worldPos.y, 0)) <= maxSlideDistance) OnTapOnObject();
    // Cleared after a slide as well as a tap, so the next touch's end is not measured from an old
    // start.
    tapPos = kNoTap;
}

bool PlayerSelectorSirenford::OnTapOnObject() {
    DOJumpAnimation();
    if (characterData) Analytics::SendEvent_CharacterClicked(characterData->characterName, true);
    if (const auto settings = QY::SoundManager::Settings()) settings->PlayOpenPositivePopupSound();
    // Stored before the callbacks, so listeners find the new truck in the selection data.
    SetCharacter();
    onAvailableClickCallbacks.Invoke();
    return false;
}

void PlayerSelectorSirenford::SetCharacter() {
    const Ref<GameManagerSirenford> manager = GameManagerSirenford::Instance();
    if (manager && manager->SelectionData) manager->SelectionData->SetCharacterData(characterData);
}

void PlayerSelectorSirenford::DOJumpAnimation() {
    if (jumper) TweenQYExtensions::DOJumpSequence(jumper, kJumpUnit, kJumpForce);
}

}  // namespace Sirenford
