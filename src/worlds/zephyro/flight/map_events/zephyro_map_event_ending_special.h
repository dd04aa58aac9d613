#pragma once

#include "engine/math/color.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"

namespace Engine {
class SpriteRenderer;
}

namespace ZEPHYRO {

/// What the special endings share: where the camera goes, the friend's jump of joy and the outline that lights up.
class ZephyroMapEventEndingSpecial : public ZephyroMapEventAnimation {
public:
    static void Describe(Engine::Type<ZephyroMapEventEndingSpecial>& type);

    Engine::Ref<Engine::Transform> camTargetPosition;
    Engine::Ref<Engine::Transform> endingCustomOutlinePosition;
    Engine::Color outlineHighlightColor{1, 1, 1, 1};
    float freePlayerTime = 0.5f;  ///< seconds

protected:
    static constexpr float kOutlineFade = 0.25f;  ///< seconds

    void OnStart() override;
    void MoveCamera() const;
    /// Three hops on the spot, after `delay`.
    Engine::Tween JumpInPlace(float delay) const;
    void PlayJumpSounds(float delay) const;
    /// Puts the outline in place and shows it unlit; its lit alpha is `outlineHighlightColor`'s.
    void SetUpOutline(const Engine::Ref<Engine::SpriteRenderer>& outline) const;
    Engine::Ref<Engine::SpriteRenderer> Outline() const;

    Engine::Vec3 m_startOutlinerLocalScale{1};
};

}  // namespace ZEPHYRO
