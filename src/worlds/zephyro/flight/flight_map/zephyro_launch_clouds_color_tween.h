#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_handle.h"
#include "framework/sound/sound_string.h"

namespace ZEPHYRO {

/// A shower: zones call it as the plane flies in and out. The clouds, and if it says so the sky and the ground,
/// darken together while the rain is heard, and clear again afterwards.
class ZephyroLaunchCloudsColorTween : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroLaunchCloudsColorTween>& type);

    void LaunchColorTween();
    void LaunchColorTweenToDefaultColors();

    bool Launched() const { return m_launched; }

    float tweenTime = 0.5f;  ///< seconds
    bool dontLaunchIfInEventZone = true;
    Engine::AssetRef<QY::Modular::BoolVariable> playerIsInPrimaryEventZone;
    SoundString rainLoopSound;
    Engine::Vec2 rainSoundSmoothTimeStartEnd{1, 1.5f};  ///< seconds to fade in and out
    std::vector<Engine::Color> topColors;               ///< by cloud group; the first serves the rest
    std::vector<Engine::Color> bottomColors;
    bool tweenSkyColors = false;
    Engine::Color topSkyColor{1, 1, 1, 1};
    Engine::Color centerSkyColor{1, 1, 1, 1};
    Engine::Color bottomSkyColor{1, 1, 1, 1};
    bool tweenGroundColors = false;
    Engine::Color topGroundColor{1, 1, 1, 1};
    Engine::Color bottomGroundColor{1, 1, 1, 1};

private:
    LoopSoundRef m_loopSound;
    bool m_launched = false;
};

}  // namespace ZEPHYRO
