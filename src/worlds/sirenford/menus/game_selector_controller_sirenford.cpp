/*
 * Runs the truck selection screen: it slides the map panel in and out, lets one truck at a time
 * take taps, and makes a random truck hop at intervals. Start puts the panel in its closed state
 * and, with the swipe selector in use, maps each truck's parent transform to its
 * PlayerSelectorSirenford. Update then reads mapOpen and the selector's current transform every
 * frame to switch the button and colliders, while ToggleMap flips mapOpen and animates the panel.
 * ConfirmFocusedCar uses the map built in Start, so it finds nothing before Start has run.
 */
#include "worlds/sirenford/menus/game_selector_controller_sirenford.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "worlds/sirenford/world_manager/analytics.h"

using namespace Engine;

namespace {

constexpr float kJumpPower = 0.7f;
constexpr int kJumps = 2;
constexpr float kJumpSeconds = 0.8f;

// The panel's anchors: one screen below the view, and filling it.
constexpr Vec2 kClosedMin{0, -1}, kClosedMax{1, 0}, kOpenMin{0, 0}, kOpenMax{1, 1};

}  // namespace

void GameSelectorControllerSirenford::Describe(Type<GameSelectorControllerSirenford>& type) {
    using Self = GameSelectorControllerSirenford;
    type.Field("m_carSelectorColliders", &Self::m_carSelectorColliders);
    type.Field("m_playerSelectors", &Self::m_playerSelectors);
    type.Field("m_vehicleSelectionParticles", &Self::m_vehicleSelectionParticles);
    type.Field("useSwipeSelector", &Self::useSwipeSelector);
    type.Field("selector", &Self::selector);
    type.Field("btnConfirmSelection", &Self::btnConfirmSelection);
    // Start and ToggleMap use levelSelectContainer and backgroundGroup without a null check, so
    // both have to stay required.
    type.Field("levelSelectContainer", &Self::levelSelectContainer).Required();
    type.Field("backgroundGroup", &Self::backgroundGroup).Required();
    type.Field("mapAnimationSpeed", &Self::mapAnimationSpeed);
    // ToggleMap is overloaded, so a plain member pointer would be ambiguous; the lambdas pick one
    // overload each under the same operation name.
    type.Operation("ToggleMap", [](Self& self) { self.ToggleMap(); });
    type.Operation("ToggleMap", [](Self& self, bool state) { self.ToggleMap(state); });
    type.Operation("ConfirmFocusedCar", &Self::ConfirmFocusedCar);
    type.Operation("PlayRandomJump", &Self::PlayRandomJump);
    type.Operation("StopRandomJump", &Self::StopRandomJump);
    type.Operation("SetCarSelectorsEnabled", &Self::SetCarSelectorsEnabled);
}
ENGINE_REGISTER(GameSelectorControllerSirenford);

void GameSelectorControllerSirenford::Start() {
    Sirenford::Analytics::SendEvent_GameSelectionStarted();
    backgroundGroup->alpha = 0;
    backgroundGroup->blocksRaycasts = false;
    levelSelectContainer->SetAnchors(kClosedMin, kClosedMax);
    mapOpen = false;
    m_timer = kFirstJumpTimer;
    if (!useSwipeSelector) return;
    // The lists are matched by index and the shorter one ends the loop: with three colliders and
    // two selectors, only indices 0 and 1 are paired. If two colliders share a parent, the later
    // selector replaces the earlier.
    for (size_t i = 0; i < m_carSelectorColliders.size() && i < m_playerSelectors.size(); ++i) {
        if (m_carSelectorColliders[i]) {
            transformSelectorPairs[m_carSelectorColliders[i]->GetTransform().Parent()] = m_playerSelectors[i];
        }
    }
}

void GameSelectorControllerSirenford::Update() {
    if (useSwipeSelector && selector) {
        const Ref<Transform> selected = selector->Selected();
        if (btnConfirmSelection) btnConfirmSelection->Owner().SetActive(!mapOpen && selected);
        for (const Ref<Collider>& collider : m_carSelectorColliders) {
            // Worked out afresh each frame, so closing the panel gives the front truck its
            // collider back without further calls. An empty selection disables them all.
            if (collider) collider->SetEnabled(!mapOpen && selected && collider->GetTransform().Parent() == selected);
        }
    }
    m_timer += Time::Delta();
    if (m_timer > kJumpPeriod) {
        // Going back to zero, not subtracting the period, means a very long frame causes one jump
        // and not several in a row.
        m_timer = 0;
        PlayRandomJump();
    }
}

