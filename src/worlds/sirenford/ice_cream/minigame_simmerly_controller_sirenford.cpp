/*
 * Runs an ice-cream minigame from its intro, through touch-driven stacking, to the load of another
 * scene. Start launches a coroutine that loads the background, starts loading both characters,
 * slides the scoop tray in and calls ResetIceCream to build a cone. The touch callbacks then share
 * one state: OnTouchBegan fills m_currentIngredient, OnTouchUpdated decides whether it snaps to
 * m_lastSupport, and OnTouchEnded attaches or drops it. SetPreviousSupport makes an attached scoop
 * the next support and counts it. LeaveMinigame sets m_ending, which shuts out touches and resets,
 * and starts the chain of tweens and coroutines that ends in OnEndingAnimationFinished.
 */
#include "worlds/sirenford/ice_cream/minigame_simmerly_controller_sirenford.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/car_physics_controller.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/sirenford/map_generation/map_generation_tools.h"
#include "worlds/sirenford/truck/player_movement_sirenford.h"
#include "worlds/sirenford/world_manager/constants.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using namespace Engine;

namespace Sirenford {
namespace {

// Each touch update starts a new move of this length, so it has to stay short for the ingredient
// to keep up with the finger.
constexpr float kHeldMoveSeconds = 0.05f;
// Scales the release velocity down to a push: 400 becomes 2.
constexpr float kDropVelocityShare = 0.005f;
constexpr float kHiderFadeSeconds = 1;
constexpr float kHudFadeSeconds = 2, kHudFadeDelay = 2;
// kTraysInAt counts from the start of the first-scoop sequence, while the two pauses are waits
// inside it.
constexpr float kFirstScoopPause = 1.2f, kConeMoveSeconds = 1, kTraysInAt = 2, kEndButtonPause = 2;
constexpr float kEndButtonWobble = 6, kEndButtonWobbleSeconds = 1, kEndButtonWobbleDelay = 0.1f;
constexpr float kConeGrow = 1.33f, kConeGrowSeconds = 0.4f, kConeJumpPower = 3, kEatPause = 0.3f;
constexpr float kConeWobble = -7, kConeWobbleSeconds = 0.5f, kConeWobbleDelay = 0.4f;
// An even number of yoyo legs brings the cone back to the angle it started from.
constexpr int kConeWobbleLegs = 10;
constexpr float kJumpUnit = 0.18f, kJumpForce = 2;
constexpr int kJumps = 3;
constexpr float kPlayerVoiceDelay = 0.2f, kNpcVoiceDelay = 1;

// The reference is taken by value so that the coroutine keeps its own copy across the awaits. A
// null character ends the loop before the first leap, and the test is repeated because the
// character may be gone after an awaited leap.
Routine HopThrice(Ref<SceneObject> character) {
    for (int jump = 0; jump < kJumps && character; ++jump) {
        const Sequence leap = TweenQYExtensions::DOJumpSequence(character->GetTransform(), kJumpUnit, kJumpForce);
        if (!leap) co_return;
        co_await leap;
    }
}

}  // namespace

// The string is the name each field is registered under, independent of the C++ member, so
// renaming a member does not change it.
void MinigameSimmerlySoundsContainerSirenford::Describe(Type<MinigameSimmerlySoundsContainerSirenford>& type) {
    using Self = MinigameSimmerlySoundsContainerSirenford;
    type.Field("grabIngredient", &Self::grabIngredient);
    type.Field("placeIceCreamIngredient", &Self::placeIceCreamIngredient);
    type.Field("placeToppingIngredient", &Self::placeToppingIngredient);
    type.Field("ingredientThrown", &Self::ingredientThrown);
    type.Field("clickEndButton", &Self::clickEndButton);
    type.Field("showIcecream", &Self::showIcecream);
    type.Field("dynamicVoicePlayer", &Self::dynamicVoicePlayer);
    type.Field("dynamicVoiceNPC", &Self::dynamicVoiceNPC);
}
ENGINE_REGISTER(MinigameSimmerlySoundsContainerSirenford);

void MinigameSimmerlyControllerSirenford::Describe(Type<MinigameSimmerlyControllerSirenford>& type) {
    using Self = MinigameSimmerlyControllerSirenford;
    // References marked Required are used further down without a null test, whereas the optional
    // ones are tested before use. Making one optional means adding that test.
    type.Field("selectionData", &Self::selectionData).Required();
    type.Field("pnjTemplate", &Self::pnjTemplate);
    type.Field("hiderSpriteTransRef", &Self::hiderSpriteTransRef);
    type.Field("m_mainCanvasGroup", &Self::m_mainCanvasGroup).Required();
    type.Field("m_endingButtonTweener", &Self::m_endingButtonTweener);
    type.Field("soundsContainer", &Self::soundsContainer).Required();
    type.Field("loadSelectionMenuOnFinished", &Self::loadSelectionMenuOnFinished);
    type.Field("m_usePlayerAddress", &Self::m_usePlayerAddress);
    type.Field("m_playerAddress", &Self::m_playerAddress);
    type.Field("m_endingParticles", &Self::m_endingParticles);
    type.Field("useBackgroundAddress", &Self::useBackgroundAddress);
    type.Field("backgroundTemplateNamePath", &Self::backgroundTemplateNamePath);
    type.Field("defaultBackgroundTemplate", &Self::defaultBackgroundTemplate);
    type.Field("charactersScaleCoeff", &Self::charactersScaleCoeff);
    // These fifteen members share one type, so one list of member pointers can register them all
    // as Required.
    for (const auto& [name, field] : {std::pair{"pnjStart", &Self::pnjStart},
                                      {"pnjEnd", &Self::pnjEnd},
                                      {"playerStart", &Self::playerStart},
                                      {"playerEnd", &Self::playerEnd},
                                      {"supportsParent", &Self::supportsParent},
                                      {"supportsOutTransform", &Self::supportsOutTransform},
                                      {"supportsInTransform", &Self::supportsInTransform},
                                      {"toppersParent", &Self::toppersParent},
                                      {"toppersOutTransform", &Self::toppersOutTransform},
                                      {"toppersInTransform", &Self::toppersInTransform},
                                      {"shakersParent", &Self::shakersParent},
                                      {"shakersOutTransform", &Self::shakersOutTransform},
                                      {"shakersInTransform", &Self::shakersInTransform},
                                      {"conePosition", &Self::conePosition},
                                      {"coneSecondPosition", &Self::coneSecondPosition}}) {
        type.Field(name, field).Required();
    }
    type.Field("backgroundRoof", &Self::backgroundRoof);
    type.Field("outRoof", &Self::outRoof);
    type.Field("resetIcecreamButton", &Self::resetIcecreamButton);
    type.Field("hudAnimator", &Self::hudAnimator);
    type.Field("hudShowEndButtonParam", &Self::hudShowEndButtonParam);
    type.Field("hudHideEndButtonParam", &Self::hudHideEndButtonParam);
    type.Field("hudHideButtonsParam", &Self::hudHideButtonsParam);
    type.Field("ballColliderExample", &Self::ballColliderExample);
    type.Field("sceneInitDelay", &Self::sceneInitDelay);
    type.Field("parentsAnimDuration", &Self::parentsAnimDuration);
    type.Field("parentsAnimDelay", &Self::parentsAnimDelay);
    type.Field("charactersMoveAnimDuration", &Self::charactersMoveAnimDuration);
    type.Field("cameraZoomOutDuration", &Self::cameraZoomOutDuration);
    type.Field("cameraZoomOutCoeff", &Self::cameraZoomOutCoeff);
    type.Field("cameraZoomOutCoeffTablet", &Self::cameraZoomOutCoeffTablet);
    type.Field("giveConeDuration", &Self::giveConeDuration);
    type.Field("coneToCharacterCoeff", &Self::coneToCharacterCoeff);
    type.Field("delayBeforeEat", &Self::delayBeforeEat);
    type.Field("coneEatDuration", &Self::coneEatDuration);
    type.Field("coneTemplate", &Self::coneTemplate).Required();
    type.Field("coneAppearTime", &Self::coneAppearTime);
    type.Field("coneAppearDelay", &Self::coneAppearDelay);
    type.Field("maxBalls", &Self::maxBalls);
    type.Field("unsnapOffsetCoeff", &Self::unsnapOffsetCoeff);
    type.Operation("ResetIceCream", &Self::ResetIceCream);
    type.Operation("LeaveMinigame", &Self::LeaveMinigame);
}
ENGINE_REGISTER(MinigameSimmerlyControllerSirenford);

// Touches can arrive while the intro still runs; OnTouchBegan ignores them until m_cone is set.
void MinigameSimmerlyControllerSirenford::Start() {
    QY::TouchManager::AddTouchListener(this);
    m_supports.clear();
    StartRoutine(InitSceneAsync());
}

// Both characters were created by this controller, which therefore destroys them. The listener may
// already have been removed by LeaveMinigame.
void MinigameSimmerlyControllerSirenford::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    m_firstScoopSequence.Kill();
    if (m_pnjInstance) Destroy(m_pnjInstance);
    if (m_playerInstance) {
        // AllowInput has to be reached through the truck, so it is set to true before the truck is
        // destroyed.
        if (const auto truck = m_playerInstance->GetComponent<PlayerMovementSirenford>(); truck && truck->AllowInput) {
            truck->AllowInput->SetTrue();
        }
        Destroy(m_playerInstance);
    }
}

