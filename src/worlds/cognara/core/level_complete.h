/*
 * Declares the component that ends a level with a cheering host and tappable balloons. Play is the
 * entry point and takes the counts that the slot and template picks rely on, so it has to come
 * before them. The spawning methods then hand each balloon on, from slot position to loaded
 * instance to rising, tappable object.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/modular/variables.h"

namespace Cognara {

/// The end of a level: the host cheers, and balloons rise that burst when they are tapped.
class LevelComplete : public Engine::Behaviour {
public:
    using GetChildPositionFunc = std::function<Engine::Vec3(Engine::Ref<Engine::Transform>)>;

    static void Describe(Engine::Type<LevelComplete>& type);

    /// Once.
    void Play();
    /// The two groups share one cursor over their slots.
    Engine::Vec3 GetNextSlotPosition(Engine::Ref<Engine::Transform> slotsParent);
    Engine::Vec3 GetRandomSlotPosition(Engine::Ref<Engine::Transform> slotsParent);
    // Waits intervalBetweenInstantiation between balloons, not before the first; a count of 0
    // brings none.
    Engine::Routine LoadAndInstantiateBalloonOnSlotPos(Engine::Ref<Engine::Transform> slotParent,
                                                       GetChildPositionFunc getSlotPosition, int maxBalloonsCount,
                                                       bool setDelayAfterScale);
    void LoadAndInstantiateBalloon(Engine::Vec3 position, bool setDelayAfterScale);
    void AddGestureAndMoveToBallon(Engine::Ref<Engine::Transform> balloon, float delay);
    Engine::Routine AddGestureAndMoveToBallonOnDelayAsync(Engine::Ref<Engine::Transform> balloon, float delay);
    void OnBalloonTap(Engine::TapGesture& gesture);
    bool Launched() const { return m_launched; }
    // Balloons still growing are not counted, as they join the list only when their growth ends.
    int RisingBalloons() const { return static_cast<int>(m_ballonsList.size()); }

    Engine::Ref<Engine::Transform> inScreenBalloonSlotsParent, outScreenBalloonSlotsParent;
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> balloonsTemplate;
    Engine::Ref<Engine::SkeletonAnimation> youWinAnimation;
    std::string youWinActionAnim, youWinAfterActionAnim;
    // x is the smallest and y the largest size a balloon may grow to.
    Engine::Vec2 balloonsMinMaxLocalScale{0.2f, 0.75f};
    float particleSize = 1;
    int maxInScreenBalloonsCount = 5;
    int maxOutScreenBalloonsCount = 10;
    float intervalBetweenInstantiation = 0.9f;  ///< seconds
    float balloonSpeed = 1;                     ///< units a second
    float balloonPopDuration = 0.5f;            ///< seconds

private:
    void Update() override;
    void OnDisable() override;

    int m_balloonsTemplateCount = 0;
    // Children of the off-screen parent, as counted by Play.
    int m_balloonsSlotCount = 0;
    int m_currentIndex = 0;
    Engine::Vec3 m_particleScale{1};
    std::vector<Engine::Ref<Engine::Transform>> m_ballonsList;
    // Kept so that OnDisable can remove the gestures of balloons nobody tapped.
    std::vector<Engine::Ref<Engine::TapGesture>> m_gestureRecognizers;
    bool m_launched = false;
};

}  // namespace Cognara
