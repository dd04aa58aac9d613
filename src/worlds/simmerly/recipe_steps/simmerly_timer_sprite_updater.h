/*
 * Extends the shared timer with a face made of sprites: three lists of renderers, one for each
 * unit of time, share one list of digit pictures. It overrides the base's launch, reset and finish
 * calls and the frame update.
 */
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "worlds/simmerly/recipe_steps/simmerly_timer.h"

namespace SIMMERLY {

/// The timer's face: minutes, seconds and hundredths in digit pictures.
class SimmerlyTimerSpriteUpdater : public SimmerlyTimer {
public:
    static void Describe(Engine::Type<SimmerlyTimerSpriteUpdater>& type);

    void LaunchTimer(float time, bool launchOnStart) override;
    void ResetTimer(bool launchAtReset) override;
    void ResetWithNewTime(float time, bool launchAtReset) override;
    void OnTimerFinished() override;

    bool hideAtStart = true;
    std::vector<Engine::AssetRef<Engine::Sprite>> numbers;     ///< the digits 0 to 9
    std::vector<Engine::Ref<Engine::SpriteRenderer>> minutes;  ///< tens, then units
    std::vector<Engine::Ref<Engine::SpriteRenderer>> seconds;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> hundreath;

private:
    void Start() override;
    void Update() override;
    void Redraw();
    void Show(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& places, int value);

    float previousSecond = 0;
    // Starts at 100, one above 99, so it equals no value that two digit places can show.
    float previousHundreath = 100;
};

}  // namespace SIMMERLY
