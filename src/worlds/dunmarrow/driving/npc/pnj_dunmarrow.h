#pragma once

#include <string>

#include "engine/core/type.h"
#include "framework/sound/sound_string.h"

namespace DM {

/// One of the vehicles that the child meets and helps on the road.
struct PNJ_Dunmarrow {
    static void Describe(Engine::Type<PNJ_Dunmarrow>& type);

    std::string carName;  ///< of its template
    float carSize = 1.3f;
    bool hasCache = false;         ///< it can take a load: behind "Body/Cache", or in a trailer
    bool carWithRemorque = false;  ///< the load is in the trailer "Remorque"
    SoundString onEnterScreenSound;
    SoundString onEventActionSound;
    SoundString onFinishEventSound;
    SoundString onEndingEnterSound;
    SoundString onEndingFinishSound;
};

}  // namespace DM
