#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// On the return button of a minigame or the paint shop: a tap goes back to the map that the child came from.
class LoadLastMapScene : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoadLastMapScene>& type);

    static constexpr int kFramesToWait = 100;

private:
    void Start() override;
    void AddLoadLastMapListener();
    Engine::Routine AddButtonListenerAsync();
};

}  // namespace WX
