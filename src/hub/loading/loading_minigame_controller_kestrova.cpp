/*
 * Runs a small waiting game out of the toys and characters found among its children. Wake
 * subscribes to them once, while OnEnable hides them and builds the opening again, and
 * ShowEverythingSoon switches them on when its first two seconds are over. From then on the
 * callbacks just record what happened, apart from the throw itself, and Update acts on it: lost
 * toys and tapped characters come back on two timers, and FollowDragging swaps the physics
 * material of the toy in hand.
 */
#include "hub/loading/loading_minigame_controller_kestrova.h"

#include "app_shell/ui/ui_manager.h"
#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

using Self = LoadingMinigameControllerKestrova;

constexpr float kOpeningSeconds = 2;
constexpr float kBackgroundFadeSeconds = 0.5f;
constexpr float kPopScale = 1.4f, kPopSeconds = 0.33f, kPopIntervalSeconds = 0.45f;
constexpr float kReturnScale = 1.5f, kReturnSeconds = 0.5f, kReturnIntervalSeconds = 0.7f;

constexpr float kToyCheckSeconds = 3;
constexpr float kToyLostDistance = 16;
// At 15 from the origin this is still inside the lost distance of 16, so a toy just brought back
// isn't taken for lost again.
const Vec3 kToyDropPoint{0, 15, 0};
constexpr float kLeastSpin = 300, kMostSpin = 800;  ///< degrees a second

}  // namespace

void Self::Describe(Type<Self>& type) {
    type.Field("background", &Self::background);
    type.Field("animationsPositions", &Self::animationsPositions);
    type.Field("isDragging", &Self::isDragging);
}
ENGINE_REGISTER(LoadingMinigameControllerKestrova);

void Self::Wake() {
    draggableObjects = GetComponentsInChildren<DraggableObject>();
    skeletonTapObjects = GetComponentsInChildren<PlaySkeletonAnimationOnClicked>();
    for (const auto& toy : draggableObjects) toy->OnDragEndedAction.Add(this, &Self::OnToyReleased);
    for (const auto& character : skeletonTapObjects) character->AddOnTapCallback({this, &Self::OnCharacterTapped});
}

void Self::OnEnable() {
    m_opening = Tweens::NewSequence(this);
    for (const auto& toy : draggableObjects) toy->SetActive(false);
    float popTime = kOpeningSeconds;
    for (const auto& character : skeletonTapObjects) {
        character->GetTransform().SetLocalScale(0);
        character->allowTouch = true;
        character->SetActive(false);
        // Three characters pop at 2, 2.45 and 2.9 seconds. The first pop must not come before
        // kOpeningSeconds, as the characters are switched off until then.
        m_opening.Insert(popTime, Tweens::Scale(character, kPopScale, kPopSeconds).Easing(Ease::InOutSine));
        popTime += kPopIntervalSeconds;
    }
    if (background) {
        // The background's own alpha becomes the target of the fade, so it has to be read before
        // it is zeroed.
        const float alpha = std::exchange(background->color.a, 0.0f);
        m_opening.Insert(0, Tweens::Fade(background, alpha, kBackgroundFadeSeconds).Easing(Ease::InOutSine));
    }
    StartRoutine(ShowEverythingSoon());
}

// Left half faded, the background would take that for its own alpha the next time.
void Self::OnDisable() { m_opening.Complete(); }

Routine Self::ShowEverythingSoon() {
    co_await Seconds(kOpeningSeconds);
    if (const auto popups = QY::UIManager::PopupTools()) popups->CloseWaitingOzzimar();
    for (const auto& toy : draggableObjects) toy->SetActive(true);
    for (const auto& character : skeletonTapObjects) character->SetActive(true);
}

void Self::Update() {
    if ((m_timer += Time::Delta()) > kToyCheckSeconds) BringBackLostToys();
    if ((m_tapTimer += Time::Delta()) > kReturnIntervalSeconds) BringBackOneCharacter();
    FollowDragging();
}

