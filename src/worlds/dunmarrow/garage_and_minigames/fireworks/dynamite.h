#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/spawned_object.h"

namespace DM {

class DestroyerPlatforms;
class DestroyerSceneController;

/// A firework that a box has put under the finger. Let go on the structure it stays there, on its own box it flies
/// there by itself, and anywhere else it falls off the screen.
class DynamiteSpawned : public SpawnedObject {
public:
    static void Describe(Engine::Type<DynamiteSpawned>& type);

    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

    /// Joins the pooler's list, unless it is there already.
    void PlacedOnConstruction();
    void Explode();

    Engine::LayerMask constructionMask;  ///< what its blast pushes
    Engine::Ref<Engine::ParticleSystem> particlesExplosion;
    float radius = 5;
    float power = 10;
    bool randomRotation = true;
    bool tweenAtStart = true;
    float scaleMultiplyValue = 1.5f;  ///< as it is taken from the box
    Engine::Vec3 positionedScale{1};

    bool dynamitePlaced = false;  ///< it has been let go at least once

private:
    void Start() override;
    void FlyToConstruction(Engine::Ref<Engine::Collider> box);
    void Drop();

    Engine::Ref<DestroyerSceneController> destroyerController;
};

/// Keeps the placed fireworks in order, and sets them off.
class DynamitePooler : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DynamitePooler>& type);

    void ExplodeAll();
    void SetPlatform(Engine::Ref<Engine::SceneObject> platform);

    Engine::Ref<Engine::Transform> spawnsParent;  ///< none: itself
    SoundString onPlatformAppearingSound;         ///< for every platform but the first
    bool explodeAll = false;                      ///< a trigger: sets them off, more slowly, in the next frame
    std::vector<Engine::Ref<DynamiteSpawned>> dynamiteSpawns;
    Engine::Ref<DestroyerPlatforms> destroyerPlatforms;

private:
    void Start() override;
    void Update() override;
    Engine::Routine ExplodingFireworks(float waitTime);

    bool m_firstPlatform = true;
};

}  // namespace DM
