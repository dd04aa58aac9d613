#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/box_collider.h"
#include "framework/sound/sound_handle.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/wash_tool.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace DM {

class ShowerBubbleSpawned;

/// The car wash's roller brush. Dragged leftwards over the vehicle, it takes the dirt off and leaves bubbles.
/// The bubbles are made once and serve every vehicle; their half of the class is in `rollcleaner_bubbles.cpp`.
class Rollcleaner : public WashTool {
public:
    using Bubbles = std::vector<Engine::Ref<ShowerBubbleSpawned>>;

    static void Describe(Engine::Type<Rollcleaner>& type);

    /// Gets ready for a vehicle, and makes it dirty.
    void LateStart(Engine::Collider& washShape, Engine::Ref<Engine::Transform> dirtParent);
    void ResetToInitialState();

    /// Off, it only hides the dirt that the roller has reached.
    void DisplayDirt(bool display);
    bool IsStillDirtPresent() const;

    /// Spins and sways, with an arrow that shows the way, until it is touched.
    void Animate();
    void AnimateArrow();
    void SetRollerAnimation(bool animated);

    /// Makes hidden bubbles all over the vehicle; fewer than asked only if its shape cannot be found.
    void GenerateBubbles(int minBubblesCount);
    /// Spreads the hidden bubbles over the vehicle where it stands now.
    void GenerateNewRandomPositionForBubbles();
    bool IsBubblesPositionSet() const { return m_isBubblesPositionSet; }
    /// Makes it shrink and sink from now on.
    void AddBubbleToAnimate(ShowerBubbleSpawned& bubble);
    void HideBubble(ShowerBubbleSpawned& bubble);

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

    float moveSpeed = 10;              ///< units a second at which it catches up with a distant finger
    float distanceToEraseDirt = 0.4f;  ///< ahead of its middle
    Engine::Ref<Engine::SkeletonAnimation> rollerAnimation;
    Engine::Ref<Engine::BoxCollider> rollCollider;  ///< on a child, which sways during the hint
    Engine::Ref<Engine::ParticleSystem> particles;

    Engine::Ref<Engine::Transform> startingArrow;
    float arrowMoveValue = -2;
    float arrowTime = 1;  ///< seconds each way

    std::vector<Engine::LayerMask> carLayers;  ///< where the wash shapes are
    Engine::Ref<Engine::Transform> bubblesPooler;
    Engine::AssetRef<Engine::Template> bubbleSpawnTemplate;
    Engine::Vec2 stepXToSpawnBubblesRange{0.1f, 0.5f};
    Engine::Vec2 stepYToSpawnBubblesRange{0.1f, 0.5f};
    /// Optional markers, which are moved to the sides of the vehicle's box.
    Engine::Ref<Engine::Transform> boundStartX, boundEndX, boundStartY, boundEndY;
    Bubbles invisibleBubbles;
    Bubbles visibleBubbles;

private:
    void Wake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    float X() const { return GetTransform().Position().x; }
    void Grip(Engine::Vec2 finger);
    void Follow(Engine::Vec2 finger);
    void EndHint();
    void SpinUp();
    void SpinDown();
    void TweenSpin(float timeScale, float seconds);
    void TuneSounds();

    void ComputeCarPositionLimit();
    bool IsOnCar(Engine::Vec2 point) const;
    /// Offers random places all over the vehicle, in whole passes, until `visit` has taken `wanted` or refuses one.
    void SweepCar(int wanted, const std::function<bool(Engine::Vec3)>& visit) const;
    void RevealBubbles();

    Engine::Ref<Engine::Collider> carCollider;
    Engine::Rect m_carBox;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> dirtChildrenSprites;
    Bubbles m_meltingBubbles;
    bool m_isBubblesPositionSet = false;
    float m_initialX = 0;
    float m_lastX = 0;  ///< in the last physics step

    bool isFirstTouch = true;
    bool touchIsFar = false;
    float touchXDistanceFromCenter = 0;
    bool startedNotAllowingInteraction = false;
    bool lastAllowInteraction = true;

    float m_initialRollerAnimationTimeScale = 1;
    std::optional<Engine::Vec3> rollColliderStart;
    std::optional<Engine::Vec3> m_initialArrowPos;

    LoopSoundRef rollerClip;
    LoopSoundRef rollerOnCarClip;
    LoopSoundRef bubblesClip;
    float timerSound = 0;
    bool onCarSoundPlaying = false;
};

}  // namespace DM
