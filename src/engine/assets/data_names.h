#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_id.h"
#include "engine/core/routine.h"

namespace Engine {

/// What the packed data of an asset, and of all that loads with it, names: what the objects that it makes may look up
/// by name alone, as a sound.
struct NamedInData {
    std::vector<std::string> texts;           ///< each text written, once, in order
    std::vector<std::string> componentTypes;  ///< each type of component that it makes, once, whose defaults count too
};

/// Read on a worker; nothing for an asset that is not on the device.
Task<NamedInData> NamedIn(AssetId asset);
/// The same for a scene, found by its name as a load finds it.
Task<NamedInData> NamedInScene(std::string scene);

}  // namespace Engine
