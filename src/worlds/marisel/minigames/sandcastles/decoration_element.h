#pragma once

#include "engine/scene/behaviour.h"

class HueSpriteController;

namespace WX {

/// A piece of the sandcastle game, the one that fits an outline or a decoy: its kind, its size at rest, the slot that
/// it stands in and its colour.
class DecorationElement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DecorationElement>& type);

    float startingScaleValue = 1;
    float targetTweenScale = 1.15f;  ///< it breathes up to this while it waits in its slot
    int id = 0;                      ///< no decoy of the fitting piece's kind is offered beside it
    bool selected = false;           ///< a decoy in use for the present outline
    Engine::Ref<HueSpriteController> hueController;
    int indexPosition = -1;

private:
    void Wake() override;
};

}  // namespace WX
