#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

/// The say that a minigame has over its boxes.
class ISpawningMinigame {
public:
    virtual bool AllowsTaking() const { return true; }
    virtual void OnObjectTaken(Engine::SceneObject& /*object*/) {}
    /// Whether a box that has faded back in may take touches again.
    virtual bool AllowsReappearing() const { return true; }

protected:
    ~ISpawningMinigame() = default;
};

/// A box that makes a new object under the finger that touches it, and hands that finger over.
class InteractableObjectSpawner : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<InteractableObjectSpawner>& type);

    void OnTouchBegan() override;
    void EnableObject();

    Engine::AssetRef<Engine::Template> spawnedObject;
    Engine::Ref<Engine::Transform> spawnedObjectsParent;
    bool giveRandomRotationToSpawnedObject = false;
    std::vector<SoundString> soundsWhenSpawning;
    bool makeDisappearWhenClicked = false;
    float timeToReapear = 3;  ///< seconds
    bool logObjectTaken = false;
    std::string nameOfObject;
    std::string nameOfScene = "fireworks";
    Engine::Ref<ISpawningMinigame> minigame;  ///< by default that above it
    bool allowSpawner = true;                 ///< the minigame's own note: the box does not heed it

private:
    void Start() override;

    Engine::Ref<Engine::SceneObject> Spawn();
    void Disappear();
};

}  // namespace DM
