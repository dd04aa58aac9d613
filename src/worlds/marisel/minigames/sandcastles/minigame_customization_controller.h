#pragma once

#include "engine/render/material.h"
#include "framework/input/touch_interfaces.h"

namespace Engine {
class BoxCollider;
class Collider;
class SpriteRenderer;
struct PhysicsHit;
}  // namespace Engine

namespace WX {

class CustomizationObject;

/// The castle builder: a palette shows one group of things at a time, chosen by colour buttons. A finger on a thing
/// makes a copy to drag: a castle part stays wherever it is let go away from the palette, and a decoration stays on
/// the castle or on a part, or else is thrown and falls away. Placed decorations can be dragged again.
class MinigameCustomizationController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    struct CustomizationPool {
        static void Describe(Engine::Type<CustomizationPool>& type);

        void Init();

        std::string name;
        Engine::Ref<Engine::Transform> parent;
        Engine::Ref<Engine::BoxCollider> collider2D;  ///< its colour button
        Engine::Color color{1, 1, 1, 1};
        Engine::Ref<Engine::SpriteRenderer> rend;
    };

    static void Describe(Engine::Type<MinigameCustomizationController>& type);

    void SelectPool(int index);
    bool FindCustomizationObjectHit(const std::vector<Engine::PhysicsHit>& hits,
                                    Engine::Ref<CustomizationObject>& found);
    bool ColorHit(const std::vector<Engine::PhysicsHit>& hits);
    void ReleaseSpawnedCustomizable(float velocityXScreen, float velocityYScreen);
    void ReleaseDraggableObject(Engine::Ref<Engine::SceneObject> draggable, float velocityXScreen,
                                float velocityYScreen);
    Engine::Ref<Engine::SceneObject> GetSprite();
    void ReleaseSprite(Engine::Ref<Engine::SceneObject> object);
    void ReleaseSpriteAfterTime(Engine::Ref<Engine::SceneObject> object, float time);
    Engine::Routine ReleaseAfterTimeCR(Engine::Ref<Engine::SceneObject> object, float time);
    void ResetMinigame();
    /// The next sorting order for a copy, so that later copies draw in front.
    int NextOrder() { return currentSpawnedIndex++; }
    /// A castle part taken from its template's pool, to be given back rather than deleted.
    void NotePooledPart(Engine::Ref<Engine::SceneObject> part) { m_pooledParts.push_back(std::move(part)); }
    bool OnCastle(Engine::Vec3 position) const;

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    const std::vector<Engine::Ref<Engine::SceneObject>>& PlacedObjects() const { return placedObjects; }

    Engine::Ref<Engine::Collider> sandcastleCollider;
    Engine::Ref<Engine::Transform> spawnedObjectsParent;  ///< kept for the data
    Engine::Ref<Engine::SpriteRenderer> coloredLine;
    Engine::Ref<Engine::Transform> selectedPoolPosition;
    Engine::AssetRef<Engine::Material> hueMaterial;
    std::vector<CustomizationPool> pools;
    int numberToPool = 2;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToMakePools;
    int currentPoolIndex = 0;
    bool selectedObjectIsCastle = false;
    Engine::Ref<Engine::SceneObject> spawnedObject;
    Engine::Ref<CustomizationObject> selectedObject;
    bool inEnding = false;
    float objectSpawnedTimer = 0;
    Engine::Vec3 colorNotSelectedScale{1};
    Engine::Vec3 colorSelectedScale{1};
    int colorNotSelectedOrder = 0;
    int colorSelectedOrder = 2;
    bool firstClick = true;

private:
    void Start() override;
    void Update() override {}
    void OnDestroy() override;

    bool Stays(const Engine::SceneObject& copy) const;
    void Throw(Engine::SceneObject& copy, Engine::Vec2 screenVelocity, bool setGravity);

    std::vector<Engine::Ref<CustomizationObject>> customizables;
    std::vector<Engine::Ref<Engine::Collider>> castleColliders;
    Engine::Ref<Engine::SceneObject> spritePooler;
    int currentSpawnedIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> placedObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> m_pooledParts;
};

}  // namespace WX
