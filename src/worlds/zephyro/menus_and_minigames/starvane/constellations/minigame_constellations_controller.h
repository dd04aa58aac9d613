/*
 * Holds the state of an endless round of constellations: the one on show, the addresses still to
 * be drawn and those that failed to load. Loading is asynchronous, so control returns through
 * SpawnConstellation or OnLoadFailed.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "framework/modular/list_variables.h"
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellation.h"

/// Shows one constellation after another, each once before any comes again.
class MinigameConstellationsController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameConstellationsController>& type);

    // Draws the next address and starts its load; does nothing if there are no templates.
    void LoadConstellation();

    Engine::Ref<Engine::SceneObject> lineTemplate;
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> constellationTemplates;
    std::vector<Engine::Ref<Engine::ParticleSystem>> endingParticles;

    // None while the next one is loading.
    Engine::Ref<MinigameConstellation> Shown() const { return constellation; }

private:
    static constexpr int kPooledLines = 10;
    static constexpr float kFirstDelay = 2;  // seconds

    void Start() override;
    Engine::Routine FirstLoad();
    void SpawnConstellation(Engine::AssetRef<Engine::Template> found);
    void OnLoadFailed(std::string address);
    void Constellation_OnDispose();
    void Constellation_OnFinished();

    Engine::Ref<MinigameConstellation> constellation;
    // Shrinks by one with each draw and is refilled from constellationTemplates when empty.
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> runtimeList;
    std::set<std::string> m_failed;  ///< since the last constellation shown
};
