#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// Starts a scene's tune and its background sound, from the world's own music.
class WXSetMusicAndAmbianceSounds : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<WXSetMusicAndAmbianceSounds>& type);

    void SetAndPlay();

    std::string musicClipName;
    std::string ambianceClipName;
    bool stopLastMusics = false;  ///< an empty name then silences that channel

private:
    void Start() override;
};

}  // namespace WX