// The animator and the trigger names are optional: a missing one makes the call do nothing.
void MinigameSimmerlyControllerSirenford::Hud(const std::string& trigger) const {
    if (hudAnimator && !trigger.empty()) hudAnimator->SetTrigger(trigger);
}

// Plays the intro as a chain of waits. With the default delays, counted from the end of the
// background load, the scoop tray starts at 1.5 s, the HUD becomes interactable at 1.9 s and the
// cone appears at 3.4 s.
Routine MinigameSimmerlyControllerSirenford::InitSceneAsync() {
    if (resetIcecreamButton) resetIcecreamButton->Owner().SetActive(false);
    // The HUD is hidden and blocked before the first await, so it cannot show or react while the
    // background loads.
    m_mainCanvasGroup->interactable = false;
    m_mainCanvasGroup->alpha = 0;
    co_await InstantiateBackgroundAsync();
    // The loading animation stops after the background is in place, so that the stand does not
    // appear without it.
    if (const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
    // Both loads run side by side and are not awaited. The intro goes on without them, so later
    // code has to accept a null m_playerInstance or m_pnjInstance.
    StartTask(InstantiatePlayerAsync());
    StartTask(InstantiateNPCAsync());
    for (const auto& [tray, out] : {std::pair{supportsParent, supportsOutTransform},
                                    {toppersParent, toppersOutTransform},
                                    {shakersParent, shakersOutTransform}}) {
        tray->SetPosition(out->Position());
    }
    const Ref<Transform> hider = hiderSpriteTransRef ? hiderSpriteTransRef->Transform() : nullptr;
    if (const Ref<SpriteRenderer> picture = hider ? hider->GetComponent<SpriteRenderer>() : nullptr) {
        // The alpha set on the sprite is remembered as the fade's target before it is cleared;
        // reading it afterwards would give 0.
        const float alpha = picture->color.a;
        picture->SetAlpha(0);
        Tweens::Fade(picture, alpha, kHiderFadeSeconds).Delay(sceneInitDelay + parentsAnimDelay);
    }
    co_await Seconds(sceneInitDelay);
    MoveIngredientsParent(supportsParent, supportsInTransform);
    co_await Seconds(parentsAnimDelay);
    // Interaction opens at once, while the fade-in itself waits another two seconds.
    m_mainCanvasGroup->interactable = true;
    Tweens::Fade(m_mainCanvasGroup, 1, kHudFadeSeconds).Delay(kHudFadeDelay).Easing(Ease::InOutSine);
    co_await Seconds(coneAppearDelay);
    // m_cone is still null on this first call, so nothing is dropped and a cone is built straight
    // away.
    ResetIceCream();
}

/// A background that fails to load gives way to the default one, or to none.
Task<> MinigameSimmerlyControllerSirenford::InstantiateBackgroundAsync() {
    AssetRef<Template> background = defaultBackgroundTemplate;
    // A path of spaces and tabs alone counts as no path.
    const bool byAddress = useBackgroundAddress && backgroundTemplateNamePath &&
                           backgroundTemplateNamePath->text().find_first_not_of(" \t") != std::string::npos;
    if (byAddress) {
        // The optional has three states: empty while loading, a null reference after a failure, a
        // template after success. It is shared because the callbacks and this coroutine both need
        // it, whichever finishes last.
        const auto loaded = std::make_shared<std::optional<AssetRef<Template>>>();
        // The variable holds a prefix: "stands/" with a map named "beach" gives
        // "stands/beach.prefab".
        const std::string address = backgroundTemplateNamePath->text() + selectionData->MapName() + ".prefab";
        QY::AddressablesManager::LoadAssetAsync<Template>(
            address, {this, [loaded](AssetRef<Template> found) { *loaded = found; }},
            {this, [loaded](std::string failed) {
                 // The failure has to store a value too, otherwise the wait below would never end
                 // and the intro would stop here.
                 Log::Error("No ice-cream stand at {}", failed);
                 *loaded = AssetRef<Template>();
             }});
        co_await Until([loaded] { return loaded->has_value(); });
        // The outer star opens the pointer and the inner one the optional; a null template leaves
        // the default in place.
        if (**loaded) background = **loaded;
    }
    if (background) Instantiate(background, {.parent = GetTransform(), .position = Vec3(0)});
}

// Takes a freshly created character out of the driving physics, so that from here on the tweens of
// the ending can place it. The scale comes from the start marker: 0.5 with a coefficient of 2
// gives 1.
void MinigameSimmerlyControllerSirenford::PrepareCharacter(SceneObject& character, Vec3 baseScale) const {
    if (const auto car = character.GetComponent<QY::Cars::CarPhysicsController>()) car->StopMotor();
    if (const auto body = character.GetComponentInChildren<RigidBody>()) {
        body->SetVelocity({0, 0});
        body->SetKinematic(true);
    }
    character.GetTransform().SetLocalScale(baseScale * charactersScaleCoeff);
}

// The address comes from the variable if m_usePlayerAddress is on and the variable is set,
// otherwise from the selected character. With neither, it is passed on empty.
Routine MinigameSimmerlyControllerSirenford::InstantiatePlayerAsync() {
    std::string address;
    if (m_usePlayerAddress && m_playerAddress) {
        address = m_playerAddress->text();
    } else if (selectionData->CharacterData()) {
        address = selectionData->CharacterData()->templatePath.Value();
    }
    const AssetRef<Template> truck = co_await MapGenerationTools::LoadPlayerAsync(address);
    // The minigame stays playable without the truck: m_playerInstance remains null and the ending
    // skips it.
    if (!truck) co_return Log::Error("Could not load player");
    m_playerInstance = Instantiate(truck, {.position = playerStart->Position(), .rotation = Quat(1, 0, 0, 0)});
    if (m_playerInstance) PrepareCharacter(*m_playerInstance, playerStart->LocalScale());
}

// The path in the selection data comes first. A blank path or a failed load falls back to
// pnjTemplate, and without that either there is no passer-by.
Routine MinigameSimmerlyControllerSirenford::InstantiateNPCAsync() {
    AssetRef<Template> npc;
    const std::string& path = selectionData->NPCPath;
    if (path.find_first_not_of(" \t") != std::string::npos) npc = co_await MapGenerationTools::LoadNPCAsync(path);
    if (!npc) npc = pnjTemplate;
    if (!npc) co_return;
    m_pnjInstance = Instantiate(npc, {.position = pnjStart->Position(), .rotation = Quat(1, 0, 0, 0)});
    const Vec3 scale = pnjStart->LocalScale();
    // The negative x mirrors the character: a marker scale of (1, 1, 1) becomes (-2, 2, 2) with
    // the default coefficient.
    if (m_pnjInstance) PrepareCharacter(*m_pnjInstance, {-scale.x, scale.y, scale.z});
}

// Returns the tween so that a caller can put it in a sequence or hang a completion on it; others
// simply let it run.
Tween MinigameSimmerlyControllerSirenford::MoveIngredientsParent(const Ref<Transform>& tray,
                                                                 const Ref<Transform>& place) {
    return Tweens::Move(tray, place->Position(), parentsAnimDuration).Easing(Ease::InOutBack);
}

// Runs its body once, however many cones are made. Inactive ingredients are collected too, so one
// that is switched on later can still be picked up.
void MinigameSimmerlyControllerSirenford::InitIngredients() {
    if (m_ingredientsReady) return;
    m_ingredientsReady = true;
    m_ingredients = GetComponentsInChildren<SirenfordSimmerlyIngredient>(Inactive::Include);
    // Without the example collider both distances stay 0, though the ingredients are already
    // collected and can be grabbed.
    if (!ballColliderExample) return Log::Error("No collider set in ballColliderExample");
    const float r = ballColliderExample->Radius();
    // Two balls of radius r touch when their centres are 2r apart. With r = 0.5 a scoop snaps at
    // 1, and with the default coefficient it lets go beyond 1.1.
    m_ballsCollisionDistance = 2 * r;
    m_unsnapDistance = 2 * r * unsnapOffsetCoeff;
}

// Creates an empty cone and makes it the current support. With the default 1.5 s it grows during
// 0.75 s and has finished its turn at 1.1 s, before the jump lands.
void MinigameSimmerlyControllerSirenford::InitCone() {
    const Ref<SceneObject> cone = Instantiate(
        coneTemplate, {.parent = conePosition, .position = conePosition->Position(), .rotation = Quat(1, 0, 0, 0)});
    m_cone = cone ? cone->GetComponent<SirenfordSimmerlySupport>() : nullptr;
    if (!m_cone) return;
    // m_cone must already be assigned here: SetPreviousSupport compares against it, and would
    // otherwise count the cone as a scoop and start the first-scoop sequence.
    SetPreviousSupport(m_cone);
    m_nBalls = 0;
    Transform& place = cone->GetTransform();
    place.SetLocalScale(0);
    Tweens::Scale(place, 1.f, coneAppearTime * 0.5f).Easing(Ease::OutBack, 1.5f);
    Tweens::RotateBy(place, Vec3(0, 0, 360), coneAppearTime * 0.7f).Delay(0.05f);
    const Ref<Collider> area = m_cone->Collider2d();
    // The cone's collider stays off while the cone is in the air and comes back on when the jump
    // completes.
    if (area) area->SetEnabled(false);
    // The jump ends where it began, so the cone hops on the spot.
    Tweens::Jump(place, place.Position(), 2.5f, 1, coneAppearTime).OnComplete(this, [area] {
        if (area) area->SetEnabled(true);
    });
}

/// Once the ending has begun, the cone being served stays.
void MinigameSimmerlyControllerSirenford::ResetIceCream() {
    if (m_ending) return;
    if (m_cone) {
        // A cone without scoops is kept, so repeated presses do not throw away empty cones.
        if (m_nBalls == 0) return;
        if (resetIcecreamButton) resetIcecreamButton->Owner().SetActive(false);
        Hud(hudHideEndButtonParam);
        m_firstScoopSequence.Kill();  // it would pull the dropped cone back, and show the end button for the new one
        // The scoop tray slid out when the stack became full, so it has to come back for the new
        // cone. Below the limit it never left.
        if (m_nBalls >= maxBalls) MoveIngredientsParent(supportsParent, supportsInTransform);
        // The old cone is detached before it drops, which leaves conePosition free for the next
        // one.
        m_cone->GetTransform().SetParent(nullptr);
        m_cone->Drop();
        // The list must be emptied with the cone, or toppings and touches would still be tested
        // against the old scoops.
        m_supports.clear();
    }
    soundsContainer->showIcecream.Play();
    // The ingredients come before the cone, so the one-time search runs before any cone has been
    // created.
    InitIngredients();
    InitCone();
}

// Makes the given support the one that the next scoop goes on, and counts it if it is a scoop. A
// null support or the cone itself is recorded but not counted.
void MinigameSimmerlyControllerSirenford::SetPreviousSupport(Ref<SirenfordSimmerlySupport> support) {
    m_lastSupport = support;
    m_supportCollider = support ? support->GetComponentInChildren<Collider>() : nullptr;
    if (!support || support == m_cone) return;
    // The count is still 0 here because it is raised at the end, which is how the first scoop on a
    // cone is recognised.
    if (m_nBalls == 0) {
        if (resetIcecreamButton) resetIcecreamButton->Owner().SetActive(true);
        const Ref<Transform> cone = m_cone ? Ref<Transform>(m_cone->GetTransform()) : nullptr;
        // The cone waits 1.2 s and then moves for 1 s, until 2.2 s. The two trays start at 2 s, so
        // they overlap the end of that move, and the end button follows after a further pause.
        Sequence first = Tweens::NewSequence(this).Wait(kFirstScoopPause);
        if (cone) first.Append(Tweens::Move(cone, coneSecondPosition->Position(), kConeMoveSeconds));
        first.Insert(kTraysInAt, MoveIngredientsParent(toppersParent, toppersInTransform))
            .Insert(kTraysInAt, MoveIngredientsParent(shakersParent, shakersInTransform))
            .Wait(kEndButtonPause)
            .Call(this, [this] { Hud(hudShowEndButtonParam); });
        // Kept so that a reset, the ending or the destruction of the controller can stop the steps
        // that are still to come.
        m_firstScoopSequence = first;
        if (m_endingButtonTweener) {
            // Starting at -6 degrees makes the endless yoyo swing evenly between -6 and 6.
            m_endingButtonTweener->SetLocalEulerAngles({0, 0, -kEndButtonWobble});
            Tweens::RotateLocal(m_endingButtonTweener, kEndButtonWobble, kEndButtonWobbleSeconds)
                .Easing(Ease::InOutSine)
                .Loops(kForever, Loop::Yoyo)
                .Delay(kEndButtonWobbleDelay);
        }
    }
    ++m_nBalls;
}

// Gives the support side of an ingredient, or null if there is no ingredient or it cannot carry
// anything.
Ref<SirenfordSimmerlySupport> MinigameSimmerlyControllerSirenford::SupportOf(
    const Ref<SirenfordSimmerlyIngredient>& held) {
    return held ? held->supportComponent : nullptr;
}

// Read from the world bounds at each call, so it follows the support's current scale. Without a
// collider it is 0.
float MinigameSimmerlyControllerSirenford::HalfHeight() const {
    return m_supportCollider ? m_supportCollider->WorldBounds().extents.y : 0;
}

// Turns the finger's direction into an angle from straight up, limits it to the support's
// maxAngleFromUp and returns a vector of HalfHeight length. For a finger up and to the left at 45
// degrees and a limit of 30, the result is (-0.5, 0.87) times that length.
Vec3 MinigameSimmerlyControllerSirenford::GetIngredientSnappedPosition(Vec3 touch, Vec3 supportPosition,
                                                                       const SirenfordSimmerlySupport& support) const {
    const Vec3 toTouch = Vec3(touch.x, touch.y, 0) - supportPosition;
    float angle = 0;
    // A finger right on the support has no direction, and normalising a zero vector would give
    // NaN; the angle then stays 0, straight up.
    if (glm::length(Vec2(toTouch)) > 1e-4f) {
        // Rounding can push the dot product slightly past 1, where acos returns NaN, hence the
        // clamp.
        angle = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(Vec2(toTouch)), Vec2(0, 1)), -1.f, 1.f)));
    }
    // acos gives no side, so the sign adds it: positive with the finger to the left, which the
    // negated sine below turns into a negative x.
    const float sign = supportPosition.x - touch.x >= 0 ? 1.f : -1.f;
    angle = std::clamp(angle * sign, -support.maxAngleFromUp, support.maxAngleFromUp);
    const float radians = glm::radians(angle), h = HalfHeight();
    return Vec3(-std::sin(radians), std::cos(radians), 0) * h;
}

