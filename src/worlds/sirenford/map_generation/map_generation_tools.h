#pragma once

#include <string>

#include "components/looks/two_color_gradients.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/list_variables.h"

namespace Sirenford {

/// Loads of the trucks and passers-by by address, which the map, the menu and the ice-cream stop share. Each gives
/// the template, or nothing when the load fails.
namespace MapGenerationTools {

Engine::Task<Engine::AssetRef<Engine::Template>> LoadPlayerAsync(std::string characterPath);
Engine::Task<Engine::AssetRef<Engine::Template>> LoadNPCAsync(std::string path);
Engine::Task<Engine::AssetRef<Engine::Template>> LoadRandomNPCAsync(
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> npcPoolVariable);
/// Ends once both colours have arrived.
Engine::Task<> SetSkyColorAsync(Engine::Ref<SpriteGradientModular> sky, std::string topColorPath,
                                std::string bottomColorPath);
/// After `delay` seconds, when it is above 0. `owner` ends the wait.
void LoadScene(Engine::Lifetime owner, std::string sceneName, float delay);
void LoadScene(const std::string& sceneName);

}  // namespace MapGenerationTools

/// The same loads and scene switches, for the data to call.
class MapGenerationToolsAddon : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapGenerationToolsAddon>& type);

    void LoadRandomNPCAsync(Engine::AssetRef<QY::Modular::StringVariableArrayVariable> npcPoolVariable);
    void LoadNPCAsync(std::string path);
    void LoadPlayerAsync(std::string characterName);
    void SelectScene(Engine::AssetRef<QY::Modular::StringVariable> nameVariable);
    void SelectScene(std::string name) { selectedScene = std::move(name); }
    void LoadSelectedScene(float delay) { MapGenerationTools::LoadScene(this, selectedScene, delay); }
    void LoadSelectedScene() { MapGenerationTools::LoadScene(selectedScene); }
    /// Leaves the loading screen up, for the scene to lift when it is ready.
    void LoadSceneByName(std::string name);

    Engine::AssetRef<Engine::Template> loadedSceneObject;
    std::string selectedScene;

private:
    Engine::Routine Keep(Engine::Task<Engine::AssetRef<Engine::Template>> load);
};

}  // namespace Sirenford
