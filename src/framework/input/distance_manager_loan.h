#pragma once

#include <optional>
#include <utility>

#include "framework/input/update_on_player_distance_manager.h"

namespace QY {

/// A world's hold on the framework's distance manager. While it is held the manager hangs under the world's manager
/// and wakes the world's scenery by what is on the screen; given back, it returns to where it was with the settings it
/// had, and so outlives the world. A world gives it back as it is unloaded: once the world's object is being
/// destroyed, everything below it goes too.
class DistanceManagerLoan {
public:
    DistanceManagerLoan() = default;
    DistanceManagerLoan(const DistanceManagerLoan&) = delete;
    DistanceManagerLoan& operator=(const DistanceManagerLoan&) = delete;

    /// Makes the manager first when there is none. `distanceToUpdate` (world units from the camera) serves updaters
    /// without a box, and `extraSize` (world units) grows the boxes of those that register from now on. Taking it
    /// again only changes the settings: what is given back is what was found the first time.
    void Take(Engine::Ref<Engine::Transform> borrower, float distanceToUpdate, float extraSize);
    /// Nothing when nothing is held.
    void GiveBack();

private:
    struct Found {
        Engine::Ref<UpdateOnPlayerDistanceManager> manager;
        Engine::Ref<Engine::Transform> parent;
        UpdateOnPlayerDistanceManager::Settings settings;
    };

    std::optional<Found> m_found;
};

}  // namespace QY