// Starts a drag, for a newly grabbed ingredient as well as for a scoop that is already on the
// stack.
void MinigameSimmerlyControllerSirenford::Hold(Ref<SirenfordSimmerlyIngredient> ingredient, Vec3 touch) {
    m_currentIngredient = ingredient;
    m_currentIngredientCollider = ingredient->Collider2d();
    const Ref<SpriteRenderer> picture = ingredient->SpriteRenderer();
    // The order has to be saved before it is raised below, because OnTouchEnded restores it on a
    // normal release.
    m_currentIngredientSortingOrder = picture ? picture->order : 0;
    const Vec3 at = ingredient->GetTransform().Position();
    // Keeps the grip point: an ingredient at (2, 1) touched at (1.5, 1) gets the offset (0.5, 0),
    // so it does not jump to centre itself under the finger.
    m_targetTouchOffset = {at.x - touch.x, at.y - touch.y, 0};
    if (picture && m_lastSupport) picture->order = m_lastSupport->OrderLayerCount() + 1;
    m_isDragging = true;
}

// Tries the ingredients first and the scoops on the stack second. A touch does nothing while
// something is held, before there is a cone, or once the ending has begun.
void MinigameSimmerlyControllerSirenford::OnTouchBegan(Vec3 worldPos) {
    if (m_currentIngredient || !m_cone || m_ending) return;
    for (const Ref<SirenfordSimmerlyIngredient>& ingredient : m_ingredients) {
        const Ref<Collider> area = ingredient ? ingredient->Collider2d() : nullptr;
        if (!area || !area->ActiveAndEnabled() || !area->Contains(Vec2(worldPos))) continue;
        // What is held is the object Grab returns, which need not be the one touched. If it
        // returns null, the search goes on with the next ingredient.
        const Ref<SirenfordSimmerlyIngredient> handed = ingredient->Grab();
        if (!handed) continue;
        soundsContainer->grabIngredient.Play();
        Hold(handed, worldPos);
        if (handed->Type() == IngredientType::Shaker) {
            // The shaker gets the address of the scoop list, not a copy of it.
            if (const auto shaker = handed.As<SirenfordSimmerlyShaker>()) shaker->SetModeShake(&m_supports);
        }
        return;
    }
    if (m_nBalls <= 1) return;
    // Goes from the top scoop downwards and stops before index 0, so the scoop resting on the cone
    // cannot be moved. With three scoops it visits 2 and then 1.
    for (size_t index = m_supports.size(); index-- > 1;) {
        const Ref<SirenfordSimmerlySupport>& scoop = m_supports[index];
        const Ref<Collider> area = scoop ? scoop->Collider2d() : nullptr;
        if (!area || !area->Contains(Vec2(worldPos))) continue;
        Hold(scoop, worldPos);
        // m_forceSnap marks a scoop that is already placed: it can slide around its support but
        // not come off it.
        m_isSnapped = m_forceSnap = true;
        return;
    }
}

