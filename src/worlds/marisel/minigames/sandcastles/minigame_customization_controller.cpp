/*
 * Runs the palette and the copies dragged from it. Start builds the decoration template and its
 * pool, then listens for touches. A touch either makes one copy, held in spawnedObject until the
 * finger lifts, or picks a colour button, which swaps the group on show. On release a copy is kept
 * in placedObjects, taken back by the palette or thrown. Thrown decorations return to the pool
 * after a delay, and ResetMinigame gives back or destroys whatever is still placed.
 */
#include "worlds/marisel/minigames/sandcastles/minigame_customization_controller.h"

#include "components/drag/draggable_object.h"
#include "components/looks/hue_controllers.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/pool/pools.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/minigames/sandcastles/customization_object.h"

using namespace Engine;

namespace WX {
namespace {

constexpr Vec3 kTemplateParked{1000, 1000, 1000};
constexpr int kDecorationCap = 100, kDecorationsReady = 10;
constexpr float kSelectedButtonScale = 1.25f;
constexpr float kOffPaletteStep = 3, kOffPaletteFirst = 20;
constexpr float kPulse = 1.15f, kPulseSeconds = 0.5f;
constexpr float kTouchRadius = 1, kFarestHit = 100;
constexpr float kPaletteReach = 8;  // world units either side of the palette in which a part is taken back
// The delay before deletion has to stay longer than the sink itself, or the part would vanish on
// its way down.
constexpr float kSinkTo = -30, kSinkSeconds = 1, kGoneAfterSinking = 2;
constexpr float kSpinMin = 300, kSpinMax = 800;
constexpr float kReleaseThrownAfter = 3;
constexpr float kBackToRestSeconds = 0.5f;

}  // namespace

void MinigameCustomizationController::CustomizationPool::Describe(Type<CustomizationPool>& type) {
    using Self = CustomizationPool;
    type.Field("name", &Self::name);
    // SelectPool moves the parent without testing it, so the data must supply one, while a group
    // with no button is allowed.
    type.Field("parent", &Self::parent).Required();
    type.Field("collider2D", &Self::collider2D);
    type.Field("color", &Self::color);
}

// Tints the button's sprite with the group's colour. Without a button it logs the group's name and
// leaves rend unset.
void MinigameCustomizationController::CustomizationPool::Init() {
    if (!collider2D) {
        Log::Error("please assign a colider for custumization color ({})", name);
        return;
    }
    rend = collider2D->GetComponent<SpriteRenderer>();
    if (rend) rend->color = color;
}

void MinigameCustomizationController::Describe(Type<MinigameCustomizationController>& type) {
    using Self = MinigameCustomizationController;
    type.Field("sandcastleCollider", &Self::sandcastleCollider).Required();
    type.Field("spawnedObjectsParent", &Self::spawnedObjectsParent);
    type.Field("coloredLine", &Self::coloredLine);
    type.Field("selectedPoolPosition", &Self::selectedPoolPosition).Required();
    type.Field("hueMaterial", &Self::hueMaterial);
    type.Field("pools", &Self::pools).Required();
    type.Field("numberToPool", &Self::numberToPool);
    type.Field("objectsToMakePools", &Self::objectsToMakePools);
    type.Field("colorSelectedOrder", &Self::colorSelectedOrder);
    type.Field("currentPoolIndex", &Self::currentPoolIndex);
    type.Field("firstClick", &Self::firstClick);
    type.Field("placedObjects", &Self::placedObjects);
    type.Operation("ResetMinigame", &Self::ResetMinigame);
}
ENGINE_REGISTER(MinigameCustomizationController);

// Order matters here: the template is complete before the pool is filled from it, the resting
// button look is read before SelectPool changes it, and touches are asked for last.
void MinigameCustomizationController::Start() {
    allowTouch = true;
    firstClick = true;
    spritePooler = SceneObject::Create("empty_customization_sprite");
    spritePooler->GetTransform().SetPosition(kTemplateParked);
    spritePooler->AddComponent<SpriteRenderer>()->material = hueMaterial;
    spritePooler->AddComponent<BoxCollider>()->SetTrigger(true);
    // Dragged again, a placed decoration keeps its touch to itself, or the palette would end it at once.
    spritePooler->AddComponent<DraggableObject>()->allowLongTouchToPass = false;
    spritePooler->AddComponent<HueSpriteController>();
    // The cap of 100 is set before the first 10 copies are made.
    Pools::SetCap(spritePooler, kDecorationCap);
    Pools::Prefill(spritePooler, kDecorationsReady);
    for (const auto& part : objectsToMakePools) Pools::Prefill(part, numberToPool);
    // Inactive things are included, so those in groups that are switched off also get the pulse
    // and have their size restored later.
    customizables = FindComponents<CustomizationObject>(Inactive::Include);
    // The first button stands for all of them: its scale and sorting order become the unselected
    // look that SelectPool gives to every button. Without it the defaults stay, scale 1 and order
    // 0.
    if (!pools.empty() && pools.front().collider2D) {
        colorNotSelectedScale = pools.front().collider2D->GetTransform().LocalScale();
        if (const auto button = pools.front().collider2D->GetComponent<VectorRenderer>()) {
            colorNotSelectedOrder = button->order;
        }
    }
    // A button resting at scale 0.8 grows to 0.8 * 1.25 = 1 when selected.
    colorSelectedScale = colorNotSelectedScale * kSelectedButtonScale;
    SelectPool(0);
    // The palette pulses between its own size and 1.15 times that until a thing on it is first
    // touched.
    for (const auto& object : customizables) {
        QY::Tween::Launch(Tweens::Scale(object, object->GetTransform().LocalScale() * kPulse, kPulseSeconds)
                              .Easing(Ease::InOutSine)
                              .PingPong());
    }
    QY::TouchManager::AddTouchListener(this);
}

void MinigameCustomizationController::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

// Brings one group to the palette and moves the others off it. An index outside the list matches
// no group, so the line keeps its colour and every group is put away.
void MinigameCustomizationController::SelectPool(int index) {
    currentPoolIndex = index;
    if (coloredLine && index >= 0 && index < static_cast<int>(pools.size())) coloredLine->color = pools[index].color;
    for (int i = 0; i < static_cast<int>(pools.size()); ++i) {
        CustomizationPool& pool = pools[i];
        const bool selected = i == index;
        if (pool.collider2D) {
            pool.collider2D->GetTransform().SetLocalScale(selected ? colorSelectedScale : colorNotSelectedScale);
            if (const auto button = pool.collider2D->GetComponent<VectorRenderer>()) {
                button->order = selected ? colorSelectedOrder : colorNotSelectedOrder;
            }
        }
        if (selected) {
            pool.parent->SetPosition(selectedPoolPosition->Position());
            pool.parent->Owner().SetActive(true);
        } else {
            // Each group gets its own place away from the palette: group 0 goes to 20, group 2 to
            // 20 + 3 * 2 = 26.
            pool.parent->SetPosition(Vec3(kOffPaletteFirst + kOffPaletteStep * static_cast<float>(i)));
            // Until a palette thing is first touched, the other groups are only moved away and
            // stay active. Later selections switch them off too.
            if (!firstClick) pool.parent->Owner().SetActive(false);
        }
    }
}

bool MinigameCustomizationController::FindCustomizationObjectHit(const std::vector<PhysicsHit>& hits,
                                                                 Ref<CustomizationObject>& found) {
    found = nullptr;
    float best = kFarestHit;
    for (const PhysicsHit& hit : hits) {
        if (!hit) continue;
        const SceneObject& object = hit.collider->Owner();
        // The hit is laid at z 0 while the object keeps its own z, so depth counts: a thing right
        // under the finger at z 3 is 3 away, not 0.
        const float distance = Length(Vec3(hit.point, 0) - object.GetTransform().Position());
        if (distance >= best) continue;
        best = distance;
        if (const auto customizable = object.GetComponent<CustomizationObject>()) {
            found = customizable;
            return true;
        }
    }
    return false;
}

bool MinigameCustomizationController::ColorHit(const std::vector<PhysicsHit>& hits) {
    float best = kFarestHit;
    for (const PhysicsHit& hit : hits) {
        if (!hit) continue;
        const SceneObject& object = hit.collider->Owner();
        const float distance = Length(Vec3(hit.point, 0) - object.GetTransform().Position());
        if (distance >= best) continue;
        best = distance;
        for (int i = 0; i < static_cast<int>(pools.size()); ++i) {
            // Owners are compared, not colliders, so a hit on another collider of the same button
            // object also counts.
            if (pools[i].collider2D && &pools[i].collider2D->Owner() == &object) {
                SelectPool(i);
                return true;
            }
        }
    }
    return false;
}

// Only one copy is dragged at a time: while one is held, or while inEnding is set, a new touch is
// ended at once. Things on the palette win over colour buttons, which are tried only when no thing
// was found.
void MinigameCustomizationController::OnTouchBegan(Vec3 worldPos) {
    const auto touches = QY::TouchManager::Instance();
    if (spawnedObject || inEnding) {
        if (touches) touches->ForceEndLongTouch();
        return;
    }
    objectSpawnedTimer = 0;
    // With no direction and no length, the cast is an overlap test: it finds whatever lies within
    // 1 unit of the finger.
    const auto hits = Physics::CircleCastAll(Vec2(worldPos), kTouchRadius, Vec2(0), 0);
    Ref<CustomizationObject> touched;
    if (FindCustomizationObjectHit(hits, touched)) {
        // The first touch on a thing stops the pulse of the whole palette. A cancelled tween
        // leaves its object at some size between 1 and 1.15 times its own, so each one is set back
        // to its startingScale. A touch on a colour button does not end the pulse.
        if (firstClick) {
            for (const auto& object : customizables) {
                QY::Tween::CancelTweensInSceneObject(&object->Owner());
                object->GetTransform().SetLocalScale(object->startingScale);
            }
            firstClick = false;
        }
        // Kept until the release, which reads the resting size from it.
        selectedObject = touched;
        // This may be null, as GetSprite can fail; the update and end handlers then do nothing.
        spawnedObject = touched->InstantiateObject(worldPos);
        selectedObjectIsCastle = touched->objectToSpawn != nullptr;
    } else if (!ColorHit(hits) && touches) {
        touches->ForceEndLongTouch();
    }
}

void MinigameCustomizationController::OnTouchUpdated(Vec3 worldPos) {
    if (!spawnedObject) return;
    objectSpawnedTimer += Time::Delta();
    Transform& copy = spawnedObject->GetTransform();
    // Only x and y follow the finger; the copy keeps the depth it was made with.
    copy.SetPosition(Vec3(worldPos.x, worldPos.y, copy.Position().z));
}

void MinigameCustomizationController::OnTouchEnded(Vec3 /*worldPos*/, float velocityXScreen, float velocityYScreen) {
    if (!spawnedObject) return;
    ReleaseSpawnedCustomizable(velocityXScreen, velocityYScreen);
    objectSpawnedTimer = 0;
}

// True when the sandcastle or a placed part lies within 1 unit of the position. A part counts only
// once it has been let go away from the palette, since that is when its collider joins
// castleColliders.
bool MinigameCustomizationController::OnCastle(Vec3 position) const {
    for (const PhysicsHit& hit : Physics::CircleCastAll(Vec2(position), kTouchRadius, Vec2(0), 0)) {
        if (!hit) continue;
        if (hit.collider == sandcastleCollider) return true;
        if (std::ranges::find(castleColliders, hit.collider) != castleColliders.end()) return true;
    }
    return false;
}

bool MinigameCustomizationController::Stays(const SceneObject& copy) const {
    return OnCastle(copy.GetTransform().Position());
}

// Lets a decoration fall with the finger's speed and some spin, then has it given back to the
// pool. A new copy is thrown with setGravity, which forces gravity to 1; one dragged again keeps a
// gravity of its own unless that is 0.
void MinigameCustomizationController::Throw(SceneObject& copy, Vec2 screenVelocity, bool setGravity) {
    Vec2 velocity(0);
    if (const auto camera = Camera::Main()) {
        // Subtracting the projected screen origin leaves the movement without the camera's
        // position. If the origin maps to (-8, -4.5) at 100 pixels a unit, a speed of (500, 0)
        // gives (-3, -4.5) - (-8, -4.5) = (5, 0). With no main camera the copy just drops.
        velocity = Vec2(camera->ScreenToWorld(Vec3(screenVelocity, 0)) - camera->ScreenToWorld(Vec3(0)));
    }
    const auto body = copy.GetOrAddComponent<RigidBody>();
    // A decoration taken again from the pool was made still; a throw always lets it fall.
    body->SetBodyType(BodyType::Dynamic);
    if (setGravity || body->GravityScale() == 0) body->SetGravityScale(1);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(Random::Range(kSpinMin, kSpinMax));
    // Thrown, it cannot be caught again before it goes back to the pool.
    if (const auto drag = copy.GetComponent<DraggableObject>()) drag->allowDrag = false;
    // It must leave the list now, or a reset during the wait would release it and the timer would
    // release it again.
    std::erase(placedObjects, Ref<SceneObject>(&copy));
    ReleaseSpriteAfterTime(&copy, kReleaseThrownAfter);
}

// Decides what becomes of the copy when the finger lifts. The held state is cleared first, so a
// new touch can start while this copy is still sinking or falling.
void MinigameCustomizationController::ReleaseSpawnedCustomizable(float velocityXScreen, float velocityYScreen) {
    const Ref<SceneObject> copy = spawnedObject;
    spawnedObject = nullptr;
    const Ref<CustomizationObject> from = selectedObject;
    selectedObject = nullptr;
    if (!copy) return;
    if (selectedObjectIsCastle) {
        Transform& part = copy->GetTransform();
        // Only the sideways distance counts, at any height. With the palette at x 10, a part let
        // go at x 3 is 7 away and is taken back; at x 2 it is 8 away and stays.
        if (std::abs(part.Position().x - selectedPoolPosition->Position().x) < kPaletteReach) {
            Tweens::MoveY(&part, kSinkTo, kSinkSeconds).Easing(Ease::InBack);
            Destroy(copy, kGoneAfterSinking);
            return;
        }
        // From here on decorations can rest on this part too, as OnCastle looks through this list.
        if (const auto collider = copy->GetComponent<Collider>()) castleColliders.push_back(collider);
    } else if (!Stays(*copy)) {
        Throw(*copy, Vec2(velocityXScreen, velocityYScreen), true);
        return;
    }
    // Kept unique, so that a reset handles each copy once.
    if (std::ranges::find(placedObjects, copy) == placedObjects.end()) placedObjects.push_back(copy);
    // A decoration that stays eases to the resting size of the palette thing it came from; castle
    // parts keep the size they have.
    if (!selectedObjectIsCastle && from) {
        QY::Tween::Launch(Tweens::Scale(copy, from->startingScale, kBackToRestSeconds).Easing(Ease::InOutSine));
    }
}

// Called at the end of each later drag of a decoration. On the castle it simply stays, still
// listed in placedObjects; elsewhere it is thrown.
void MinigameCustomizationController::ReleaseDraggableObject(Ref<SceneObject> draggable, float velocityXScreen,
                                                             float velocityYScreen) {
    if (!draggable || Stays(*draggable)) return;
    Throw(*draggable, Vec2(velocityXScreen, velocityYScreen), false);
}

// Hands out a pooled decoration with dragging switched on again, since a throw turns it off. The
// drag handler is added at each take and removed in ReleaseSprite, so the two must stay paired, or
// a reused copy could report one drag twice.
Ref<SceneObject> MinigameCustomizationController::GetSprite() {
    const auto copy = Pools::Take(spritePooler);
    if (!copy) return nullptr;
    if (const auto drag = copy->GetComponent<DraggableObject>()) {
        drag->allowDrag = true;
        drag->OnDragEndedAction.Add(this, &MinigameCustomizationController::ReleaseDraggableObject);
    }
    return copy;
}

void MinigameCustomizationController::ReleaseSprite(Ref<SceneObject> object) {
    if (!object) return;
    if (const auto drag = object->GetComponent<DraggableObject>()) drag->OnDragEndedAction.Remove(this);
    Pools::Release(object);
}

void MinigameCustomizationController::ReleaseSpriteAfterTime(Ref<SceneObject> object, float time) {
    // This local hides the member of the same name, which holds the palette groups.
    const auto pools = MapPoolableObjects::Instance();
    if (!pools) return;
    // The map's pools outlive this scene's objects, so the wait runs on them.
    pools->StartRoutine(ReleaseAfterTimeCR(std::move(object), time));
}

Routine MinigameCustomizationController::ReleaseAfterTimeCR(Ref<SceneObject> object, float time) {
    // The routine runs on another object and can outlast this controller, so it holds a checked
    // reference and tests it after the wait before calling a member.
    const Ref<MinigameCustomizationController> self = this;
    co_await Seconds(time);
    if (self) self->ReleaseSprite(object);
}

// Clears the castle by three routes: decorations, known by their drag component, go back through
// ReleaseSprite, parts noted as pooled go back to their pool, and the rest are destroyed. The
// collider list is emptied too, so that nothing can rest on a part that is gone.
void MinigameCustomizationController::ResetMinigame() {
    for (const auto& placed : placedObjects) {
        if (!placed) continue;
        if (placed->GetComponent<DraggableObject>()) {
            ReleaseSprite(placed);
        } else if (std::ranges::find(m_pooledParts, placed) != m_pooledParts.end()) {
            Pools::Release(placed);
        } else {
            Destroy(placed);
        }
    }
    placedObjects.clear();
    castleColliders.clear();
    m_pooledParts.clear();
}

}  // namespace WX
