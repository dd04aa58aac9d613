/*
 * Waits for the world's settings and then tints the children of this object, once in its lifetime.
 * OnEnable starts Apply, which polls for the settings and passes the ground colour to Tint.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/set_child_color.h"

#include "engine/render/sprite_renderer.h"
#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kPatienceFrames = 150;

AssetRef<DunmarrowSettingsDataAsset> WorldSettings() {
    const auto data = Managers::DataDunmarrow::Instance();
    return data ? data->gameData : nullptr;
}

}  // namespace

void SetChildColor::Describe(Type<SetChildColor>& type) {
    type.Field("isGroundColor", &SetChildColor::isGroundColor);
    type.Field("isSprite", &SetChildColor::isSprite);
    type.Field("onlyFirst", &SetChildColor::onlyFirst);
    type.Field("useSharedMaterial", &SetChildColor::useSharedMaterial);
}
ENGINE_REGISTER(SetChildColor);

// After a failed attempt init is still false, so enabling the object again starts another try.
void SetChildColor::OnEnable() {
    if (!init) StartRoutine(Apply());
}

Routine SetChildColor::Apply() {
    // At least one frame passes even if the settings are there already. Without them the loop
    // gives up after 150 frames, about 2.5 seconds at 60 frames a second.
    for (int frame = 0; frame == 0 || (frame < kPatienceFrames && !WorldSettings()); ++frame) co_await NextFrame();
    if (!WorldSettings()) {
        co_return Log::Error(
            "something went wrong while getting colors. Check you have added object DunmarrowSettings to asset group");
    }
    if (isGroundColor) {
        Tint(WorldSettings()->CurrentGroundColor());
    } else {
        QY::Trace("NotImplemented", "other type of colors not implemented ({})", Path());
    }
    init = true;
}

void SetChildColor::Tint(Color color) const {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (isSprite) {
            if (const auto sprite = child->GetComponent<SpriteRenderer>()) sprite->color = color;
        } else if (const auto renderer = child->GetComponent<Renderer>()) {
            // A renderer with no material assigned falls back to its own, even when sharing is
            // asked for.
            const bool shared = useSharedMaterial && renderer->material;
            (shared ? renderer->material : renderer->OwnMaterial())->SetColor("_Color", color);
        }
        // Each mode has its own flag for stopping after the first child. That child counts even if
        // it had no renderer to tint.
        if (isSprite ? onlyFirst : useSharedMaterial) return;
    }
}

}  // namespace DM
