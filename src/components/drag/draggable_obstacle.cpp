/*
 * Keeps an obstacle's body static until it first comes into range, then lets drags and the
 * player's bumps move it. A disabled collider is the mark of being knocked out, set by enough
 * bumps or by a trigger on a chosen layer. Such an obstacle is destroyed when its updating ends.
 * Dragging swaps the layer and the sprite's sorting for as long as it lasts.
 */
#include "components/drag/draggable_obstacle.h"

#include "engine/physics/rigid_body.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void DraggableObstacle::Describe(Type<DraggableObstacle>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("dragType", &DraggableObstacle::dragType);
    type.Field("allowDrag", &DraggableObstacle::allowDrag);
    type.Field("allowLongTouchToPass", &DraggableObstacle::allowLongTouchToPass);
    type.Field("numberOfPlayerCollisions", &DraggableObstacle::numberOfPlayerCollisions);
    type.Field("hitImpulse", &DraggableObstacle::hitImpulse);
    type.Field("minCollisionInterval", &DraggableObstacle::minCollisionInterval);
    type.Field("selectedSpriteSortingLayer", &DraggableObstacle::selectedSpriteSortingLayer);
    type.Field("layerMask", &DraggableObstacle::layerMask);
    type.Field("draggingLayerMask", &DraggableObstacle::draggingLayerMask);
    type.Field("triggerMaskDesactivator", &DraggableObstacle::triggerMaskDesactivator);
    type.Field("sfxCollisionSounds", &DraggableObstacle::sfxCollisionSounds);
    type.Field("sfxDrag", &DraggableObstacle::sfxDrag);
    type.Operation("SetAllowDrag", &DraggableObstacle::SetAllowDrag);
}
ENGINE_REGISTER(DraggableObstacle);

void DraggableObstacle::OnStart() {
    m_collider = GetComponent<Collider>();
    m_body = GetComponent<RigidBody>();
    m_spriteRend = GetComponentInChildren<SpriteRenderer>();
    // Kept so that the end of a drag can put the sorting back.
    if (m_spriteRend) m_baseSpriteSortingLayer = m_spriteRend->sortingLayer;
    m_body->SetBodyType(BodyType::Static);
    Owner().SetLayer(layerMask);
}

void DraggableObstacle::OnStartUpdating() { m_body->SetBodyType(BodyType::Dynamic); }

// An obstacle still in play is left as it is, with its body dynamic.
void DraggableObstacle::OnEndedUpdating() {
    if (!m_collider->Enabled()) Destroy(Owner());
}

void DraggableObstacle::OnDragBegan() {
    // Detached, so that a moving parent no longer carries it along.
    GetTransform().SetParent({});
    m_isDragging = true;
    Owner().SetLayer(draggingLayerMask);
    SortOn(selectedSpriteSortingLayer);
    sfxDrag.Play();
}

void DraggableObstacle::OnDragEnded(float, float) {
    m_isDragging = false;
    Owner().SetLayer(layerMask);
    SortOn(m_baseSpriteSortingLayer);
}

void DraggableObstacle::OnCollisionEnter(const Collision& collision) {
    if (!m_collider) return;  // not started yet
    // m_lastCollision starts at 0, so with the default interval no bump counts in the first half
    // second after the scene has loaded.
    const bool rested = Time::SinceSceneLoad() - m_lastCollision > minCollisionInterval;
    if (rested && collision.other.Tag() == kPlayerTag) TakeHit();
    // The sound doesn't depend on the hit: a collision with anything plays it, if the collider is
    // on screen.
    if (!sfxCollisionSounds.empty() && QY::Functions::ScreenInfo::IsInsideScreen(*m_collider)) {
        QY::SoundManager::PlayRandomSound(sfxCollisionSounds);
    }
}

void DraggableObstacle::OnTriggerEnter(Collider& other) {
    if (m_collider && triggerMaskDesactivator.Contains(other.Layer())) m_collider->SetEnabled(false);
}

void DraggableObstacle::TakeHit() {
    GetTransform().SetParent({});
    m_lastCollision = Time::SinceSceneLoad();
    // Pushes along the present direction of travel and up. Moving right, (1, 0) + (0, 1) times 7
    // gives an impulse of (7, 7).
    m_body->AddImpulse((Normalized(m_body->Velocity()) + ToVec2(kUp)) * hitImpulse);
    // With 3 allowed, the first two bumps return here and the third goes on to knock it out.
    if (++m_currentCollisions < numberOfPlayerCollisions) return;
    // Without its collider the dynamic body is no longer held up by what it stood on.
    m_collider->SetEnabled(false);
    SortOn(selectedSpriteSortingLayer);
}

void DraggableObstacle::SortOn(SortingLayer layer) {
    if (m_spriteRend) m_spriteRend->sortingLayer = layer;
}
