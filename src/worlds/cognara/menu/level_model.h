#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "worlds/cognara/level_data.h"

namespace Cognara {

/// A level's button on the selection screen. Its renderer draws with the button's own material, so that a colour set
/// on that material shows on this button alone.
class LevelModel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LevelModel>& type);

    /// The scene that the button opens (its object keeps `Name` for itself).
    std::string SceneName() const { return levelData ? levelData->SceneName() : std::string(); }

    Engine::AssetRef<LevelData> levelData;
    Engine::AssetRef<Engine::Material> material;
    /// Its idle animation, which starts a frame after the menu.
    Engine::Ref<Engine::Component> skeletonAnimation;

private:
    void Wake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Renderer> m_renderer;
};

}  // namespace Cognara
