#include "engine/ui/layout_element.h"

namespace Engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<UiElement>();
    type.Field("minimum", &LayoutElement::minimum);
    type.Field("preferred", &LayoutElement::preferred);
    type.Field("flexible", &LayoutElement::flexible);
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
}
ENGINE_REGISTER(LayoutElement);

LayoutWish LayoutElement::Amend(LayoutWish wish, Axis axis) const {
    if (minimum[axis] >= 0) wish.minimum = minimum[axis];
    if (preferred[axis] >= 0) wish.preferred = preferred[axis];
    if (flexible[axis] >= 0) wish.flexible = flexible[axis];
    wish.preferred = std::max(wish.preferred, wish.minimum);
    return wish;
}

}  // namespace Engine
