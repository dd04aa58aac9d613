#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Gives a scene its music and ambiance. What the scene before played goes on unbroken when it is the same.
class SetMusicAndAmbianceSounds : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetMusicAndAmbianceSounds>& type);

    void SetAndPlay();
    void StopMusic();
    void StopAmbiance();

    bool stopLastMusics = false;  ///< a channel for which nothing is named here falls silent
    bool isGlobalMusic = false;
    bool useMusicModularString = false;
    std::string musicClipName;
    Engine::AssetRef<QY::Modular::StringVariable> musicClipVariableName;
    bool useAmbianceModularString = false;
    std::string ambianceClipName;
    Engine::AssetRef<QY::Modular::StringVariable> ambianceClipVariableName;

protected:
    void Start() override { StartTask(PlayOnceManagerExists()); }

private:
    Engine::Routine PlayOnceManagerExists();
};
