#pragma once

#include "engine/physics/contacts.h"

// Small behaviours for the loose lumps of mud, which are bodies on the three mud layers.
namespace DM {

/// A trigger that destroys the lumps that enter it.
class MudKill : public Engine::Behaviour, public Engine::ITriggerListener {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// A trigger that now and then nudges one of the lumps in it; the more there are, the more often.
class AddForceToParticles : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<AddForceToParticles>& type);

    Engine::Vec2 forceDirection{1, 0};
    float force = 0.01f;
    Engine::Vec2 tickTimeRange{0.5f, 1};  ///< seconds between two nudges of a single lump

private:
    void Start() override { ChooseTickTime(); }
    void OnTriggerStay(Engine::Collider& other) override;
    void ChooseTickTime();

    float timer = 0;
    float tickTime = 0;
};

/// Destroys its object once that has fallen, or risen, far out of sight.
class DeleteParticles : public Engine::Behaviour {
public:
    static constexpr float kLostHeight = 125;

private:
    void Start() override { startPosY = GetTransform().Position().y; }
    void Update() override;

    float startPosY = 0;
};

}  // namespace DM
