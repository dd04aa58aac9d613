#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

namespace Engine {
class Label;
}

/// A panel for developers that shows shared flags and flips them now and then, the plane's touch switch among them.
/// It takes the plane's steering away every few seconds, so it never goes in a scene that ships.
class LogModularInfo : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LogModularInfo>& type);

    std::vector<Engine::AssetRef<QY::Modular::BoolVariable>> bools;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Label> m_text;
    int m_ticks = 0;
};
