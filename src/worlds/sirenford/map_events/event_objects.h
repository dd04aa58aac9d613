#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/modular/list_variables.h"

class SceneObjectDisabler;

namespace Sirenford {

class GameEventLauncherSirenford;

/// A prop that events, tools and the ice-cream stop handle: it knows its first picture and collider.
class SirenfordGameEventObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SirenfordGameEventObject>& type);

    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer();
    Engine::Ref<Engine::Collider> Collider2d();

protected:
    void Wake() override;

    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    Engine::Ref<Engine::Collider> m_collider;
};

/// The same, with an animator to trigger.
class SirenfordGameEventAnimatedObject : public SirenfordGameEventObject {
public:
    static constexpr char m_triggerParam[] = "Trigger";

    static void Describe(Engine::Type<SirenfordGameEventAnimatedObject>& type);

    void TriggerAnimation();

protected:
    void Wake() override;

    Engine::Ref<Engine::Animator> m_animator;
};

/// A passer-by that is given things during an event: it holds its own copy of each, hidden until it is given.
class GameEventCharacter : public Engine::Behaviour {
public:
    static constexpr float itemPlaceAlpha = 0.5f;
    static constexpr float maxItemPlaceAlpha = 1;

    static void Describe(Engine::Type<GameEventCharacter>& type);

    virtual void Init() {}
    virtual void UseItem(Engine::Ref<SirenfordGameEventObject> /*item*/) {}
    void RegisterItem(Engine::Ref<SirenfordGameEventObject> item);
    /// The collider of the matching item, or nothing.
    Engine::Ref<Engine::Collider> SetItemPlaceHint(Engine::Ref<SirenfordGameEventObject> item, bool visible);
    void DoEquipItem(Engine::Ref<SirenfordGameEventObject> item, float duration);
    void ChangeAlpha(Engine::Ref<SirenfordGameEventObject> item, float alpha);
    void InvokeOnItemUsed() { onItemUsed.Invoke(); }
    void InvokeOnItemError() { onItemError.Invoke(); }

    float equipItemUpScale = 1.5f;
    std::vector<Engine::Ref<SirenfordGameEventObject>> items;
    Engine::Event<> onItemUsed;
    Engine::Event<> onItemError;

protected:
    void OnDestroy() override { items.clear(); }
};

/// On a passer-by: where events attach things to its body, and what they change.
class SirenfordEventNPCData : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SirenfordEventNPCData>& type);

    Engine::Ref<Engine::Transform> sweatParticlesTransform, innerWheel, fillWheel, airPosition, maskTransform,
        bandAidTransform, scratchTransfrom, thermometerTargetTransform, sickGradientParentTransform;
    Engine::Ref<Engine::SpriteRenderer> scratchSprite;
    Engine::Ref<SceneObjectDisabler> gradientDisabler;
};

/// Waits, a frame at a time and at most 1000 frames, for the passer-by of the launcher's block. Empty, with an error
/// logged, when it never comes.
Engine::Task<Engine::Ref<Engine::Transform>> FindEventNPC(Engine::Ref<GameEventLauncherSirenford> launcher,
                                                          Engine::AssetRef<QY::Modular::TransformListVariable> npcs);

}  // namespace Sirenford
