#pragma once

#include "engine/physics/collider.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/zephyro/flight/player/player_zephyro_data.h"

namespace ZEPHYRO {

/// A space craft of the selection screen: it rocks while it waits, and a tap raises its event.
class SelectStarvaneOnTap : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<SelectStarvaneOnTap>& type);

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void SetAllowed(bool isAllowed) { allowed = isAllowed; }
    void SetAllowedTrue() { allowed = true; }

    Engine::AssetRef<PlayerZephyroData> data;
    Engine::Event<> OnIconTapped;
    bool allowed = true;

private:
    void Wake() override { allowTouch = true; }
    void OnEnable() override;

    Engine::Ref<Engine::Collider> m_collider2d;
};

}  // namespace ZEPHYRO
