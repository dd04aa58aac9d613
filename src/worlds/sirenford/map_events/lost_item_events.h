#pragma once

#include <vector>

#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/sirenford/map_events/event_objects.h"
#include "worlds/sirenford/map_events/game_event_launcher_sirenford.h"

namespace Sirenford {

/// The part that every event with a passer-by shares: it finds the block's passer-by, and may turn it to face the
/// truck.
class GameEventWithNPC : public GameEventControllerBase {
public:
    static void Describe(Engine::Type<GameEventWithNPC>& type);

    Engine::Ref<GameEventLauncherSirenford> launcher;
    Engine::AssetRef<QY::Modular::TransformListVariable> npcTransforms;
    Engine::AssetRef<QY::Modular::TransformRefVariable> npcVariable;

protected:
    /// Logs and gives nothing when the event lacks what the lookup needs.
    Engine::Task<Engine::Ref<Engine::Transform>> LookUpNPC(bool mirror);

    Engine::Ref<Engine::Transform> _npcInstance;
};

/// A passer-by has lost things, which lie about: a tap near one sends it spinning onto the truck. Those not found
/// wiggle now and then.
class GameEventLostItemSirenford : public GameEventWithNPC, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<GameEventLostItemSirenford>& type);

    void InitEvent() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void PlayCollectionSequence();
    void PlayContactParticles();
    void InvokePellocGameEvent();

    std::vector<Engine::Ref<Engine::SceneObject>> m_lostItems;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_playerRef;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_collectedItemRef;
    Engine::AssetRef<QY::Modular::GameEvent> m_pellocCollectItemEvent;
    Engine::Ref<Engine::ParticleSystem> m_collectionParticles;
    Engine::Ref<Engine::Transform> m_thinkingBubble;
    float m_distanceToTakeObject = 2;             ///< world units
    float m_waitTimeBeforeFinishingGameplay = 1;  ///< seconds
    float m_timeToTweenElement = 5;               ///< seconds between hints
    float m_targetScaleOnTaken = 0.4f;
    SoundString sfxGoodFeedback;

protected:
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;
    void OnEventEndedInternal() override;

private:
    Engine::Routine EndEventAfterTimeAsync();
    void Fly(Engine::Ref<Engine::Transform> item, Engine::Vec3 truck);

    bool m_gameplayFinished = false;
    float m_tweenTimer = -5;
    Engine::Ref<Engine::Transform> m_tutoTweeningLostItem;
    Engine::Tween m_hint;
};

/// An ice-cream stop: it opens the ice-cream stand, at once or when the truck is tapped.
class GameEventIceCreamSirenford : public GameEventWithNPC, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<GameEventIceCreamSirenford>& type);

    GameEventIceCreamSirenford() { allowTouch = true; }

    void InitEvent() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void LaunchMinigame();

    bool autoLaunch = true;
    Engine::AssetRef<QY::Modular::TransformRefVariable> playerRef;

protected:
    void OnEventStartedInternal() override;

private:
    Engine::Ref<Engine::Collider> playerCollider;
    bool beganOnCollider = false;
};

}  // namespace Sirenford

/// Pelloc's panel of what it has found: each find shows one more picture, with a punch.
class GameEventPelloc : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventPelloc>& type);

    void UseItem(Engine::AssetRef<Engine::Sprite> sprite);
    /// The sprite of the thing in the shared reference, for the data to call.
    void UseItemFrom(Engine::AssetRef<QY::Modular::TransformRefVariable> taken);
    void AnimateItem(Engine::Ref<Engine::Transform> item);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> lostItemsRenderers;
    Engine::Ref<Engine::ParticleSystem> collectionParticleSystem;
    float lostItemAppearTime = 1;  ///< seconds

private:
    void Start() override;

    int m_maxItems = 0;
    int m_nItems = 0;
};

/// Shows the things taken back during a lost-item event, one slot after the other.
class GameEventLostItemsAnimationSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventLostItemsAnimationSirenford>& type);

    void PlayNextAnimation();
    void PlayEndingAnimation() {}

    Engine::Ref<Engine::Transform> m_takenItemsParent;
    Engine::Ref<Engine::SceneObject> m_maskSceneObject;
    Engine::AssetRef<QY::Modular::TransformRefVariable> m_takenObjectRef;
    float m_animationDelay = 0;
    float m_animationTime = 0.33f;
    bool m_assignSRFromTransfromRef = true;

private:
    void Start() override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> srs;
};
