#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace DM {

class CarEventTrigger;
class HexleyTriggerBehaviour;
class PNJMoveTrigger;
class WheelJointCarMovement;

/// A rock, or anything else that the player's tool breaks: each hit shows its next sprite, and the hit after the last
/// bursts it. A hit is a fast blow, a blow from far enough away, or a time in contact.
class MultistateObject : public Engine::Behaviour,
                         public ISoundLoader,
                         public Engine::ICollisionListener,
                         public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<MultistateObject>& type);

    /// Ends the shaking of the player's vehicle.
    void StopShaking();
    /// The tool's recent sideways speed: a hundred times the whole units that it went for each sample.
    float GetToolDistanceFromLastFrames() const;

    Engine::Ref<Engine::SceneObject> spriteToAnimate;  ///< its own object by default
    Engine::Ref<Engine::SceneObject> backOfRock;       ///< hidden with it
    std::vector<Engine::AssetRef<Engine::Sprite>> spritesArray;
    int currentState = 0;
    bool isChangingSprite = true;
    bool isEvent = false;         ///< breaking it is the task of its work site
    bool hasBeenTouched = false;  ///< a blow has counted; the vehicle clears this

    Engine::LayerMask breakingMask;
    bool isIncrementingWithChrono = false;
    float chronoMax = 0.35f;  ///< seconds of contact for each state
    bool useVelocityToBreak = true;
    float minDistanceTravelledToBreak = 100;
    int lastPositionsLength = 5;
    bool useLocalDistanceToBreak = false;
    float toolDistToBreak = 8.7f;  ///< from its middle

    bool shakeHexleyWhileTouchingRocks = false;
    bool stopToolAnim = true;  ///< when the drill leaves it
    bool shakeRockWhenItBreaks = false;
    Engine::Vec2 colShakeRandomRange{-6, 6};  ///< degrees
    float shakeMultiplyValue = 1.2f;
    Engine::AssetRef<Engine::Template> touchParticles;
    std::vector<SoundString> onImpactSounds;
    float volume = 1;

    bool animateDestroy = true;
    bool shakeRockWhenItExplodes = true;
    Engine::Vec2 destroyShakeRandomRange{10, 20};  ///< degrees
    float explodeScaleFactor = 0.8f;
    Engine::AssetRef<Engine::Template> destroyParticles;
    Engine::Ref<Engine::Transform> destroyParticlesPosition;
    std::vector<SoundString> onFinalExplosionSounds;
    bool destroyEventObject = true;  ///< its whole work site goes with it

    // What else its end brings about.
    Engine::Ref<Engine::Transform> triggerToKill;
    Engine::Ref<HexleyTriggerBehaviour> triggerToKill2;
    Engine::Ref<PNJMoveTrigger> triggerPNJMovementOnEnded;
    bool triggerCloudLogObject = false;
    std::string objectName;  ///< in that report

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine TempStart();
    bool FindCar();
    void SampleTool();
    bool IsAuthorisedTool(const Engine::Collider& other) const;
    bool BeginContact(Engine::Collider& other, Engine::Vec3 point);
    /// True each time that the contact has lasted for another state.
    bool CountContactTime(const Engine::Collider& other);
    bool Touched() const;
    void Impact();
    void IncrementeState();
    void ShowState();
    void Jolt();

    void StartShaking();
    void SetDrillRunning(bool running);
    void StopToolAnim() { SetDrillRunning(false); }

    void StartDestroy();
    void PutToolAway();
    void FinalDestroy();
    void DestroyParticles();
    void Remove();

    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::Transform> breakingTool;
    Engine::Ref<CarEventTrigger> trigEvent;
    Engine::Ref<Engine::SpriteRenderer> spriteRend;
    std::vector<float> lastPositions = std::vector<float>(5);  ///< a ring of the tool's x
    size_t currIndex = 0;
    float toolDistMoyenne = 0;
    float toolDist = 100;  ///< the farthest that the tool has been since the last contact
    float chronoCurrent = 0;
    float timer = 0;
    Engine::Vec3 startScale{1};
    Engine::Vec3 lastImpactPos{0};
    Engine::Vec3 colPosition{0};
    Engine::Tween hexleyTween;
    std::vector<Engine::Ref<Engine::SceneObject>> particles;
    bool init = false;
    bool autorizeImpact = true;
    bool firstCollisionDone = false;
    bool endDisable = false;  ///< past its last state
    bool destroying = false;
};

}  // namespace DM
