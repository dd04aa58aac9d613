/*
 * Holds two ground colours and a flag. Callers ask CurrentGroundColor, which reads the flag at
 * each call, so a change to it shows at the next call.
 */
#pragma once

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/math/color.h"

/// The world's settings, at the address "DunmarrowSettings".
class DunmarrowSettingsDataAsset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DunmarrowSettingsDataAsset>& type);

    Engine::Color CurrentGroundColor() const { return isChristmas ? christmasGroundColor : groundColor; }

    Engine::Color groundColor;
    bool isChristmas = false;
    Engine::Color christmasGroundColor;
};
