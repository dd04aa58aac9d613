#pragma once

#include "engine/scene/behaviour.h"

class WaveAlphaController;

namespace WX {

/// The shine of the water's surface over a map. It follows the submarine sideways and shows while the submarine swims
/// at the top.
class PlayerWaveMarisel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayerWaveMarisel>& type);

    static constexpr int kFramesToWait = 50000;

    void ShowWave(bool show);

    float targetAlpha = 0.8f;
    float fadeInSpeed = 0.5f;  ///< alpha a second
    float fadeOutSpeed = 1;

private:
    void Start() override;
    void Update() override;
    Engine::Routine Initialize();

    Engine::Ref<WaveAlphaController> m_waveController;
    bool m_showWave = false;
    bool m_init = false;
};

}  // namespace WX
