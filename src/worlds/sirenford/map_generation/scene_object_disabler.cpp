/*
 * Switches scene objects on and off, at once, after a delay or with a fade, and spawns one object
 * drawn from a pool. The plain switches all end in `SetAll`; the delayed ones put a flag in front
 * of it so that repeated requests merge into one. The fading component remembers its children's
 * pictures when it wakes, and `Hide` and `UnHide` then take turns through `m_currHidden`.
 */
#include "worlds/sirenford/map_generation/scene_object_disabler.h"

#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"

using namespace Engine;

void SceneObjectDisabler::Describe(Type<SceneObjectDisabler>& type) {
    type.Field("disableAtStart", &SceneObjectDisabler::disableAtStart);
    type.Field("objects", &SceneObjectDisabler::objects);
    type.Operation("Disable", &SceneObjectDisabler::Disable);
    type.Operation("Enable", &SceneObjectDisabler::Enable);
}
ENGINE_REGISTER(SceneObjectDisabler);

void SceneObjectDisabler::SetAll(bool active) {
    for (const Ref<SceneObject>& object : objects) {
        // Entries can be empty or refer to destroyed objects, so each is checked before use.
        if (object) object->SetActive(active);
    }
}

void DisableSceneObjectOnStart::Describe(Type<DisableSceneObjectOnStart>& type) {
    type.Field("utility", &DisableSceneObjectOnStart::utility);
}
ENGINE_REGISTER(DisableSceneObjectOnStart);

void DisableSceneObjectOnStartUsingDelay::Describe(Type<DisableSceneObjectOnStartUsingDelay>& type) {
    type.Base<SceneObjectDisabler>();
    type.Field("enableDelay", &DisableSceneObjectOnStartUsingDelay::enableDelay);
    type.Operation("EnableUsingDelay", &DisableSceneObjectOnStartUsingDelay::EnableUsingDelay);
    type.Operation("DisableUsingDelay", &DisableSceneObjectOnStartUsingDelay::DisableUsingDelay);
}
ENGINE_REGISTER(DisableSceneObjectOnStartUsingDelay);

// The flag stays up until the change is made. With a delay of 1 second, calls at 0 and 0.5 give
// one enabling at 1, while a call at 1.2 starts a new wait until 2.2.
void DisableSceneObjectOnStartUsingDelay::EnableUsingDelay() {
    if (m_isEnabling) return;
    m_isEnabling = true;
    CallAfter("enable", enableDelay, [this] {
        Enable();
        m_isEnabling = false;
    });
}

// Has its own flag, so it does not cancel a waiting enabling: asked for at 0 and 0.5 seconds with
// a delay of 1, the objects go on at 1 and off at 1.5.
void DisableSceneObjectOnStartUsingDelay::DisableUsingDelay() {
    if (m_isDisabling) return;
    m_isDisabling = true;
    CallAfter("disable", enableDelay, [this] {
        Disable();
        m_isDisabling = false;
    });
}

void ChildrenHiderSirenford::Describe(Type<ChildrenHiderSirenford>& type) {
    type.Field("duration", &ChildrenHiderSirenford::duration);
    type.Operation("Hide", &ChildrenHiderSirenford::Hide);
    type.Operation("UnHide", &ChildrenHiderSirenford::UnHide);
}
ENGINE_REGISTER(ChildrenHiderSirenford);

// Children without a picture are stored with an empty one. Those added later are not in the map,
// and `Hide` treats both alike.
void ChildrenHiderSirenford::Wake() {
    for (const Ref<Transform>& child : GetTransform().Children())
        dictionary[child] = child->GetComponent<SpriteRenderer>();
}

void ChildrenHiderSirenford::Hide() {
    if (m_currHidden) return;
    // Set when the fade starts, not when it ends, so `UnHide` also works halfway through.
    m_currHidden = true;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const auto found = dictionary.find(child);
        const Ref<SpriteRenderer> picture = found == dictionary.end() ? nullptr : found->second;
        if (!picture) {
            // There is nothing to fade, so the child goes off at once.
            child->Owner().SetActive(false);
            continue;
        }
        // The child is switched off only after the fade, since it would vanish at once otherwise.
        // It may be destroyed meanwhile, hence the check in the callback.
        Tweens::Fade(picture, 0, duration).Easing(Ease::InSine).WithId("hide").OnComplete(this, [child] {
            if (child) child->Owner().SetActive(false);
        });
    }
}

void ChildrenHiderSirenford::UnHide() {
    if (!m_currHidden) return;
    m_currHidden = false;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const auto found = dictionary.find(child);
        const Ref<SpriteRenderer> picture = found == dictionary.end() ? nullptr : found->second;
        if (picture) Tweens::Kill(picture);
        // Comes before the fade in, which could not be seen on an inactive child.
        child->Owner().SetActive(true);
        if (picture) Tweens::Fade(picture, 1, duration).Easing(Ease::OutSine);
    }
}

namespace Sirenford {

void SpawnRandomObjectFromStringPool::Describe(Type<SpawnRandomObjectFromStringPool>& type) {
    type.Field("pool", &SpawnRandomObjectFromStringPool::pool).Required();
}
ENGINE_REGISTER(SpawnRandomObjectFromStringPool);

void SpawnRandomObjectFromStringPool::Start() {
    if (!pool || pool->Length() == 0) return;
    const std::string address = pool->GetString(QY::DataManager::GetRandomRange(0, pool->Length()));
    // The callback uses `this`, so the load is bound to this component and not to the whole
    // runtime.
    QY::AddressablesManager::LoadAssetAsync<Template>(
        address, {this, [this](AssetRef<Template> loaded) { Instantiate(loaded, {.parent = GetTransform()}); }},
        {this, [](std::string failed) { Log::Error("Nothing to spawn at {}", failed); }});
}

}  // namespace Sirenford
