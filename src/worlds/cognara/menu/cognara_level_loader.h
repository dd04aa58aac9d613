#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "framework/sound/sound_string.h"
#include "worlds/cognara/menu/level_model.h"

namespace Cognara {

/// The selection screen: every level button jumps when tapped and opens its level.
class CognaraLevelLoader : public Engine::Behaviour {
public:
    /// A tap on one button, which it remembers.
    class LevelTapGestureRecognizer : public Engine::TapGesture {
    public:
        Engine::Ref<LevelModel> Level;
    };

    static void Describe(Engine::Type<CognaraLevelLoader>& type);

    void OnTap(LevelTapGestureRecognizer& gesture);
    /// Turns the button's idle animation on once this frame has been drawn.
    Engine::Routine DisableAnimationOnEndOfFrame(Engine::Ref<LevelModel> level);

    std::vector<Engine::Ref<LevelModel>> levelsList;
    SoundString levelSelectedSound;

private:
    void Start() override;
};

}  // namespace Cognara
