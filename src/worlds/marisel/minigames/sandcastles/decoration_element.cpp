/*
 * Puts a piece at its resting size on waking, and makes sure it has a hue controller.
 */
#include "worlds/marisel/minigames/sandcastles/decoration_element.h"

#include "components/looks/hue_controllers.h"

using namespace Engine;

namespace WX {

void DecorationElement::Describe(Type<DecorationElement>& type) {
    using Self = DecorationElement;
    type.Field("startingScaleValue", &Self::startingScaleValue);
    type.Field("targetTweenScale", &Self::targetTweenScale);
    type.Field("id", &Self::id);
    type.Field("selected", &Self::selected);
    type.Field("hueController", &Self::hueController);
    type.Field("indexPosition", &Self::indexPosition);
}
ENGINE_REGISTER(DecorationElement);

void DecorationElement::Wake() {
    // Only x and y take the resting size; z stays 1, so 0.8 gives (0.8, 0.8, 1).
    GetTransform().SetLocalScale(Vec3(startingScaleValue, startingScaleValue, 1));
    hueController = Owner().GetOrAddComponent<HueSpriteController>();
}

}  // namespace WX
