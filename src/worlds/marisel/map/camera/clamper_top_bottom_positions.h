#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

enum class ClamperType { Player = 0, Camera = 1, Other = 2 };

/// A map's top and bottom lines, for the submarine's steering or for the camera: the heights of its two children.
class ClamperTopBottomPositions : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ClamperTopBottomPositions>& type);

    ClamperType Type = ClamperType::Other;
    Engine::Ref<Engine::Transform> topPos;
    Engine::Ref<Engine::Transform> bottomPos;
};

}  // namespace WX
