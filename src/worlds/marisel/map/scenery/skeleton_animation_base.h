#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "framework/input/touch_interfaces.h"
#include "framework/input/update_depends_on_player_distance.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace WX {

class Anim_Star_Rotate_Trigger;

/// A creature of the maps. It loops an idle animation; it plays a short secondary animation when the submarine
/// touches it or the child taps it; and it performs its primary animation as a little scene when the submarine has
/// waited by it, or the child lets go there: the submarine is placed to watch, the camera closes in, bars slide in,
/// the music goes down, and all of it comes back at the end.
class SkeletonAnimationBase : public Engine::Behaviour,
                              public QY::Interfaces::IUpdateDependsOnPlayerDistance,
                              public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<SkeletonAnimationBase>& type);

    enum class AnimationType { Idle = 0, Primary = 1, Secondary = 2 };
    enum class HexleyAnimation {
        face_happy = 0,
        face_happy2 = 1,
        face_idle = 2,
        face_idle_sleep = 3,
        face_idle_whistles = 4,
        face_sad = 5,
        face_speed = 6,
        face_surprise = 7,
        face_wink = 8,
        spectate = 9,
        spectator_surprised = 10,
    };

    static constexpr float kTimeToWaitToPlayAnimation = 1.7f;  ///< seconds in the wide zone
    static constexpr int kFramesToWait = 50000;

    /// From the launch of any creature's primary to its end.
    static bool InPrimaryAnimation();
    static Engine::Event<>& OnPrimaryAnimationStarted();
    static Engine::Event<>& OnPrimaryAnimationFinished();

    /// For authoring: builds what is missing of the creature's tree of triggers and markers.
    void InitData(bool isActive, bool isPasive);
    Engine::Ref<Engine::Transform> CreateOrGetObjectAndPlaceAsChild(const std::string& name,
                                                                    Engine::Ref<Engine::Transform> parent);

    void StartCountingForPrimaryAnimation();
    void StopCountingForPrimaryAnimation() { m_counting = false; }
    void LaunchActiveAnimation();
    void LaunchCustomActiveAnimation(const std::string& animationName);
    void LaunchActiveAnimationAfterPlacement(const std::string& animationName);
    void LaunchPasiveAnimation() { LaunchCustomPasiveAnimation(pasiveAnimationName); }
    void LaunchCustomPasiveAnimation(const std::string& animationName);
    void InstantiatePasiveAnimationExtraSceneObject();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void ResetAnimationToFirstLoopIdle();
    void ResetSecondaryAnimation();
    bool Reseted() const { return !activeAnimationLaunched; }

    void OnStartUpdating() override;
    void OnUpdate() override;
    void OnEndedUpdating() override;
    bool UseCustomBounds() const override { return m_useUpdaterBounds; }

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animationId;  ///< for analytics; empty sends nothing
    std::string mapId;
    std::string idleLoopAnimation;
    std::string idleLoopEndedAnimation;  ///< after a primary, or after the secondary of a creature without one
    float idleTimeScale = 1;
    bool usePasiveAnimation = false;
    std::string pasiveAnimationName;
    float pasiveTimeScale = 1;
    bool useActiveAnimation = false;
    std::string activeAnimationName;
    float activeTimeScale = 1;
    bool m_useUpdaterBounds = false;
    Engine::Bounds m_bounds;
    bool hexleyShadowInPlayMode = true;
    HexleyAnimation hexleyFaceAnimation = HexleyAnimation::face_idle_whistles;
    float hexleyAnimationDelay = 0;
    bool hexleyFaceAnimationLoop = true;
    Engine::Ref<Engine::Transform> hexleyPosition;        ///< where the submarine watches from
    Engine::Ref<Engine::Transform> hexleyLookAtPosition;  ///< what it looks at
    bool lookAtSlot = false;
    std::string hexleyLookAtSlot;
    Engine::Ref<Engine::Transform> cameraPosition;
    bool useCustomCameraSize = false;
    float cameraSize = 15;
    float cameraSizeSmallRatio = 20;
    float cameraSizeTime = 2;
    bool useSecondTriggerToExit = true;  ///< re-armed by leaving the wide box, rather than the zone
    bool activeAnimationLaunched = false;
    std::vector<Engine::Ref<Engine::Transform>> setScaleTransformsActiveAnimation;
    Engine::Ref<Anim_Star_Rotate_Trigger> starAnimation;
    bool doingPasiveAnimation = false;
    bool doingActiveAnimation = false;
    Engine::Ref<Engine::SceneObject> playerInfo;
    Engine::Ref<Engine::SceneObject> activeTrigger;
    Engine::Ref<Engine::SceneObject> activeExitTrigger;
    Engine::Ref<Engine::SceneObject> pasiveTrigger;
    AnimationType currentAnimation = AnimationType::Idle;
    bool instantiateObject = false;
    bool instantiateObjectIsPoolable = false;
    float delayInstantiateObject = 0;
    float objectInstantiatedReleaseAfterTime = 1;
    Engine::AssetRef<Engine::Template> templateToInstantiate;
    std::string templateInstanceCode;
    Engine::Vec3 objectToInstantiateLocalPos{0};
    Engine::Vec3 objectToInstantiateEulerAngles{0};
    bool objectToInstantiateTweenAlpha = false;
    Engine::Color objectToInstantiateColor = Engine::Colors::kWhite;
    bool objectToInstantiateMoveUp = false;
    std::string actionSound;
    std::string secondIdleSound;
    float actionSoundPitch = 1;
    bool needsReset = true;
    float secondaryResetDistance = 60;
    bool secondaryNeedsDistanceReset = false;
    bool secondaryAnimationBlocked = false;

    Engine::Event<Engine::Vec3> onThisPrimaryAnimationStarted;
    Engine::Event<Engine::Vec3> onThisPrimaryAnimationFinished;
    Engine::Event<Engine::Vec3> onThisSecondaryAnimationStarted;
    Engine::Event<Engine::Vec3> onThisSecondaryAnimationFinished;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::Routine Initialize();
    void OnAnimationStarted(Engine::TrackEntry& entry);
    void OnAnimationEnded(Engine::TrackEntry& entry);
    void PlayActionSound(const std::string& sound) const;
    void SetStarShown(bool shown);
    /// Undoes everything that a primary changed, and tells its listeners.
    void FinishPrimary();
    /// When a primary is cut short by the scene going: what outlives the scene is put back.
    void RestoreAfterLostPrimary();
    void ResetChangedCreature();
    Engine::Vec3 WatchingPosition() const;
    void LowerMusic(bool lower);

    Engine::Vec3 m_startPos{0};
    bool m_reseted = true;
    float m_timerToPlayPrimaryAnimation = 0;
    bool m_counting = false;
    bool m_initialized = false;
};

}  // namespace WX