void GameSelectorControllerSirenford::PlayRandomJump() {
    if (m_playerSelectors.empty()) return;
    const auto& chosen =
        m_playerSelectors[QY::DataManager::GetRandomRange(0, static_cast<int>(m_playerSelectors.size()))];
    if (!chosen) return;
    // A selector fills in its own jumper in OnEnable; the fallback covers one that has not been
    // enabled yet.
    const Ref<Transform> jumper = chosen->jumper ? chosen->jumper : Ref<Transform>(chosen->GetTransform());
    // The goal is the jumper's own local position, so it hops on the spot. The tween is tied to
    // this controller's transform, not the jumper's, which is how StopRandomJump and OnDestroy can
    // find it.
    Tweens::JumpLocal(jumper, jumper->LocalPosition(), kJumpPower, kJumps, kJumpSeconds)
        .Easing(Ease::Linear)
        .WithTarget(GetTransform());
}

// Leaves m_timer running, so Update starts another jump when the period is next over.
void GameSelectorControllerSirenford::StopRandomJump() { Tweens::Kill(GetTransform()); }

// Holds only while Update is not managing the colliders: with useSwipeSelector on and a selector
// set, the next frame overwrites it.
void GameSelectorControllerSirenford::SetCarSelectorsEnabled(bool enabled) {
    for (const Ref<Collider>& collider : m_carSelectorColliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void GameSelectorControllerSirenford::ToggleMap() {
    mapOpen = !mapOpen;
    if (selector) selector->SetAllowTouch(!mapOpen);
    if (btnConfirmSelection && !m_btnConfirmSelectionAnim) {
        // Update may have deactivated the button, so the search has to include inactive objects.
        m_btnConfirmSelectionAnim = btnConfirmSelection->GetComponentInChildren<TweenPlayer>(Inactive::Include);
    }
    if (m_btnConfirmSelectionAnim) mapOpen ? m_btnConfirmSelectionAnim->Pause() : m_btnConfirmSelectionAnim->Play();

    const Ref<RectTransform> panel = levelSelectContainer;
    const auto anchor = [panel](Vec2 from, Vec2 to, float seconds, bool isMax) {
        // The setter runs on later frames, after ToggleMap has returned, so it keeps its own copy
        // of the panel reference.
        return Tweens::Between(panel, from, to, seconds, [panel, isMax](Vec2 value) {
            isMax ? panel->SetAnchorMax(value) : panel->SetAnchorMin(value);
        });
    };
    const bool open = mapOpen;
    // Both anchors move together from wherever they are now, so the panel keeps its size and a
    // toggle halfway starts from the current position. The background takes or releases raycasts
    // only on completion, according to mapOpen at that moment.
    Tweens::NewSequence(GetTransform())
        .Append(
            anchor(panel->AnchorMax(), open ? kOpenMax : kClosedMax, mapAnimationSpeed, true).Easing(Ease::InOutBack))
        .Join(
            anchor(panel->AnchorMin(), open ? kOpenMin : kClosedMin, mapAnimationSpeed, false).Easing(Ease::InOutBack))
        .Join(Tweens::Fade(backgroundGroup, open ? 1.f : 0.f, mapAnimationSpeed))
        .OnComplete(this, [this] { backgroundGroup->blocksRaycasts = mapOpen; });
    if (open && m_vehicleSelectionParticles) m_vehicleSelectionParticles->Play();
}

void GameSelectorControllerSirenford::ToggleMap(bool state) {
    // Presets the opposite so that the flip in ToggleMap lands on the wanted state: for true,
    // mapOpen becomes false and then true. Asking for the present state still runs the animation
    // again.
    mapOpen = !state;
    ToggleMap();
}

void GameSelectorControllerSirenford::ConfirmFocusedCar() {
    if (!useSwipeSelector || !selector) return Log::Error("No item to focus on in this configuration");
    const Ref<Transform> selected = selector->Selected();
    if (!selected) return Log::Error("No target selected");
    const auto found = transformSelectorPairs.find(selected);
    // Calls the selector directly, so neither its collider nor the slide distance is checked. A
    // transform without a paired selector is ignored.
    if (found != transformSelectorPairs.end() && found->second) found->second->OnTapOnObject();
}

void GameSelectorControllerSirenford::OnDestroy() {
    if (m_btnConfirmSelectionAnim) m_btnConfirmSelectionAnim->Kill();
    // The jumps and the panel's sequence are both tied to this transform, so one call ends them
    // before their callbacks can reach a destroyed controller.
    Tweens::Kill(GetTransform());
}
