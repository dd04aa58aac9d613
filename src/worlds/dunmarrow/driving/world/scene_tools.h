#pragma once

/// The world's own scene changes. Each returns at once, and does nothing without a scenes manager.
namespace DM::Tools::Scenes {

/// The road takes the loading screen down itself, once it is built.
void LoadRoadScene();
/// Builds the road anew without the loading screen.
void ReloadRoadSceneCR();
/// For a road that cannot be played: takes down its loading screen and opens the garage.
void FallBackToGarage();

}  // namespace DM::Tools::Scenes
