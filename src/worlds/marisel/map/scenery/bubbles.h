#pragma once

#include "engine/core/asset.h"
#include "framework/input/touch_interfaces.h"

namespace Engine {
class TapGesture;
class RigidBody;
class SpriteRenderer;
class Sprite;
class Template;
}  // namespace Engine

class HueSpriteController;

namespace WX {

class BubbleSpawned;

/// Rides along with the camera at a fixed height and now and then lets little bubbles go in a rectangle.
class BubblesSpawner : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BubblesSpawner>& type);

    void InstantiateBubble();
    void HideBubble(Engine::Ref<Engine::SceneObject> bubble);

    bool setCameraChild = true;
    bool blockYPos = true;
    int numberToPopulate = 0;
    int numberToCreateOnPress = 0;
    Engine::Vec2 randomTimeToSpawn{0.5f, 3};  ///< seconds
    float yExplodePosition = 0;
    Engine::AssetRef<Engine::Template> bubbleTemplate;
    Engine::Vec2 offset{0};
    Engine::Vec2 size{0};

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::SceneObject>> createdObjs;
    float timer = 0;
    float maxTime = 10;
    float startY = 0;
};

/// A little bubble: it grows, rises and sways, then fades back to its pool; a tap pops it with a sound and sparks.
class BubbleSpawned : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<BubbleSpawned>& type);

    void ResetBubble(float x, float y, float burstHeight);
    void ResetBubble();
    void Explode(bool useParticles);
    void ReleaseBubble();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    float maxY = 0;
    Engine::Vec2 randomTimeToExplode{2, 5};
    Engine::Vec2 randomYSpeed{1, 5};
    Engine::Vec2 randomXFrequency{1, 5};
    Engine::Vec2 randomScale{0.5f, 1};
    Engine::Vec2 randomScaleFactor{0.2f, 0.6f};
    bool alphaDependsOnScale = true;
    Engine::Vec2 randomAlpha{0.5f, 1};
    bool explodeOnTouch = true;
    std::string poolableParticlesCode;
    std::vector<std::string> explosionSounds{"SFX/sfx_ingame_bubble_pop_2", "SFX/sfx_ingame_bubble_pop_2"};

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;
    void TakeAlpha();

    float timeToExplode = 1, speed = 1, frequency = 1, targetScale = 0, scaleFactor = 0;
    float timer = 0;
    Engine::Vec3 localPos{0};
    float currentScale = 0;
    bool exploding = false;
    Engine::Ref<Engine::SpriteRenderer> m_sprite;
};

/// A big bubble of the scenery that bursts at a tap, letting what it holds fall out spinning, and grows back.
class BubbleExplosionOnTap : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<BubbleExplosionOnTap>& type);

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    /// Another way in for a tap gesture bound to the bubble: it bursts when the finger lifts over it.
    void TapGestureCallback(Engine::TapGesture& gesture);
    void Explode();
    void CalculateNewExplosionBubble(float proportion);
    void SetInsideObjectSprite(Engine::AssetRef<Engine::Sprite> sprite);
    void SetSparksPoolableTemplate(Engine::AssetRef<Engine::Template> spark) { sparkTemplatePooled = spark; }

    Engine::Ref<Engine::SpriteRenderer> bubble;
    Engine::Ref<Engine::RigidBody> objectToFall;
    Engine::Ref<Engine::SpriteRenderer> spriteInsideObjectRenderer;
    Engine::AssetRef<Engine::Template> particlesExplosion;
    bool reset = true;
    float timeToReset = 5;               ///< seconds
    float insideObjectProportion = 100;  ///< percent
    bool useRandomHue = false;
    std::vector<float> randomHueValues;
    std::string burstSound = "SFX/sfx_ingame_bubble_pop_1";
    Engine::Event<> onExploded;
    Engine::AssetRef<Engine::Template> sparkTemplatePooled;
    bool hasInsideObject = true;

private:
    void Start() override;
    void FixedUpdate() override;
    Engine::Routine ResetCR(bool tweenScale);
    void Roll(float proportion, bool inclusive);
    void HoldStill();

    bool exploded = false;
    float timer = 0;
    Engine::Vec3 startObjectToFallPos{0};
    Engine::Vec3 startBubbleScale{1};
    Engine::Ref<HueSpriteController> hueController;
    Engine::Ref<Engine::SceneObject> m_spark;
};

/// Drifts an object to and fro for ever, in x and in y out of step.
class BubbleTweenMovement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BubbleTweenMovement>& type);

    Engine::Vec2 xTimeAndDistance{2, 2};  ///< seconds, units
    Engine::Vec2 yTimeAndDistance{4, 4};

private:
    void Start() override;
};

}  // namespace WX