void MinigameSimmerlyControllerSirenford::MoveHeldTo(Vec3 target) const {
    Tweens::Move(m_currentIngredient->GetTransform(), target, kHeldMoveSeconds);
}

// Moves the held ingredient freely or snaps it to a support. The rules differ for a scoop going on
// the cone and one going on another scoop.
void MinigameSimmerlyControllerSirenford::OnTouchUpdated(Vec3 worldPos) {
    if (!m_currentIngredient) return;
    const Vec3 t = Vec3(worldPos.x, worldPos.y, 0) + m_targetTouchOffset;
    const bool scoop = m_currentIngredient->Type() == IngredientType::Support;
    // Toppings, shakers and a new scoop on a full stack just follow the finger. Such a scoop never
    // becomes snapped, so it is thrown on release.
    if (!(scoop && (m_nBalls < maxBalls || m_forceSnap)) || !m_supportCollider || !m_lastSupport) return MoveHeldTo(t);
    const Vec3 p = m_supportCollider->GetTransform().Position();
    const float h = HalfHeight();
    if (m_lastSupport != m_cone) {
        const float d = glm::distance(Vec2(t), Vec2(p));
        // Snapping and letting go use two distances, so a finger trembling near the limit does not
        // make the scoop flicker. With limits of 1 and 1.1, a scoop at 1.05 keeps the state it
        // had.
        if (!m_isSnapped && d <= m_ballsCollisionDistance) m_isSnapped = true;
        // This test comes after the snap, so a point below the support's centre and farther away
        // than h ends up unsnapped even within the snap distance.
        if (m_isSnapped && !m_forceSnap && (d > m_unsnapDistance || (t.y < p.y && d > h))) m_isSnapped = false;
        if (!m_isSnapped) return MoveHeldTo(t);
        // A placed scoop turns around the support it was put on, which may be lower down than the
        // top of the stack; a new one has no such support yet and uses the last.
        const Ref<SirenfordSimmerlySupport> support =
            m_currentIngredient->supportSelf ? m_currentIngredient->supportSelf : m_lastSupport;
        const Vec3 offset = GetIngredientSnappedPosition(worldPos, support->GetTransform().Position(), *support);
        support->SnapIngredient(m_currentIngredient, support->GetTransform().Position() + offset * h, true);
        return;
    }
    const Ref<Collider> cone = m_cone->Collider2d();
    if (cone && cone->Contains(Vec2(t))) {
        // On the cone the scoop has one fixed place, at the upper edge of the collider, so it is
        // snapped once on entry and not at each update.
        if (!m_isSnapped) m_lastSupport->SnapIngredient(m_currentIngredient, p + Vec3(0, h, 0), true);
        m_isSnapped = true;
        return;
    }
    m_isSnapped = false;
    m_currentIngredient->GetTransform().SetPosition(t);
    MoveHeldTo(t);
}

