#include "engine/ui/mask.h"

namespace Engine {

void Mask::Describe(Type<Mask>& type) {
    type.Base<UiElement>();
    type.Field("showGraphic", &Mask::showGraphic);
}
ENGINE_REGISTER(Mask);

void Mask::OnEnable() { GetRectTransform().GetParts().mask = this; }

void Mask::OnDisable() { GetRectTransform().GetParts().mask = nullptr; }

}  // namespace Engine
