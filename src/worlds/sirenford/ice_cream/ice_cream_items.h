#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/math/curve.h"
#include "engine/physics/rigid_body.h"
#include "framework/sound/sound_string.h"
#include "worlds/sirenford/map_events/event_objects.h"

namespace Sirenford {

enum class IngredientType { Support, Topper, Shaker, Particle };

class SirenfordSimmerlySupport;

/// A thing of the ice-cream stand. On a tray it hands out a copy when touched; a copy falls when dropped.
class SirenfordSimmerlyIngredient : public SirenfordGameEventObject {
public:
    static void Describe(Engine::Type<SirenfordSimmerlyIngredient>& type);

    IngredientType Type() const { return m_type; }
    /// What the finger now holds, or nothing while the tray's bounce is under way.
    virtual Engine::Ref<SirenfordSimmerlyIngredient> Grab();
    virtual void Use() {}
    virtual void Drop() { Drop(Engine::Vec2(0)); }
    virtual void Drop(Engine::Vec2 velocity);

    float grabbedCopyScaleCoeff = 1;
    std::string grabbedSortingLayerName = "Default";
    int grabbedSortingOrder = 50;
    Engine::AssetRef<Engine::Template> templateObject;
    IngredientType m_type = IngredientType::Support;
    float gravityScale = 2;
    float dropDestroyDelay = 6;  ///< seconds that a dropped thing falls
    float useAnimationDuration = 1.2f;
    float useAnimationDelay = 0.1f;
    float useAnimationForce = 2;
    Engine::Curve useAnimationEase;

    Engine::Ref<SirenfordSimmerlySupport> supportSelf;
    Engine::Ref<SirenfordSimmerlySupport> supportComponent;

protected:
    void Wake() override;

    Engine::Ref<Engine::RigidBody> m_rigidBody;
    bool m_allowGrab = true;
};

/// The cone or a scoop: it carries scoops and toppings, keeps their drawing order, and is eaten bite by bite.
class SirenfordSimmerlySupport : public SirenfordSimmerlyIngredient {
public:
    static void Describe(Engine::Type<SirenfordSimmerlySupport>& type);

    void Use() override;
    void SnapIngredient(Engine::Ref<SirenfordSimmerlyIngredient> ingredient, Engine::Vec3 target, bool renderBehind);
    void AddSupport(Engine::Ref<SirenfordSimmerlyIngredient> ingredient, Engine::Vec3 target, bool renderBehind);
    void AddTopper(Engine::Ref<SirenfordSimmerlyIngredient> ingredient);
    void AddTopper(Engine::Ref<Engine::Transform> topper);
    void AddTopperParticle(Engine::Ref<Engine::Transform> particle);
    void UpdateNewIngredientRenderer(Engine::Ref<SirenfordSimmerlyIngredient> ingredient, int direction);
    void UpdateNewIngredientRenderer(Engine::Ref<Engine::Transform> ingredient, int direction);
    Engine::Task<> EatAsync(float duration);
    int OrderLayerCount() const { return m_orderLayerCount; }

    Engine::Ref<Engine::Transform> childrenContainer;
    Engine::Ref<Engine::Transform> toppersContainer;
    std::vector<Engine::Ref<Engine::Transform>> bites;
    bool playSound = true;
    std::vector<SoundString> biteSounds;
    bool supportFromDistance = false;
    float maxAngleFromUp = 75;  ///< degrees that a scoop snapped on it may lean
    bool ingredientAdded = false;

private:
    static constexpr float kSnapSeconds = 0.05f;
    static constexpr float kSettleSeconds = 0.3f;

    void Start() override;

    int m_orderLayerCount = 0;
};

/// A topping, dropped on a scoop.
class SirenfordSimmerlyTopper : public SirenfordSimmerlyIngredient {
public:
    static void Describe(Engine::Type<SirenfordSimmerlyTopper>& type);

    void Use() override;
};

/// A shaker of sprinkles: held, it sprinkles; the sprinkles that land on a scoop stay there.
class SirenfordSimmerlyShaker : public SirenfordSimmerlyIngredient {
public:
    static void Describe(Engine::Type<SirenfordSimmerlyShaker>& type);

    Engine::Ref<SirenfordSimmerlyIngredient> Grab() override;
    void Drop(Engine::Vec2 velocity) override;
    void SetModeShake(std::vector<Engine::Ref<SirenfordSimmerlySupport>>* supports);
    void SetModeVoid();
    void CreateParticle();
    void UpdateParticles();
    Engine::Ref<SirenfordSimmerlySupport> collidingSupport(Engine::Vec3 position) const;

    float replaceTime = 1;  ///< seconds back to its place
    Engine::Ref<Engine::SpriteRenderer> contentRenderer;
    Engine::AssetRef<Engine::Template> particleTemplate;
    std::vector<Engine::Color> particlesColor;
    float particleSizeCoeff = 0.2f;
    float minParticleSpeed = 3, maxParticleSpeed = 7;  ///< units a second
    float startCheckDistance = 15;
    float destroyParticleDistance = 20;
    float spawnCooldown = 0.2f;  ///< seconds
    Engine::Ref<Engine::Transform> minSpawn, maxSpawn;

private:
    using Action = std::function<void()>;

    void Wake() override;
    void Update() override;
    void AddAction(const char* name, Action action);
    void RemoveAction(const char* name);

    std::vector<std::pair<std::string, Action>> doAction;
    std::vector<Engine::Ref<Engine::SceneObject>> poolables;
    std::map<Engine::Ref<Engine::Transform>, float> m_fallingParticlesAndSpeed;
    std::vector<Engine::Ref<SirenfordSimmerlySupport>>* m_supports = nullptr;
    Engine::Vec3 particleStartSize{0.2f, 0.2f, 0};
    Engine::Vec3 m_startPos{0};
    float m_elapsedTime = 0;
};

}  // namespace Sirenford
