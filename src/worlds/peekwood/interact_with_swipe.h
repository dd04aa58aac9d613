#pragma once

#include <vector>

#include "engine/input/recognizers.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/pointer_raycast.h"
#include "framework/modular/game_event_parameterizable.h"
#include "framework/modular/variables.h"

namespace PEEKWOOD {

/// What a finger that stays down and moves does: it scratches the sand away with a trail, carries the magnifier or
/// a light spot, or pulls a creeper longer and shorter. In the desert it also hides three animals in places drawn
/// at random.
class InteractWithSwipePKW : public Engine::Behaviour {
public:
    static constexpr char kCreeperPoint[] = "Creeper Point Of Interaction";
    static constexpr char kLightCollider[] = "LightCollider";
    static constexpr char kLightAnchor[] = "Mask Light Anchor";
    static constexpr char kMagnifierAnchor[] = "Magnifier Anchor";

    static void Describe(Engine::Type<InteractWithSwipePKW>& type);

    /// Each to a place of its own; there must be at least as many places as animals.
    void GenerateRandomPosition(const std::vector<Engine::Ref<Engine::Transform>>& animals);
    void StateUpdated(Engine::LongPressGesture& gesture);
    void RemoveGestureListener();

    Engine::Ref<Engine::TrailRenderer> trailTemplate;
    Engine::Ref<Engine::SceneObject> brushParent;
    Engine::Ref<Engine::SceneObject> lizard;
    Engine::Ref<Engine::SceneObject> scorpion;
    Engine::Ref<Engine::SceneObject> snake;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> playLoopSoundEvent;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> stopLoopSoundEvent;
    Engine::AssetRef<QY::Modular::StringVariable> loopSoundName;
    Engine::AssetRef<QY::Modular::BoolVariable> gameHasStarted;
    std::vector<Engine::Ref<Engine::Transform>> randomPositionsList;
    float timeForStorm = 10;  ///< seconds
    Engine::Vec2 m_randomAreaSize{0};
    Engine::Vec2 m_randomAreaOffset{0};

private:
    static constexpr float kPressSeconds = 0.01f;
    static constexpr float kCreeperPull = 0.5f;  ///< units of finger travel for each step
    static constexpr float kCreeperStep = 0.1f;
    static constexpr float kCreeperLongest = 0.85f, kCreeperShortest = 0.65f;
    static constexpr float kCreeperSeconds = 0.5f;

    void Start() override;
    void OnDestroy() override { RemoveGestureListener(); }
    void Began(const Engine::Gesture& gesture);
    void Executing(const Engine::Gesture& gesture);
    void Ended();
    bool FirstIsOfType(const char* type) const;
    bool LastIsCreeperPoint() const;
    void FollowWithAnchor(const char* anchor, const Engine::Gesture& gesture) const;
    static Engine::Vec3 ToWorld(const Engine::Gesture& gesture, float depth);

    Engine::Ref<Engine::LongPressGesture> m_longPress;
    std::vector<Engine::PointerHit> m_results;
    bool m_isScratchingDesert = false;
    Engine::Ref<Engine::TrailRenderer> m_trailInstance;
    Engine::Vec3 m_currentTrailPos{0};
    Engine::Vec3 beginSwipe{0};
    Engine::Vec3 endSwipe{0};
};

/// Hands the object that an event carries first on to `Response`.
class InteractEventListenerPKW : public QY::Modular::GameEventParameterizableListener {
public:
    using InteractEvent = Engine::Event<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::Type<InteractEventListenerPKW>& type);
    void OnEventRaised(const std::vector<std::any>& list) override;

    InteractEvent Response;
};

}  // namespace PEEKWOOD
