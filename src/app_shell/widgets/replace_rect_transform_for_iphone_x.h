#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Gives its rectangle another place and size on screens of 2:1 and longer.
class ReplaceRectTransformForIphoneX : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ReplaceRectTransformForIphoneX>& type);

    /// Whatever the screen's shape.
    void SetValuesForIphoneX();

    bool setWhenEnablingObject = true;
    Engine::Vec2 anchoredPos{0};
    Engine::Vec2 sizeDelta{0};  ///< ignored when either side is 0
    /// Applied a frame later, enabled or not. Their own lists are dropped, so that two may name each other.
    std::vector<Engine::Ref<ReplaceRectTransformForIphoneX>> updateAfterThis;

private:
    void OnEnable() override;
    Engine::Routine SetValuesForOthers();
};
