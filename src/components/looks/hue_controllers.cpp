/*
 * Holds hue, saturation, brightness and alpha as fields and writes them to a renderer's property
 * block. The setters and copiers store into the fields first and then go through the
 * `SetShaderValues` without arguments, which does the writing.
 */
#include "components/looks/hue_controllers.h"

using namespace Engine;

void HueController::Describe(Type<HueController>& type) {
    type.Field("hue", &HueController::hue);
    type.Field("saturation", &HueController::saturation);
    type.Field("valueCorrection", &HueController::valueCorrection);
    type.Field("alpha", &HueController::alpha);
    type.Field("setShaderValuesOnStart", &HueController::setShaderValuesOnStart);
    type.Field("rend", &HueController::rend);
    // The name is overloaded, so lambdas pick the version: one without arguments, one with three
    // numbers in a vector.
    type.Operation("SetShaderValues", [](HueController& self) { self.SetShaderValues(); });
    type.Operation("SetShaderValues", [](HueController& self, Vec3 values) { self.SetShaderValues(values); });
}

ENGINE_REGISTER(HueSpriteController);
ENGINE_REGISTER(HueMeshRendererController);

void HueController::Start() {
    if (setShaderValuesOnStart) SetShaderValues();
}

void HueController::SetShaderValues() {
    if (!rend) rend = GetComponent<Renderer>();
    // Without a renderer the fields still keep their new values, and a later call can write them.
    if (!rend) return;
    rend->properties.SetFloat("_Hue", hue);
    rend->properties.SetFloat("_Saturation", saturation);
    rend->properties.SetFloat("_Value", valueCorrection);
    rend->properties.SetFloat("_Alpha", alpha);
}

void HueController::SetShaderValues(float newHue, float newSaturation, float newValueCorrection) {
    hue = newHue;
    saturation = newSaturation;
    valueCorrection = newValueCorrection;
    SetShaderValues();
}

void HueController::CopyColorFrom(const HueController& other, bool update) {
    hue = other.hue;
    saturation = other.saturation;
    valueCorrection = other.valueCorrection;
    if (update) SetShaderValues();
}

void HueSpriteController::SetShaderValues(Vec4 values) {
    // The alpha goes first because the next call already writes. (0.25, 1, 0, 0.5) gives alpha
    // 0.5, then hue 0.25, saturation 1 and correction 0. Without the cast to `Vec3` this method
    // would call itself.
    alpha = values.w;
    SetShaderValues(Vec3(values));
}

void HueMeshRendererController::CopyFrom(const HueSpriteController& hueController, bool update) {
    // Set before the copy, which may write to the renderer at once.
    alpha = hueController.alpha;
    CopyColorFrom(hueController, update);
}
