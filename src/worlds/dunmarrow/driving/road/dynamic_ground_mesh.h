#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

class CarEventTrigger;

/// A strip of soft ground that tools dig away and falling mud heaps up: a work site's pile, or a truck's load.
/// Its origin is its lower left corner. It shapes the `MeshRenderer` on its object, and the `PolygonCollider` if there
/// is one; tools and mud come in through a trigger. It only works for a moment after each change, and on screen.
class DynamicGroundMesh : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<DynamicGroundMesh>& type);

    /// Back to `meshCurve`, at once.
    void ResetGround();
    /// Digs, or heaps up, round a point of the world.
    void EatGround(Engine::Vec2 position, bool grow);
    /// Raises the whole surface by `growForce`.
    void UniformGrow();

    bool updateOneFromOutOfTwo = false;
    float scaleFactor = 1;  ///< of all lengths but `growForce`
    int width = 40;
    int divisions = 40;            ///< samples of the surface
    float erosionDistance = 1.3f;  ///< neighbours that differ by more are evened out
    int eatRadius = 8;             ///< samples across a dig
    float eatForce = 3;            ///< its depth
    int growRadius = 3;
    float growForce = 0.5f;
    Engine::Curve meshCurve;     ///< the height at first, over 0..1
    Engine::Curve meshCurveMax;  ///< the greatest height, over 0..1
    Engine::Curve eatCurve;      ///< further depth across a dig, over 0..0.15
    Engine::AssetRef<Engine::Template> throwMudTemplate;
    Engine::Ref<Engine::SceneObject> currentMudTemplate;  ///< the load that the shovel last took
    bool isForEvent = false;                              ///< tools dig into it; otherwise mud makes it grow
    std::vector<SoundString> eatGroundSounds;

    /// What is shown: the lower left corner, the surface from left to right, and the lower right corner.
    std::vector<Engine::Vec2> verticesList;

private:
    static constexpr int kAwakeFrames = 50;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Routine Build();
    void GenerateGroundMesh();
    void GroundScorche();
    void GroundPhysics();
    void UpdateMesh();
    void UpdateCollider();
    void PlayEatSound(float volume);
    void DigWithClaw(Engine::Transform& claw, CarEventTrigger& event);
    void DigWithShovel(Engine::Transform& tip, CarEventTrigger& event);
    int LastIndex() const { return divisions + 1; }

    std::vector<Engine::Vec2> desiredVerticesList;
    std::vector<float> yVelocity;
    Engine::Ref<Engine::Collider> coll2D;
    bool init = false;
    int currentCallIndex = 0;  ///< frames awake since the last change
    int currentScroch = 1;     ///< the left one of the next pair to erode
    float currentTimerScroch = 0;
    float currentColliderUpdateTimer = 0;
    float eatSoundTimer = 1;  ///< seconds since the last sound
};

}  // namespace DM
