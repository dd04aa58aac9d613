#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace Sirenford {

/// A flame that shrinks at each drop of water that it counts, and goes out after a few. Drops are used up even while
/// it does not count them, just after a counted one.
class SirenfordFire : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<SirenfordFire>& type);

    bool Completed() const { return m_completed; }

    Engine::Ref<Engine::Transform> tweenTransform;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::LayerMask otherLayer;
    std::vector<SoundString> onContactedSounds;
    int timesToContactToFinish = 3;
    float falldownTime = 0.5f;   ///< seconds in which further drops are not counted
    float animationTime = 0.5f;  ///< seconds of each shrink

private:
    static constexpr float kSmallestShare = 0.4f;  ///< of the start size, just before the flame goes out

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Vec3 m_startScale{1};
    Engine::Ref<Engine::Collider> m_col;
    Engine::Tween m_tween;
    int m_timesContacted = 0;
    bool m_blockTrigger = false;
    float m_timer = 0;
    bool m_completed = false;
};

}  // namespace Sirenford
