/*
 * Waits a moment after being enabled, then writes the current ground colour into one renderer,
 * chosen by the two flags. Only a finished paint sets `init`, which stops later enablings from
 * painting again; if the game data is missing, the next enabling gets another try.
 */
#include "worlds/dunmarrow/driving/road/set_ground_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kSettingsWaitSeconds = 0.1f;

}  // namespace

void SetGroundColor::Describe(Type<SetGroundColor>& type) {
    type.Field("isSprite", &SetGroundColor::isSprite);
    type.Field("isSVGRenderer", &SetGroundColor::isSVGRenderer);
    type.Field("useSharedMaterial", &SetGroundColor::useSharedMaterial);
}
ENGINE_REGISTER(SetGroundColor);

void SetGroundColor::OnEnable() {
    if (!init) StartRoutine(Paint());
}

Routine SetGroundColor::Paint() {
    co_await Seconds(kSettingsWaitSeconds);
    const Ref<Managers::DataDunmarrow> data = Managers::DataDunmarrow::Instance();
    if (!data || !data->gameData) co_return Log::Error("something went wrong while getting colors");

    const Color color = data->gameData->CurrentGroundColor();
    // With both flags set, `isSprite` wins. The plain renderer has no colour of its own here, so
    // its material's "_Color" is set instead.
    if (isSprite) {
        GetComponent<SpriteRenderer>()->color = color;
    } else if (isSVGRenderer) {
        GetComponent<VectorRenderer>()->color = color;
    } else {
        Renderer& renderer = *GetComponent<Renderer>();
        (useSharedMaterial ? renderer.material : renderer.OwnMaterial())->SetColor("_Color", color);
    }
    init = true;
}

}  // namespace DM
