#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// The ears for sources with a spatial blend; the newest enabled one counts. Without any, all sound is flat.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