// Settles the drag: a topping needs a scoop close by, a scoop needs to be snapped, and whatever
// does not fit is dropped with the finger's push.
void MinigameSimmerlyControllerSirenford::OnTouchEnded(Vec3, float vx, float vy) {
    if (!m_currentIngredient) return;
    const Ref<SirenfordSimmerlyIngredient> held = m_currentIngredient;
    // A scoop that was already placed is counted and listed, so letting go of it only clears the
    // drag state.
    if (!m_forceSnap) {
        if (const Ref<SpriteRenderer> picture = held->SpriteRenderer())
            picture->order = m_currentIngredientSortingOrder;
        const Vec2 push = Vec2(vx, vy) * kDropVelocityShare;
        const auto thrown = [&] {
            soundsContainer->ingredientThrown.Play();
            held->Drop(push);
        };
        if (held->Type() == IngredientType::Topper) {
            Ref<SirenfordSimmerlySupport> receiver;
            // Searches from the top scoop down, so where several are in reach the topping goes to
            // the uppermost. The cone is not in the list, so a topping let go over a bare cone is
            // thrown.
            for (auto scoop = m_supports.rbegin(); scoop != m_supports.rend() && ballColliderExample; ++scoop) {
                const Ref<Collider> own = held->Collider2d(), theirs = *scoop ? (*scoop)->Collider2d() : nullptr;
                if (own && theirs &&
                    glm::distance(own->GetTransform().Position(), theirs->GetTransform().Position()) <
                        m_ballsCollisionDistance) {
                    receiver = *scoop;
                    break;
                }
            }
            if (receiver) {
                receiver->AddTopper(held);
                soundsContainer->placeToppingIngredient.Play();
                if (resetIcecreamButton) resetIcecreamButton->Owner().SetActive(true);
                held->Use();
            } else {
                thrown();
            }
        } else if (held->Type() == IngredientType::Support && m_isSnapped && m_lastSupport && m_supportCollider) {
            // Must come before SetPreviousSupport replaces m_lastSupport, or the scoop would be
            // recorded as its own support.
            held->supportSelf = m_lastSupport;
            m_lastSupport->AddSupport(held, m_supportCollider->GetTransform().Position(), true);
            const Ref<SirenfordSimmerlySupport> scoop = SupportOf(held);
            // Raises m_nBalls, so the comparison with maxBalls below already includes this scoop:
            // the third one gives 3 == 3 and sends the tray away.
            SetPreviousSupport(scoop);
            // The search keeps a scoop from being listed twice.
            if (scoop && std::ranges::find(m_supports, scoop) == m_supports.end()) {
                soundsContainer->placeIceCreamIngredient.Play();
                m_supports.push_back(scoop);
                if (resetIcecreamButton) resetIcecreamButton->Owner().SetActive(true);
                if (m_nBalls == maxBalls) MoveIngredientsParent(supportsParent, supportsOutTransform);
            }
            held->Use();
        } else {
            // A shaker ends here as well, since it does its work while it is held.
            thrown();
        }
    }
    // Until this is null again, OnTouchBegan refuses further touches.
    m_currentIngredient = nullptr;
    m_isDragging = m_isSnapped = m_forceSnap = false;
}

