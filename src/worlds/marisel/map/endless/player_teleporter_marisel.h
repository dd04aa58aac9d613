#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/behaviour.h"

namespace WX {

/// A whirlpool that sucks the submarine in with a spin and lets it out again at its exit.
class PlayerTeleporterMarisel : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<PlayerTeleporterMarisel>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
    void TeleportPlayer();

    float waitingTimeToReset = 1.5f;  ///< seconds at the exit before it grows back
    float animationTime = 1;
    Engine::Ref<Engine::Transform> position;  ///< the exit
    std::string sound = "SFX/sfx_ingame_portal";

private:
    static constexpr float kSpinDegrees = 720;
    static constexpr float kRegrowSeconds = 1;

    void Start() override;
    void OnDestroy() override;
    /// A scene switch in mid-trip leaves the submarine whole and upright.
    void CancelTrip(const std::string& sceneName);

    bool m_travelling = false;
};

}  // namespace WX
