#pragma once

#include "engine/physics/collider.h"

namespace DM {

/// Lets the NPC vehicle call out when it first comes on screen.
class PNJSoundController : public Engine::Behaviour {
public:
    void PlayOnEnterScreenSound();

    bool enterSounPlayed = false;
    bool isInEnding = false;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Collider> coll2D;
};

}  // namespace DM
