#pragma once

#include <vector>

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_number.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

/// Something in the player's way, with a body and a collider. The child drags it aside, or the object tagged "Player"
/// bumps it until it drops out of the world. It stands still until the camera is near.
class DraggableObstacle : public UpdaterOnDistanceBehaviour,
                          public QY::Interfaces::ITouchDraggable,
                          public Engine::ICollisionListener,
                          public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<DraggableObstacle>& type);

    DraggableObstacle() { allowLongTouchToPass = IsUpdating = true; }

    bool IsDragging() const { return m_isDragging; }

    QY::Interfaces::DragType DraggingType() const override { return dragType; }
    void OnDragBegan() override;
    void OnDragEnded(float velocityXScreen, float velocityYScreen) override;
    void OnStartUpdating() override;
    void OnEndedUpdating() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    QY::Interfaces::DragType dragType = QY::Interfaces::DragType::targetJoint;
    int numberOfPlayerCollisions = 3;  ///< bumps that knock it out
    float hitImpulse = 7;
    float minCollisionInterval = 0.5f;  ///< seconds between bumps that count
    Engine::SortingLayer selectedSpriteSortingLayer =
        Engine::SortingLayer::Effects;  ///< while dragged, and once knocked out
    Engine::LayerNumber layerMask;      ///< its layer at rest
    Engine::LayerNumber draggingLayerMask;
    Engine::LayerMask triggerMaskDesactivator = Engine::LayerMask::All();  ///< a trigger on one of these knocks it out
    std::vector<SoundString> sfxCollisionSounds;
    SoundString sfxDrag;

private:
    void OnStart() override;
    void TakeHit();
    void SortOn(Engine::SortingLayer layer);

    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<Engine::RigidBody> m_body;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRend;
    Engine::SortingLayer m_baseSpriteSortingLayer = Engine::SortingLayer::Default;
    int m_currentCollisions = 0;
    float m_lastCollision = 0;  ///< seconds since the scene was loaded
    bool m_isDragging = false;
};
