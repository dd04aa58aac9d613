#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// A slot in a block that takes one of several templates, so that no two drives look the same.
class RandomEventObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RandomEventObject>& type);

    bool loadFromResources = false;  ///< choose among `eventsFromResources`, and load only that one
    std::vector<Engine::AssetRef<Engine::Template>> events;
    std::vector<std::string> eventsFromResources;  ///< below the road's template folder

private:
    void Start() override;
    void Fill(const Engine::AssetRef<Engine::Template>& chosen);
};

}  // namespace DM
