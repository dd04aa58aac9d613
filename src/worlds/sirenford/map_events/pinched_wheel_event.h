/*
 * Declares the wheel event together with the settings its scene data fills in and the state its
 * callbacks share. Touch callbacks write m_touchPos and the two drag flags, and the per-frame
 * update reads them to move things. m_eventState decides what a new touch may grab.
 */
#pragma once

#include <vector>

#include "framework/input/touch_interfaces.h"
#include "worlds/sirenford/map_events/lost_item_events.h"

namespace Sirenford {

/// A passer-by has a flat wheel. A pump pops up; the child drags it to the wheel and works its handle up and down:
/// each stroke blows the wheel up a little. Then the truck drives on, and the event ends when it gets there.
class GameEventPinchedWheelSirenford : public GameEventWithNPC, public QY::Interfaces::ITouchLong {
public:
    // A normal run goes pompeFirstAnim, movePompeToCar, waiting while the pump is placed,
    // inflating, then waiting again after the last stroke.
    enum class PinchedWheelEventState { disabled, pompeFirstAnim, movePompeToCar, inflating, takeCar, waiting };

    static void Describe(Engine::Type<GameEventPinchedWheelSirenford>& type);

    GameEventPinchedWheelSirenford() { allowTouch = true; }

    void InitEvent() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    /// Deletes the event's cameras after a while; for the data to call.
    void DestroyCamerasAfter(float seconds);

    Engine::Ref<Engine::Transform> playerSecondPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> playerTargetPositionModule;
    Engine::AssetRef<QY::Modular::GameEvent> movePlayerToPosition;
    Engine::Ref<QY::Modular::GameEventListener> onPlayerPositionedListener;
    SoundString sfxObjectAppears, sfxObjectTaken, sfxGoodFeedback, sfxOnFinishedInflatingSound;
    std::vector<SoundString> inflateStepSounds;
    Engine::Ref<Engine::VirtualCamera> m_inflatingCamera, m_takingCarCamera;
    // Factor for the flat wheel's scale; the inner wheel is divided by it, so it must not be 0.
    float wheelBrokenScaleMultiplier = 0.5f;
    int numberOfStepsToFullyInflateWheel = 5;
    Engine::Ref<Engine::Transform> brokenWheelAir, pompeParent, pompeGeneralTweener, pompeMoveTool,
        pompeAppearFromPosition, pompeFirstPosition, pompeShadowTargetPosition, pompeNeedle;
    Engine::Ref<Engine::SpriteRenderer> pompeTutorial;
    Engine::Ref<Engine::ParticleSystem> pompeParticles;
    float firstPompeTweenTime = 1.5f;
    float pompeMoveSmoothTime = 0.1f;
    // World distance in x and y, used for grabbing both the pump and its handle.
    float minTouchDistanceToStartAction = 0.5f;
    float distanceToConsiderInPosition = 0.5f;
    // x is the lowest and y the highest local height of the handle; x must not exceed y, since
    // they bound a clamp.
    Engine::Vec2 minMaxPompeYPosition{0};
    Engine::Vec2 needleRotationRange{0};

protected:
    void Start() override;
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;
    void OnEventEndedInternal() override;

private:
    bool SetUpFlatWheel();
    void Stroke();
    void PlacePump();
    bool NearPump(Engine::Vec3 point) const;

    PinchedWheelEventState m_eventState = PinchedWheelEventState::disabled;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_pompeShadowRenderers;
    bool m_movingPompeToCar = false, m_movingMoveTool = false;
    // m_touchPos is in world space with z set to 0.
    Engine::Vec3 m_touchPos{0}, m_smoothDampVelocity{0};
    Engine::Tween m_pompeScaleLoopTweener, m_pompeShadowScaleLoopTweener, m_tutorialInflateFadeTweener;
    float m_toolTargetMoveVelocity = 0;
    Engine::Vec3 m_moveToolLocalPosition{0};
    // Start replaces both values with ones worked out from the settings above.
    float m_inflateStep = 0.1f, m_desinflateStep = 0.2f;
    int m_currentInflateStep = 0;
    float m_inflateToolMiddleYPos = 0;
    // True while the next arrival at the bottom counts as a stroke. It starts true because
    // PlacePump leaves the handle at the top.
    bool m_toolTargetDown = true;
    Engine::Ref<Engine::Transform> m_brokenWheel;
    float m_touchYInLocalPos = 0;
    Engine::Ref<SirenfordEventNPCData> m_pnjTobrikData;
    // Set once the wheel has been shrunk; guards the uses of m_pnjTobrikData in the start and
    // update steps.
    bool m_wheelsInit = false;
};

}  // namespace Sirenford