void Self::BringBackLostToys() {
    m_timer = 0;
    for (const auto& toy : draggableObjects) {
        Transform& transform = toy->GetTransform();
        // The distance is measured in local space but the drop point is a world position. The two
        // agree as long as the parents stay at the world's origin.
        if (glm::length(transform.LocalPosition()) <= kToyLostDistance) continue;
        // Without this the toy would go on from the drop point with the speed that lost it.
        if (const auto body = toy->Rigidbody2D()) body->Stop();
        transform.SetEulerAngles(Vec3(0));
        transform.SetPosition(kToyDropPoint);
    }
}

// A character counts as gone while its allowTouch is false. One returns per call, the first in
// list order rather than the first tapped, so several that are gone come back 0.7 seconds apart.
void Self::BringBackOneCharacter() {
    m_tapTimer = 0;
    const auto gone =
        std::ranges::find_if(skeletonTapObjects, [](const auto& character) { return !character->allowTouch; });
    if (gone == skeletonTapObjects.end() || animationsPositions.empty()) return;

    const Ref<PlaySkeletonAnimationOnClicked> character = *gone;
    character->allowTouch = true;
    character->GetTransform().SetLocalScale(0);
    character->GetTransform().SetPosition(animationsPositions[m_currentAnimationPositionIndex]->Position());
    // Three positions are used in the order 0, 1, 2, 0. The check for an empty list above also
    // keeps this from dividing by zero.
    m_currentAnimationPositionIndex = (m_currentAnimationPositionIndex + 1) % animationsPositions.size();
    if (const auto placer = character->GetComponent<ScaleAndPlaceInScreenSpace>()) placer->SetEnabled(false);
    // If the character switched itself off after its touch animation, this runs its OnEnable,
    // which clears the flag that makes it ignore taps.
    character->SetActive(true);
    Tweens::Scale(character, kReturnScale, kReturnSeconds).Easing(Ease::InOutSine);
}

// The release is handled before a new grab, because both use m_draggingObject and physicMaterial.
// If toy A is let go and B is grabbed between two updates, A first gets its material back and then
// B's is stored.
void Self::FollowDragging() {
    if (!isDragging && m_lastDragging) SetDraggedMaterial(physicMaterial);
    const auto held = std::ranges::find_if(draggableObjects, [](const auto& toy) { return toy->isDragging; });
    if (!isDragging && held != draggableObjects.end()) {
        isDragging = true;
        m_draggingObject = *held;
        // A draggable toy must have a Collider, whereas its body is optional.
        physicMaterial = m_draggingObject->GetComponent<Collider>()->GetMaterial();
        SetDraggedMaterial(nullptr);
    }
    m_lastDragging = isDragging;
}

void Self::SetDraggedMaterial(const AssetRef<PhysicsMaterial>& material) {
    m_draggingObject->GetComponent<Collider>()->SetMaterial(material);
    if (const auto body = m_draggingObject->Rigidbody2D()) body->SetMaterial(material);
}

void Self::OnToyReleased(Ref<SceneObject> toy, float velocityXScreen, float velocityYScreen) {
    isDragging = false;
    const Camera& camera = *Camera::Main();
    RigidBody& body = *toy->GetOrAddComponent<RigidBody>();
    // Subtracting the plane point of screen zero leaves a pure velocity. If screen x 0 falls on -5
    // and 100 on -4, a throw of 100 gives 1 unit a second.
    body.SetVelocity(
        ToVec2(camera.ScreenToPlane({velocityXScreen, velocityYScreen}, 0) - camera.ScreenToPlane(Vec2(0), 0)));
    body.SetAngularVelocity(Random::Range(kLeastSpin, kMostSpin));
}

void Self::OnCharacterTapped(PlaySkeletonAnimationOnClicked& character, Vec3) {
    // The first tap marks the character as gone and restarts the wait. Tapping it again before it
    // returns doesn't put the return off.
    if (std::exchange(character.allowTouch, false)) m_tapTimer = 0;
}
