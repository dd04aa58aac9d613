#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Marks a scene of the pack `cartoons` as one that the packer films, with its sound, into an HLS stream.
class Film : public Component {
public:
    static void Describe(Type<Film>& type);

    float seconds = 12;
};

}  // namespace Engine
