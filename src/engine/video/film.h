#pragma once

#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

/// Marks a scene of the pack `cartoons` as one that the packer films, with its sound, into an HLS stream.
class Film : public Component {
public:
    static void Describe(Type<Film>& type);

    /// A still by its path below the packed "videos/" folder, such as "rainy_day/still_1.jpg", read and decoded on a
    /// worker. Empty if there is none; no path leads out of that folder.
    static Task<AssetRef<Texture>> LoadStill(std::string_view path);

    float seconds = 12;
    std::vector<float> stills;  ///< the moments, in seconds, that are also kept as small pictures, numbered from 1
};

}  // namespace Engine
