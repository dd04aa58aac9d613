/*
 * Declares a mission in which the plane's gun has to hit a set of targets, and the targets
 * themselves. The two types refer to each other: the event lists its targets in objectsToShoot,
 * and Init takes the event a target belongs to. Each target counts its own hits, while the event
 * counts finished targets.
 */
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

class SpriteGrayscaleShaderController;

namespace Engine {
class Camera;
class Collider;
class Material;
class ParticleSystem;
class SpriteRenderer;
class TweenPlayer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

// Declared ahead because a target holds a Ref to its event, while the event's list needs the
// target type.
class ZephyroShootEvent;

/// A target of the shoot mission. It takes a number of hits, answers each as its effect says, and reports itself done
/// with the last.
class ZephyroShootEventObject : public Engine::Behaviour {
public:
    // The values are plain choices, not bit flags: 3 happens to equal Push | ScaleDown, but 5 is
    // not Saturate | ScaleDown. Compare for equality and never mask.
    enum class ContactEffect { None = 0, ScaleDown = 1, Push = 2, PushAndScaleDown = 3, Saturate = 4, Eat_Element = 5 };

    static void Describe(Engine::Type<ZephyroShootEventObject>& type);

    void Init(Engine::Ref<ZephyroShootEvent> shootEvent);
    void OnContacted(Engine::Ref<Engine::Collider> originCol, Engine::Ref<Engine::Collider> thisCol);
    void OpenMouth();
    int TimesContacted() const { return m_timesContacted; }

    Engine::Ref<Engine::Transform> tweenTransform;
    Engine::Ref<Engine::Transform> tutorialCenterTransform;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::ParticleSystem> rainParticles;
    Engine::Ref<Engine::Transform> centerCamPosWhenEating;
    std::vector<SoundString> onTouchedSounds;
    ContactEffect onContactedAnimation = ContactEffect::ScaleDown;
    // At 1 the first hit is also the last; at 3 the target takes two hits before the one that
    // finishes it.
    int timesToContactToFinish = 1;
    float falloffTime = 0.5f;    ///< seconds
    float animationTime = 0.5f;  ///< seconds
    bool canBeTweenedByEvent = true;
    bool useExtraTweener = false;
    Engine::Ref<Engine::Transform> transformToTween;
    Engine::Ref<SpriteGrayscaleShaderController> grayscaleShaderController;
    bool isAllowingCollision = true;
    bool finished = false;
    Engine::Ref<Engine::SpriteRenderer> waitingMouth;
    Engine::Ref<Engine::SpriteRenderer> endingMouth;
    Engine::Ref<Engine::SpriteRenderer> openedMouth;
    Engine::Ref<Engine::Transform> eatingMouth;
    Engine::Ref<Engine::Transform> mouthCenter;
    Engine::Ref<Engine::VectorRenderer> svgRendCloud;
    Engine::Color onFinishCloudColor{1, 1, 1, 1};
    // A factor, not a size: on a camera size of 5 it gives 3.75, a closer view.
    float camSizeMultiplierWhenEating = 0.75f;
    // The event has a reference of the same name. Where both point at one asset, a value written
    // through either is read through the other.
    Engine::AssetRef<QY::Modular::FloatVariable> CamMoveSmoothTime;
    float camMoveSmoothTimeWhenEating = 0.2f;
    Engine::AssetRef<QY::Modular::FloatVariable> CamSizeSmoothTime;
    float camSizeSmoothTimeWhenEating = 0.2f;
    std::vector<SoundString> onEatingSounds;
    bool eating = false;

private:
    void Start() override;
    void Update() override;

    void ScaleDown(bool finishing);
    void Push(bool finishing, bool scaleDown);
    void Saturate();
    // As a routine it can wait across frames, and the bullet may be gone by then, so a Ref has to
    // be tested again after each wait.
    Engine::Routine EatElement(Engine::Ref<Engine::Collider> bullet, bool last);
    float Share(float from, float to) const;

    Engine::Ref<ZephyroShootEvent> m_event;
    bool m_finishedEating = false;
    Engine::Ref<Engine::Collider> m_col;
    int m_timesContacted = 0;
    float m_timer = 0;
    Engine::Tween m_tween;
    Engine::Vec3 m_startScale{1};
    Engine::Ref<Engine::TweenPlayer> m_animation;
    Engine::Vec3 m_camDefaultPositionDuringEvent{0};
    float m_camDefaultSizeDuringEvent = 5;
};

/// Targets to hit with the plane's gun: each takes its hits, and the ending plays when all are done. Now and then an
/// open target wiggles to catch the child's eye.
class ZephyroShootEvent : public ZephyroMapMainEventBase {
public:
    static void Describe(Engine::Type<ZephyroShootEvent>& type);

    void PlayEndingEventAnimation() override;
    void SetAllObjectsEating(bool eating);
    void AddObjectFinished();
    void SelectNextObjectForTutorial();
    /// Draws the target to wiggle: the drawn one, else the first that may.
    Engine::Ref<ZephyroShootEventObject> PickObjectToWiggle(int drawn) const;

    float falldownBullet = 0.5f;  ///< seconds between two shots
    bool useGunShootingLoopSound = false;
    // The gun's UseTool takes a template and a loop-sound flag, the same pair as this field and
    // the one above.
    Engine::AssetRef<Engine::Template> bulletTemplate;
    // The gun reads its interval from a variable of this name after each shot, so a new value
    // counts from the next interval, not the one already running.
    Engine::AssetRef<QY::Modular::FloatVariable> falldownToolTargetTime;
    Engine::AssetRef<QY::Modular::FloatVariable> CamMoveSmoothTime;
    Engine::AssetRef<QY::Modular::FloatVariable> CamSizeSmoothTime;
    bool tweenObjectScaleEveryXTime = false;
    float timeToTweenRandomObject = 3;  ///< seconds
    std::vector<Engine::Ref<ZephyroShootEventObject>> objectsToShoot;
    bool destroyAtEnding = false;
    // Counts targets, not hits: a target that needs three hits adds one.
    int finishedShotObjects = 0;
    Engine::Ref<Engine::Camera> metaballCamera;
    Engine::AssetRef<Engine::Material> metaballsMaterial;
    Engine::Color metaballsColor{0, 0, 1, 1};

protected:
    void OnStart() override;
    void OnEventUpdated() override;
    void OnEventFinished() override;
    void OnGameplayStarted() override;
    void OnGameplayFinished() override;

private:
    float m_timerTween = 0;
    Engine::Vec3 m_tutorialPointAtPos{0};
};

}  // namespace ZEPHYRO
