#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

class GeneratePNJ;
class HoleEventController;

/// A lump that drops through the road when it has been pushed to `fallPoint`, and so fills a hole.
class FallingInHoleObject : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<FallingInHoleObject>& type);

    void EnableObjectFall();
    void DisableObjectFall();
    void DestroyParticle() { Engine::Destroy(Owner()); }

    Engine::Ref<Engine::Transform> fallPoint;
    Engine::Ref<HoleEventController> holeController;  ///< may be empty
    Engine::Ref<GeneratePNJ> pnjGenerator;            ///< it becomes `active` when that vehicle has come
    bool active = false;
    bool playOnlyOnFirstToolContact = true;
    std::vector<SoundString> onToolContactSounds;
    std::vector<SoundString> onTouchingTargetSounds;  ///< on landing in a hole or a truck

private:
    enum class State { OnGround, Dropping, Dropped };

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Ref<Engine::Collider> coll2D;
    Engine::Vec3 startPos{0};
    State state = State::OnGround;
    bool firstToolTouch = true;
    bool firstTargetTouch = true;
};

}  // namespace DM
