#pragma once

#include "engine/render/sprite.h"
#include "engine/skeleton/rig.h"

namespace Engine {

/// A packed rig with its pictures: a file of a pack's rigs/ folder.
class SkeletonData : public Asset {
public:
    Rig rig;
    std::vector<AssetRef<Sprite>> sprites;  ///< in step with `rig.sprites`
};

}  // namespace Engine
