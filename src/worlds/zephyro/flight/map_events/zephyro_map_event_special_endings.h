#pragma once

#include <string>
#include <vector>

#include "framework/modular/list_variables.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_ending_special.h"

namespace Engine {
class CurvePath;
class LineRenderer;
class ParticleSystem;
class SkeletonAnimation;
class TweenPlayer;
}  // namespace Engine

namespace ZEPHYRO {

/// Little things fly out of the mission along a curve, one after the other, spinning and shrinking away.
class ZephyroMapEventEndingFollowBezierAnimation : public ZephyroMapEventEndingSpecial {
public:
    static void Describe(Engine::Type<ZephyroMapEventEndingFollowBezierAnimation>& type);

    Engine::Ref<Engine::CurvePath> curve;
    float startDelay = 1.25f;  ///< seconds
    float delaySum = 0.33f;    ///< seconds between two followers
    float tweenTime = 2.5f;    ///< seconds along the curve
    std::vector<Engine::Ref<Engine::Transform>> followers;
    Engine::Vec3 localEulerAngles{0};
    bool rotate = true;

private:
    void OnStart() override;
    void PlayInternal(Finished onFinished) override;
};

/// The friend drives home along a path and goes in; something else may follow along a second path.
class ZephyroMapEventEndingGoHomeAnimation : public ZephyroMapEventEndingSpecial {
public:
    static void Describe(Engine::Type<ZephyroMapEventEndingGoHomeAnimation>& type);
    ZephyroMapEventEndingGoHomeAnimation() { freePlayerTime = 3; }

    void AnimateCharacter();

    bool showOutline = true;
    bool useCustomOutliner = false;
    Engine::Ref<Engine::SpriteRenderer> customOutliner;
    SoundString closeDoorSound;
    Engine::Ref<Engine::CurvePath> goHomePath;
    float goHomeTime = 2;   ///< seconds
    float goHomeDelay = 0;  ///< seconds
    bool inverseCharacterAtAnimationStart = false;
    bool scaleDownAtEnd = true;
    float scaleDownAtEndTime = 0.33f;
    float scaleDownTargetScaleMultiplier = 0.5f;
    bool useSecondaryPathAfterMain = false;
    Engine::Ref<Engine::Transform> secondaryObjectToMove;
    Engine::Ref<Engine::CurvePath> secondaryPath;
    bool addWaveSineMovement = true;
    float secondaryPathTime = 0;
    float secondaryPathDelay = 0;
    SoundString secondaryPathStartedSound;
    bool isSkeletonThatAppears = false;
    Engine::Ref<Engine::SkeletonAnimation> skeletonSecondPath;
    std::string skeletonAnimation;
    Engine::Ref<Engine::ParticleSystem> secondPathStartParticles;
    std::vector<Engine::Ref<Engine::Transform>> secondPathTransformsToHide;

private:
    void OnStart() override;
    void PlayInternal(Finished onFinished) override;
};

/// The friend is given the balloons and floats up and away with them, or keeps them.
class ZephyroMapEventEndingGiveBalloons : public ZephyroMapEventEndingSpecial {
public:
    static void Describe(Engine::Type<ZephyroMapEventEndingGiveBalloons>& type);

    bool useCharacterPosition = false;
    std::vector<Engine::Ref<Engine::Transform>> balloonsToMove;
    std::vector<Engine::Ref<Engine::LineRenderer>> lineRends;
    SoundString goingUpSound;
    bool moveUp = true;
    float upMoveSum = 30;   ///< units
    float upMoveSpeed = 1;  ///< units a second
    Engine::AssetRef<QY::Modular::FloatVariable> ipadExtraRatio;

private:
    void PlayInternal(Finished onFinished) override;
};

/// Presents, loaded by address as the mission starts, open one after the other.
class ZephyroMapEventEndingOpenPresents : public ZephyroMapEventEndingSpecial {
public:
    struct Present {
        static void Describe(Engine::Type<Present>& type);

        Engine::Ref<Engine::Transform> centerPositioner;
        std::vector<Engine::Ref<Engine::SceneObject>> objectsToDesactivate;
        Engine::Ref<Engine::SceneObject> presentSceneObject;
        Engine::Ref<Engine::TweenPlayer> animation;
    };

    static void Describe(Engine::Type<ZephyroMapEventEndingOpenPresents>& type);
    ZephyroMapEventEndingOpenPresents() { freePlayerTime = 3; }

    void OnEventStarted() override;
    void OnEndedUpdating() override;
    void OpenNextPresent();
    /// Which of `count` addresses each of `slots` presents takes: different ones while there are enough.
    static std::vector<int> DrawPresents(int slots, int count);

    bool showOutline = true;
    float characterJumpDelay = 1;  ///< seconds
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> presentAddresses;
    Engine::AssetRef<QY::Modular::StringVariable> presentAddressablesPath;
    Engine::Ref<Engine::ParticleSystem> openPresentParticles;
    std::vector<Present> presentsInOrder;
    float openPresentsStartDelay = 0.5f;
    float timeToOpenNext = 0.8f;
    std::vector<SoundString> onPresentOpenedSounds;

private:
    void PlayInternal(Finished onFinished) override;
    Engine::Routine LoadPresents();

    int m_currentIndex = 0;
};

}  // namespace ZEPHYRO
