#pragma once

#include "engine/core/type.h"

namespace Engine {

/// One volume over all the sources that name this group, or a group below it.
class MixerGroup : public DataAsset {
public:
    static void Describe(Type<MixerGroup>& type);

    /// Its volume times those of the groups above.
    float Gain() const;

    float volume = 1;
    AssetRef<MixerGroup> parent;
};

}  // namespace Engine
