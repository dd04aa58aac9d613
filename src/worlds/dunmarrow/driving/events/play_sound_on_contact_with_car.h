#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

/// Sounds when the player's vehicle bumps into its object.
class PlaySoundOnContactWithCar : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<PlaySoundOnContactWithCar>& type);

    bool onlyFirstTouch = true;      ///< else after every pause between bumps
    bool contactWithTool = false;    ///< the tools count too
    bool playEventPNJSound = false;  ///< the other vehicle cheers
    std::vector<SoundString> soundNames;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;

    bool isFirstTouch = true;
    double m_quietUntil = 0;  ///< game time
};

}  // namespace DM
