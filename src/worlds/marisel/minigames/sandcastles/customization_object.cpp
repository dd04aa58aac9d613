/*
 * Spawns what a customization item stands for at a given point. With objectToSpawn set,
 * InstantiateObject takes a part from a pool or creates one and lets it grow from nothing;
 * otherwise it asks the controller for a sprite object and makes it look like this item. Start
 * must have run first, as it finds the controller and records the scale used for sprite copies.
 */
#include "worlds/marisel/minigames/sandcastles/customization_object.h"

#include "components/drag/draggable_object.h"
#include "components/looks/hue_controllers.h"
#include "engine/physics/box_collider.h"
#include "engine/pool/pools.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/minigames/sandcastles/minigame_customization_controller.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kPartGrowSeconds = 0.25f;
constexpr float kHeldScale = 1.25f, kHeldSeconds = 0.5f;
constexpr int kDecorationOrderAbove = 10;

}  // namespace

void CustomizationObject::Describe(Type<CustomizationObject>& type) {
    using Self = CustomizationObject;
    type.Field("objectToSpawn", &Self::objectToSpawn);
    type.Field("spriteToSpawn", &Self::spriteToSpawn);
}
ENGINE_REGISTER(CustomizationObject);

void CustomizationObject::Start() {
    startingScale = customizableScale = GetTransform().LocalScale();
    controller = GetTransform().Root().GetComponent<MinigameCustomizationController>();
    // Falls back to a search that includes inactive objects when the root does not carry the
    // controller.
    if (!controller) controller = FindComponent<MinigameCustomizationController>(Inactive::Include);
    hueShaderController = GetComponent<HueSpriteController>();
}

Ref<SceneObject> CustomizationObject::InstantiateObject(Vec3 worldPos) {
    // A null result means nothing was spawned, here as well as when a pool, Instantiate or
    // GetSprite yields nothing, so callers must test for it.
    if (!controller) return nullptr;
    const Vec3 at(worldPos.x, worldPos.y, 0);
    if (objectToSpawn) {
        Ref<SceneObject> part;
        // Only prefabs listed by the controller come from a pool; the others are created anew.
        const auto pooled = std::ranges::find(controller->objectsToMakePools, objectToSpawn);
        if (pooled != controller->objectsToMakePools.end()) {
            part = Pools::Take(*pooled);
            if (part) {
                controller->NotePooledPart(part);
                if (const auto sprite = part->GetComponentInChildren<SpriteRenderer>())
                    sprite->order = controller->NextOrder();
                if (const auto vector = part->GetComponentInChildren<VectorRenderer>())
                    vector->order = controller->NextOrder();
            }
        } else {
            part = Instantiate(objectToSpawn);
        }
        if (!part) return nullptr;
        Transform& placed = part->GetTransform();
        // Read before the scale is set to zero, since the tween needs it as its target; in the
        // other order the part would stay invisible.
        const Vec3 scale = placed.LocalScale();
        placed.SetLocalScale(Vec3(0));
        Tweens::Scale(&placed, scale, kPartGrowSeconds).Easing(Ease::InSine);
        placed.SetPosition(at);
        return part;
    }

    const auto copy = controller->GetSprite();
    if (!copy) return nullptr;
    Transform& placed = copy->GetTransform();
    placed.SetLocalScale(startingScale);
    const auto sprite = copy->GetComponent<SpriteRenderer>();
    if (!sprite) {
        Log::Error("spawned sprite should always have a sprite renderer! ({})", Path());
        return copy;
    }
    copy->SetName("customization_sprite_" + Owner().Name());
    sprite->sortingLayer = SortingLayer::Effects;
    // Lifts decorations above the running order: if NextOrder gives 7, the copy is drawn at 17.
    sprite->order = controller->NextOrder() + kDecorationOrderAbove;
    const auto own = GetComponent<SpriteRenderer>();
    // The item's own picture stands in when no sprite was assigned; with neither, the copy has
    // none and its box keeps its size.
    sprite->sprite = spriteToSpawn ? spriteToSpawn : own ? own->sprite : nullptr;
    if (hueShaderController) {
        if (const auto hue = copy->GetComponent<HueSpriteController>()) hue->CopyFrom(*hueShaderController, true);
    }
    if (const auto box = copy->GetComponent<BoxCollider>(); box && sprite->sprite) {
        const Bounds bounds = sprite->sprite->GetBounds();
        box->SetSize(Vec2(bounds.Size()));
        // The centre is needed as well as the size, because a sprite's pivot need not lie in its
        // middle.
        box->SetOffset(Vec2(bounds.center));
    }
    if (const auto body = copy->GetComponent<RigidBody>()) {
        // A kinematic body ignores forces but still moves by its velocities, so those are cleared
        // too; otherwise the copy could drift from where it is placed.
        body->SetBodyType(BodyType::Kinematic);
        body->SetGravityScale(0);
        body->SetVelocity(Vec2(0));
        body->SetAngularVelocity(0);
        body->SetRotation(0);
    }
    placed.SetLocalEulerAngles(Vec3(0));
    // Starts from the scale set above and swells by a quarter: an item at 0.8 ends at 1.0 after
    // half a second.
    QY::Tween::Launch(Tweens::Scale(&placed, startingScale * kHeldScale, kHeldSeconds).Easing(Ease::InOutSine));
    placed.SetPosition(at);
    return copy;
}

}  // namespace WX
