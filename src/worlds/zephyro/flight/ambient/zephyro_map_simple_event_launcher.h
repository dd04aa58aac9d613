#pragma once

#include <string>
#include <vector>

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Texture;
class TweenPlayer;
}  // namespace Engine

class SVGAnimatorSelecFrame;

namespace ZEPHYRO {

class PlayerZephyroModularData;

/// What one small reaction of the map does.
enum class ZephyroMapSimpleEventType {
    PlayTweenAnimation = 0,
    PlayParticles = 1,
    PlaySkeletonAnimation = 2,
    ChangeModuleFloatValue = 3,
    ShakeCamera = 4,
    CameraCustomPosition = 5,
    SpeedUpSkeletonAnimation = 6,
    ChangeModularBoolValue = 7,
    ChangeSkeletonSortingLayer = 8,
    ChangeModularColorValue = 9,
    LaunchEvent = 10,
    PlaySound = 11,
    ChangeModularVector3Value = 12,
    EquipHat = 13,
    PlayEatParticles = 14,
    SVGAnimatiorSelectNextFrame = 15,
};

/// How a record's particles stop at its reset.
enum class ParticlesStopBehaviour { StopEmitting = 0, StopEmittingAndClear = 1 };

class ZephyroMapSimpleEventLauncher;

/// One reaction of a launcher's list; only the fields of its type are read.
struct ZephyroMapSimpleEvent {
    static void Describe(Engine::Type<ZephyroMapSimpleEvent>& type);

    /// Puts back what the launch changed. Forced, it also stops what is still playing.
    void ResetValues(bool forceReset);

    ZephyroMapSimpleEventType eventType = ZephyroMapSimpleEventType::PlayTweenAnimation;
    Engine::Ref<Engine::TweenPlayer> tweenAnimation;
    Engine::Ref<Engine::ParticleSystem> particles;
    float particlesDelay = 0;  ///< seconds
    bool stopAndCleanParticlesAfterTime = false;
    float timeToStopParticles = 1;
    ParticlesStopBehaviour particlesStopBehaviour = ParticlesStopBehaviour::StopEmitting;
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animationName;
    std::string afterLoopAnimationName;
    float skeletonAnimationDelay = 0;
    bool blockAnimationOnceFinished = false;
    bool desactivateOnceFinished = false;  ///< hides the skeleton when its animation ends; also blocks
    std::string resetedAnimationName;
    bool animationBlocked = false;
    float skeletonAnimationTargetSpeed = 1;
    float skeletonAnimationTimeTween = 0.5f;
    float timeToResetSkeletonSpeed = 1;
    Engine::AssetRef<QY::Modular::FloatVariable> floatValue;
    float floatTargetValue = 0;
    Engine::AssetRef<QY::Modular::BoolVariable> boolVariable;
    bool boolTargetValue = true;
    Engine::AssetRef<QY::Modular::ColorVariable> colorVar;
    Engine::Color colorValue{1, 1, 1, 1};
    float colorTweenTime = 0;
    bool resetAfterTime = true;  ///< kept for the data; `useTimeReseters` of the launcher decides
    float moduleVariableTimeToReset = 3;
    Engine::AssetRef<QY::Modular::GameEvent> cameraEvent;  ///< kept for the data
    bool useDefaultCamShakeParams = false;
    Engine::AssetRef<QY::Modular::Vector4Variable> cameraShakeParams;
    float camShakeDuration = 1;
    float camShakeStrength = 1;
    int camShakeVibrato = 10;
    float camShakeRandomness = 90;
    Engine::AssetRef<QY::Modular::Vector3Variable> cameraCustomPosition;
    Engine::AssetRef<QY::Modular::BoolVariable> cameraIsFollowingPlayer;
    Engine::Ref<Engine::Transform> camTargetPosition;
    float camTimeToResetValues = 3;
    Engine::SortingLayer skeletonSortingLayer = Engine::SortingLayer::Default;
    float sortingLayerTimeToResetValues = 3;
    Engine::AssetRef<QY::Modular::GameEvent> eventToLaunch;
    Engine::AssetRef<QY::Modular::GameEvent> resetEvent;
    bool useRandomSound = false;
    SoundString soundName;
    std::vector<SoundString> randomSoundNames;
    float soundDelay = 0;
    float soundVolume = 1;
    Engine::Vec2 soundPitch{1, 1};
    bool useSoundProbability = false;
    int soundProbability = 100;  ///< percent
    bool useLoopSound = false;
    float soundLoopTime = 0.5f;
    Engine::AssetRef<QY::Modular::Vector3Variable> vector3Variable;
    Engine::Vec3 vector3TargetValue{0};
    bool resetVector3Modular = false;
    bool useHatSVGOld = true;
    Engine::AssetRef<Engine::Sprite> hatSVGAsset;
    Engine::AssetRef<Engine::Sprite> hatSprite;
    Engine::AssetRef<Engine::Texture> eatParticlesTexture;
    Engine::Ref<SVGAnimatorSelecFrame> frameSelector;

    bool valuesChanged = false;
    float modularFloatStartValue = 0;
    bool modularBoolStartValue = true;
    float skeletonSpeedStartValue = 1;
    Engine::SortingLayer startSortingLayerId = Engine::SortingLayer::Default;
    Engine::Color startColorValue{0, 0, 0, 0};

private:
    friend class ZephyroMapSimpleEventLauncher;
    ZephyroMapSimpleEventLauncher* m_launcher = nullptr;
};

/// A list of small reactions of the map (a shake, a sound, a puff, a switch that flips for a while), run together by
/// `Launch`, usually from a collider's signal. What they change goes back after each one's delay, and all of it when
/// the launcher leaves the view.
class ZephyroMapSimpleEventLauncher : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<ZephyroMapSimpleEventLauncher>& type);

    void Launch();
    /// Puts everything back, if anything was launched since the last time.
    void ResetEvents();

    void OnStartUpdating() override;
    void OnEndedUpdating() override;
    Engine::Ref<Engine::Transform> UpdaterTransform() const override;

    bool Allowed() const { return m_allow; }
    bool AnimationBlockedAll() const { return m_animationBlockedAll; }
    bool EventLaunched() const { return m_eventLaunched; }

    Engine::Ref<Engine::Transform> updaterTransform;
    float falldownTime = 1;  ///< seconds after a launch in which another is refused
    bool useTimeReseters = true;
    bool dontLaunchIfInPrimaryEvent = true;
    Engine::AssetRef<PlayerZephyroModularData> playerModules;
    std::vector<ZephyroMapSimpleEvent> events;

private:
    friend struct ZephyroMapSimpleEvent;

    void OnStart() override;
    void OnDestroyBehaviour() override;
    void FindPlayerModules();
    void Run(ZephyroMapSimpleEvent& event, size_t index);
    void ResetLater(size_t index, float seconds);
    void PlaySound(const ZephyroMapSimpleEvent& event);
    Engine::Routine ReadStartValues();
    Engine::Routine PlayParticlesLater(Engine::Ref<Engine::ParticleSystem> particles, float delay);

    bool m_allow = true;
    bool m_animationBlockedAll = false;
    bool m_eventLaunched = false;
};

}  // namespace ZEPHYRO
