/*
 * Writes a fill colour and a fill phase into the material of the renderer on the same object. The
 * setters can be called directly, or `setValues` can be raised and `Update` does the write in its
 * next run. `Start` uses that second way, after a short delay.
 */
#include "components/characters/skeleton_set_filled_material_values.h"

#include <utility>

#include "engine/render/renderer.h"

using namespace Engine;

namespace {

constexpr float kFirstWriteDelaySeconds = 0.1f;

}  // namespace

void SkeletonSetFilledMaterialValues::Describe(Type<SkeletonSetFilledMaterialValues>& type) {
    type.Field("setOnStart", &SkeletonSetFilledMaterialValues::setOnStart);
    type.Field("color", &SkeletonSetFilledMaterialValues::color);
    type.Field("phase", &SkeletonSetFilledMaterialValues::phase);
    type.Field("setValues", &SkeletonSetFilledMaterialValues::setValues);
    type.Operation("SetColorAndPhase", &SkeletonSetFilledMaterialValues::SetColorAndPhase);
    type.Operation("SetColor", &SkeletonSetFilledMaterialValues::SetColor);
    type.Operation("SetPhase", &SkeletonSetFilledMaterialValues::SetPhase);
}
ENGINE_REGISTER(SkeletonSetFilledMaterialValues);

void SkeletonSetFilledMaterialValues::SetColorAndPhase() {
    SetColor();
    SetPhase();
}

// Like `SetPhase`, it needs a `Renderer` on the object, as the result of the lookup is used
// untested.
void SkeletonSetFilledMaterialValues::SetColor() {
    GetComponent<Renderer>()->OwnMaterial()->SetColor("_FillColor", color);
}

void SkeletonSetFilledMaterialValues::SetPhase() {
    GetComponent<Renderer>()->OwnMaterial()->SetFloat("_FillPhase", phase);
}

void SkeletonSetFilledMaterialValues::Start() {
    // Nothing is written here: the flag is only set to `setOnStart`, and `Update` acts on it.
    CallAfter(kFirstWriteDelaySeconds, [this] { setValues = setOnStart; });
}

void SkeletonSetFilledMaterialValues::Update() {
    // Clearing the flag while reading it makes one request give one write, not one in every frame.
    if (std::exchange(setValues, false)) SetColorAndPhase();
}
