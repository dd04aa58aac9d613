#pragma once

#include "engine/scene/behaviour.h"

/// Runs its scene under the space minigames' own code, so that their sounds and music are found in their own pack
/// whichever world led there.
class StarvaneLocalApp : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<StarvaneLocalApp>& type);

    static constexpr const char* kAppCode = "Starvane";

private:
    void Wake() override;
};