/// The end and reset buttons stay live during the ending: a second press is ignored.
void MinigameSimmerlyControllerSirenford::LeaveMinigame() {
    if (m_ending) return;
    m_ending = true;
    // If it kept running, it would bring the trays back in and show the end button again during
    // the ending.
    m_firstScoopSequence.Kill();
    QY::TouchManager::RemoveTouchListener(this);
    Hud(hudHideButtonsParam);
    Hud(hudHideEndButtonParam);
    if (backgroundRoof && outRoof) {
        const Ref<Transform> roof = backgroundRoof;
        Tweens::Move(roof, outRoof->Position(), parentsAnimDuration).OnComplete(this, [roof] {
            if (roof) roof->Owner().SetActive(false);
        });
    }
    soundsContainer->clickEndButton.Play();
    if (m_endingParticles) m_endingParticles->Play();
    for (const auto& [tray, out] : {std::pair{supportsParent, supportsOutTransform},
                                    {toppersParent, toppersOutTransform},
                                    {shakersParent, shakersOutTransform}}) {
        const Ref<Transform> moved = tray;
        // The three trays move for the same time, and one of them is picked to go on with the
        // ending; otherwise SetEndAnimation would run three times.
        const bool last = tray == shakersParent;
        MoveIngredientsParent(tray, out).OnComplete(this, [this, moved, last] {
            if (moved) moved->Owner().SetActive(false);
            if (last) SetEndAnimation();
        });
    }
}

