/*
 * Declares the minigame's controller and the component that holds its sounds. The public fields
 * are the settings that Describe registers, and the private ones hold the running game. m_cone,
 * m_lastSupport, m_supports and m_nBalls describe the stack and have to change together, while
 * m_currentIngredient and the flags beside it describe a single drag. A drag runs through
 * OnTouchBegan, OnTouchUpdated and OnTouchEnded in that order, and the last two do nothing unless
 * the first has picked something up.
 */
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/sirenford/ice_cream/ice_cream_items.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// The ice-cream stand's sounds.
class MinigameSimmerlySoundsContainerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameSimmerlySoundsContainerSirenford>& type);

    SoundString grabIngredient, placeIceCreamIngredient, placeToppingIngredient, ingredientThrown, clickEndButton,
        showIcecream, dynamicVoicePlayer, dynamicVoiceNPC;
};

/// The ice-cream stand: the child stacks up to three scoops on a cone, drops toppings and shakes sprinkles on them,
/// may throw the cone away for a new one, and at the end the truck and the passer-by each eat one.
class MinigameSimmerlyControllerSirenford : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MinigameSimmerlyControllerSirenford>& type);

    MinigameSimmerlyControllerSirenford() { allowTouch = true; }

    // Also builds the first cone, at the end of the intro. It does nothing while the current cone
    // is empty.
    void ResetIceCream();
    void LeaveMinigame();
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<SirenfordSimmerlySupport> PreviousSupport() const { return m_lastSupport; }
    // Each call with a scoop raises the count, so it must be called once per scoop placed.
    void SetPreviousSupport(Engine::Ref<SirenfordSimmerlySupport> support);
    /// The direction from the support to the finger, as an offset of the snapped scoop from the support.
    Engine::Vec3 GetIngredientSnappedPosition(Engine::Vec3 touch, Engine::Vec3 supportPosition,
                                              const SirenfordSimmerlySupport& support) const;

    Engine::AssetRef<SelectionData> selectionData;
    Engine::AssetRef<Engine::Template> pnjTemplate;
    // The sprite fades in to its own alpha during the intro and fades out again in the ending.
    Engine::AssetRef<QY::Modular::TransformRefVariable> hiderSpriteTransRef;
    Engine::Ref<Engine::CanvasGroup> m_mainCanvasGroup;
    Engine::Ref<Engine::Transform> m_endingButtonTweener;
    Engine::Ref<MinigameSimmerlySoundsContainerSirenford> soundsContainer;
    bool loadSelectionMenuOnFinished = true;
    // When on, and m_playerAddress is set, that address replaces the selected character's.
    bool m_usePlayerAddress = false;
    Engine::AssetRef<QY::Modular::StringVariable> m_playerAddress;
    Engine::Ref<Engine::ParticleSystem> m_endingParticles;
    bool useBackgroundAddress = true;
    Engine::AssetRef<QY::Modular::StringVariable> backgroundTemplateNamePath;
    Engine::AssetRef<Engine::Template> defaultBackgroundTemplate;
    // Multiplies the scale of the start markers, not that of the characters' templates.
    float charactersScaleCoeff = 2;
    Engine::Ref<Engine::Transform> pnjStart, pnjEnd, playerStart, playerEnd, backgroundRoof, outRoof;
    Engine::Ref<Engine::Transform> resetIcecreamButton;
    Engine::Ref<Engine::Animator> hudAnimator;
    std::string hudShowEndButtonParam, hudHideEndButtonParam, hudHideButtonsParam;
    // Its radius sets the snapping distances and the reach of toppings; without it toppings are
    // thrown.
    Engine::Ref<Engine::CircleCollider> ballColliderExample;
    // All in seconds; parentsAnimDuration is also used for the roof's move.
    float sceneInitDelay = 1.5f, parentsAnimDuration = 0.7f, parentsAnimDelay = 0.4f;
    Engine::Ref<Engine::Transform> supportsParent, supportsOutTransform, supportsInTransform;
    Engine::Ref<Engine::Transform> toppersParent, toppersOutTransform, toppersInTransform;
    Engine::Ref<Engine::Transform> shakersParent, shakersOutTransform, shakersInTransform;
    float charactersMoveAnimDuration = 2, cameraZoomOutDuration = 1, cameraZoomOutCoeff = 2,
          cameraZoomOutCoeffTablet = 2.5f;
    float giveConeDuration = 0.8f, coneToCharacterCoeff = 0.3f, delayBeforeEat = 0.5f, coneEatDuration = 2;
    Engine::AssetRef<Engine::Template> coneTemplate;
    Engine::Ref<Engine::Transform> conePosition, coneSecondPosition;
    float coneAppearTime = 1.5f, coneAppearDelay = 1.5f;
    // At this count the scoop tray slides out, and new scoops no longer snap.
    int maxBalls = 3;
    // Above 1 it leaves a gap between the snapping and the releasing distance, which keeps the
    // scoop from flickering between the two.
    float unsnapOffsetCoeff = 1.1f;

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine InitSceneAsync();
    // The one loading step that the intro waits for.
    Engine::Task<> InstantiateBackgroundAsync();
    Engine::Routine InstantiatePlayerAsync();
    Engine::Routine InstantiateNPCAsync();
    void PrepareCharacter(Engine::SceneObject& character, Engine::Vec3 baseScale) const;
    void InitIngredients();
    void InitCone();
    Engine::Tween MoveIngredientsParent(const Engine::Ref<Engine::Transform>& tray,
                                        const Engine::Ref<Engine::Transform>& place);
    void MoveCharacters();
    void SetEndAnimation();
    Engine::Routine EatConesAsync(Engine::Ref<SirenfordSimmerlySupport> cone1,
                                  Engine::Ref<SirenfordSimmerlySupport> cone2);
    Engine::Routine MakeCharactersJump();
    void OnEndingAnimationFinished();
    void Hud(const std::string& trigger) const;
    void Hold(Engine::Ref<SirenfordSimmerlyIngredient> ingredient, Engine::Vec3 touch);
    void MoveHeldTo(Engine::Vec3 target) const;
    float HalfHeight() const;
    static Engine::Ref<SirenfordSimmerlySupport> SupportOf(const Engine::Ref<SirenfordSimmerlyIngredient>& ingredient);

    // Filled in by loads that nobody waits for, so either may still be null at any later step.
    Engine::Ref<Engine::SceneObject> m_playerInstance, m_pnjInstance;
    std::vector<Engine::Ref<SirenfordSimmerlyIngredient>> m_ingredients;
    // Set on the first search, so that later cones reuse the same list.
    bool m_ingredientsReady = false;
    Engine::Ref<SirenfordSimmerlyIngredient> m_currentIngredient;
    Engine::Ref<Engine::Collider> m_currentIngredientCollider;
    // The sprite order from before the drag, restored on release unless the scoop was already
    // placed.
    int m_currentIngredientSortingOrder = 0;
    // The scoops from bottom to top, without the cone.
    std::vector<Engine::Ref<SirenfordSimmerlySupport>> m_supports;
    // The top of the stack: the cone while it is empty, then the latest scoop.
    Engine::Ref<SirenfordSimmerlySupport> m_lastSupport;
    // Belongs to m_lastSupport and is replaced together with it; it supplies the height and centre
    // used for snapping.
    Engine::Ref<Engine::Collider> m_supportCollider;
    Engine::Ref<SirenfordSimmerlySupport> m_cone;
    Engine::Vec3 m_targetTouchOffset{0};
    // Reset for each new cone; the cone itself is not counted.
    int m_nBalls = 0;
    // Centre distances for snapping and for letting go, both 0 until InitIngredients has run.
    float m_ballsCollisionDistance = 0, m_unsnapDistance = 0;
    // Cleared at the end of each drag; m_forceSnap is set when a scoop already on the stack is
    // picked up.
    bool m_isDragging = false, m_isSnapped = false, m_forceSnap = false;
    // Goes to true once and is not reset, so the ending cannot start twice.
    bool m_ending = false;
    Engine::Tween m_firstScoopSequence;
};

}  // namespace Sirenford
