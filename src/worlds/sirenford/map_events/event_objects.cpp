/*
 * Caches a prop's first picture and collider, shows, hides and equips the copies a character
 * holds, and looks up the character of a launcher's block. A character's copies stay active from
 * RegisterItem on and are hidden by alpha alone, so SetItemPlaceHint and DoEquipItem work by
 * changing alpha. FindEventNPC depends on the launcher's NPCIndex and on a list filled at run
 * time, so it polls both instead of reading them once.
 */
#include "worlds/sirenford/map_events/event_objects.h"

#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "worlds/sirenford/map_events/game_event_launcher_sirenford.h"
#include "worlds/sirenford/map_generation/scene_object_disabler.h"

using namespace Engine;

namespace Sirenford {
namespace {

// Counted in frames, not time: about 17 seconds at 60 frames a second, twice that at 30.
constexpr int kNPCLookupFrames = 1000;

}  // namespace

void SirenfordGameEventObject::Describe(Type<SirenfordGameEventObject>&) {}
ENGINE_REGISTER(SirenfordGameEventObject);

void SirenfordGameEventObject::Wake() {
    m_renderer = GetComponentInChildren<Engine::SpriteRenderer>(Inactive::Include);
    m_collider = GetComponentInChildren<Collider>(Inactive::Include);
}

// Searches again whenever the cached reference is empty, so a call that comes before Wake still
// gets the picture. Inactive children count too, so a hidden picture is found.
Ref<SpriteRenderer> SirenfordGameEventObject::SpriteRenderer() {
    if (!m_renderer) m_renderer = GetComponentInChildren<Engine::SpriteRenderer>(Inactive::Include);
    return m_renderer;
}

Ref<Collider> SirenfordGameEventObject::Collider2d() {
    if (!m_collider) m_collider = GetComponentInChildren<Collider>(Inactive::Include);
    return m_collider;
}

void SirenfordGameEventAnimatedObject::Describe(Type<SirenfordGameEventAnimatedObject>& type) {
    type.Base<SirenfordGameEventObject>();
    type.Operation("TriggerAnimation", &SirenfordGameEventAnimatedObject::TriggerAnimation);
}
ENGINE_REGISTER(SirenfordGameEventAnimatedObject);

void SirenfordGameEventAnimatedObject::Wake() {
    // This override replaces the base Wake, so the base has to be called for the picture and
    // collider to be cached here.
    SirenfordGameEventObject::Wake();
    m_animator = GetComponent<Animator>();
}

void SirenfordGameEventAnimatedObject::TriggerAnimation() {
    if (m_animator) m_animator->SetTrigger(m_triggerParam);
}

void GameEventCharacter::Describe(Type<GameEventCharacter>& type) {
    type.Field("equipItemUpScale", &GameEventCharacter::equipItemUpScale);
}

void GameEventCharacter::RegisterItem(Ref<SirenfordGameEventObject> item) {
    if (!item) return;
    item->Owner().SetActive(true);
    ChangeAlpha(item, 0);
    items.push_back(item);
}

void GameEventCharacter::ChangeAlpha(Ref<SirenfordGameEventObject> item, float alpha) {
    if (const Ref<Engine::SpriteRenderer> picture = item ? item->SpriteRenderer() : nullptr) picture->SetAlpha(alpha);
}

// Compares owner names, not references, because the character holds its own copy of the item. The
// first copy with that name wins; its collider is returned when hiding as well as when showing.
Ref<Collider> GameEventCharacter::SetItemPlaceHint(Ref<SirenfordGameEventObject> item, bool visible) {
    if (!item) return nullptr;
    for (const Ref<SirenfordGameEventObject>& own : items) {
        if (!own || own->Owner().Name() != item->Owner().Name()) continue;
        ChangeAlpha(own, visible ? itemPlaceAlpha : 0);
        return own->Collider2d();
    }
    return nullptr;
}

// Starts the item enlarged and transparent, then settles it to its own scale while it fades in.
// With a local scale of 2 and equipItemUpScale at 1.5 it starts at 3 and shrinks to 2. onItemUsed
// fires when the sequence completes; an empty item returns without any signal.
void GameEventCharacter::DoEquipItem(Ref<SirenfordGameEventObject> item, float duration) {
    if (!item) return;
    item->Owner().SetActive(true);
    // Read before the enlargement, since this is the scale the tween must come back to.
    const Vec3 scale = item->GetTransform().LocalScale();
    item->GetTransform().SetLocalScale(scale * equipItemUpScale);
    ChangeAlpha(item, 0);
    Sequence equip = Tweens::NewSequence(this).Append(Tweens::Scale(item->GetTransform(), scale, duration));
    if (const Ref<Engine::SpriteRenderer> picture = item->SpriteRenderer()) {
        equip.Join(Tweens::Fade(picture, maxItemPlaceAlpha, duration));
    }
    equip.OnComplete(this, [this] { onItemUsed.Invoke(); });
}

void SirenfordEventNPCData::Describe(Type<SirenfordEventNPCData>& type) {
    using Self = SirenfordEventNPCData;
    type.Field("sweatParticlesTransform", &Self::sweatParticlesTransform);
    type.Field("innerWheel", &Self::innerWheel);
    type.Field("fillWheel", &Self::fillWheel);
    type.Field("airPosition", &Self::airPosition);
    type.Field("maskTransform", &Self::maskTransform);
    type.Field("bandAidTransform", &Self::bandAidTransform);
    type.Field("scratchTransfrom", &Self::scratchTransfrom);
    type.Field("thermometerTargetTransform", &Self::thermometerTargetTransform);
    type.Field("sickGradientParentTransform", &Self::sickGradientParentTransform);
    type.Field("scratchSprite", &Self::scratchSprite);
    type.Field("gradientDisabler", &Self::gradientDisabler);
}
ENGINE_REGISTER(SirenfordEventNPCData);

Task<Ref<Transform>> FindEventNPC(Ref<GameEventLauncherSirenford> launcher,
                                  AssetRef<QY::Modular::TransformListVariable> npcs) {
    Ref<Transform> npc;
    for (int frame = 0; !npc && frame < kNPCLookupFrames && launcher && npcs; ++frame) {
        // Checked anew each frame: NPCIndex is -1 until the launcher is triggered, and the list
        // may still be growing. Index 2 with two entries keeps waiting until a third is there.
        if (launcher->NPCIndex >= 0 && launcher->NPCIndex < npcs->Count()) {
            npc = npcs->RuntimeValue()[launcher->NPCIndex];
            QY::Trace("Debug", "count!");
        }
        co_await NextFrame();
    }
    if (!npc) Log::Error("could not find npc");
    co_return npc;
}

}  // namespace Sirenford