// Either both characters move or neither does: with one missing, the other stays where it is.
void MinigameSimmerlyControllerSirenford::MoveCharacters() {
    if (!m_playerInstance || !m_pnjInstance) return;
    Tweens::Move(m_playerInstance->GetTransform(), playerEnd->Position(), charactersMoveAnimDuration);
    Tweens::Move(m_pnjInstance->GetTransform(), pnjEnd->Position(), charactersMoveAnimDuration);
}

// Runs when the trays are out. It duplicates the finished cone so that each character gets one,
// hands both over while the camera zooms out, and then starts the eating.
void MinigameSimmerlyControllerSirenford::SetEndAnimation() {
    const Ref<Transform> hider = hiderSpriteTransRef ? hiderSpriteTransRef->Transform() : nullptr;
    if (const Ref<SpriteRenderer> picture = hider ? hider->GetComponent<SpriteRenderer>() : nullptr) {
        Tweens::Fade(picture, 0, cameraZoomOutDuration);
    }
    MoveCharacters();
    // Without a cone there is nothing to serve, so the scene changes at once.
    if (!m_cone) return OnEndingAnimationFinished();
    const Ref<SceneObject> copy = Instantiate(m_cone->Owner(), {.position = m_cone->GetTransform().Position()});
    const Ref<SirenfordSimmerlySupport> second = copy ? copy->GetComponent<SirenfordSimmerlySupport>() : nullptr;
    if (const Ref<Camera> camera = QY::Constants::Cam::Main()) {
        // A larger orthographic size shows more of the scene: with the default factors, 5 becomes
        // 10 or 12.5.
        const float factor = QY::Functions::ScreenInfo::IsInBigRatio() ? cameraZoomOutCoeff : cameraZoomOutCoeffTablet;
        Tweens::Field(camera, camera->orthographicSize, camera->orthographicSize * factor, cameraZoomOutDuration);
    }
    Sequence give = Tweens::NewSequence(this);
    // Joins one cone's growth and jump to the shared sequence, so both cones move together. A
    // missing cone or target is left out.
    const auto hand = [&](const Ref<SirenfordSimmerlySupport>& cone, const Ref<Transform>& to) {
        if (!cone || !to) return;
        Transform& place = cone->GetTransform();
        const Vec3 at = place.Position();
        give.Join(Tweens::Scale(place, place.LocalScale() * kConeGrow, kConeGrowSeconds).Easing(Ease::OutBack, 2));
        // The cone covers a share of the way to the character: with 0.3 and a distance of 10, it
        // lands 3 closer.
        give.Join(Tweens::Jump(place, at + (to->Position() - at) * coneToCharacterCoeff, kConeJumpPower, 1,
                               giveConeDuration));
        // The wobble stays outside the sequence. It lasts 0.4 s plus ten legs of 0.5 s, and joined
        // in it would hold up the eating until 5.4 s.
        Tweens::RotateBy(place, Vec3(0, 0, kConeWobble), kConeWobbleSeconds)
            .Easing(Ease::InOutSine)
            .Loops(kConeWobbleLegs, Loop::Yoyo)
            .Delay(kConeWobbleDelay);
    };
    hand(m_cone, pnjEnd);
    hand(second, playerEnd);
    const Ref<SirenfordSimmerlySupport> first = m_cone;
    give.Wait(kEatPause).Call(this, [this, first, second] { StartTask(EatConesAsync(first, second)); });
}

