#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class CircleCollider;
}

namespace WX {

/// The submarine's trigger circle: it wakes the creatures whose zones it swims into.
class PlayerTriggererMarisel : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<PlayerTriggererMarisel>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<Engine::CircleCollider> CircleCollider;

private:
    void Wake() override;
};

}  // namespace WX