// Starts both cones together and waits by the clock, not for the tasks, so EatAsync has to keep to
// the duration it is given.
Routine MinigameSimmerlyControllerSirenford::EatConesAsync(Ref<SirenfordSimmerlySupport> cone1,
                                                           Ref<SirenfordSimmerlySupport> cone2) {
    co_await Seconds(delayBeforeEat);
    // The sound flags are set before the tasks start, and just one of the two cones has its sound
    // on, so it is not heard twice.
    if (cone1) cone1->playSound = false;
    if (cone2) cone2->playSound = true;
    if (cone1) StartTask(cone1->EatAsync(coneEatDuration));
    if (cone2) StartTask(cone2->EatAsync(coneEatDuration));
    co_await Seconds(coneEatDuration);
    co_await MakeCharactersJump();
    OnEndingAnimationFinished();
}

/// A character that is missing, or that cannot jump now, is skipped: the switch of scene always comes.
Routine MinigameSimmerlyControllerSirenford::MakeCharactersJump() {
    soundsContainer->dynamicVoicePlayer.Play(kPlayerVoiceDelay);
    soundsContainer->dynamicVoiceNPC.Play(kNpcVoiceDelay);
    // The truck hops in a task of its own while the passer-by's hops are awaited, so the two
    // overlap and the passer-by sets the moment the scene changes.
    if (m_playerInstance) StartTask(HopThrice(m_playerInstance));
    co_await HopThrice(m_pnjInstance);
}

// Last step of the ending, reached after the hops or directly from SetEndAnimation when there is
// no cone.
void MinigameSimmerlyControllerSirenford::OnEndingAnimationFinished() {
    QY::ScenesManager::Instance()->FadeAndLoadScene(
        loadSelectionMenuOnFinished ? Constants::SceneNames::kSelectionMenu : Constants::SceneNames::kMinigameNessaly,
        true, false, true, true);
}

}  // namespace Sirenford
