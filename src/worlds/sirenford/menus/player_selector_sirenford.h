/*
 * Declares the selectable truck, which keeps the start of a touch between two touch callbacks.
 */
#pragma once

#include "engine/physics/collider.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// One truck of the selection: a tap on it, without sliding, chooses it.
class PlayerSelectorSirenford : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<PlayerSelectorSirenford>& type);

    // Set on construction, so it already holds when OnEnable registers the listener.
    PlayerSelectorSirenford() { allowTouch = true; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool OnTapOnObject();
    void SetCharacter();
    void DOJumpAnimation();

    Engine::AssetRef<Sirenford::CharacterData> characterData;
    Engine::Ref<Engine::Transform> jumper;
    float maxSlideDistance = 1;  ///< world units
    Engine::Event<> onAvailableClickCallbacks;
    Engine::Ref<Engine::Collider> _collider;

private:
    // Marks that no touch is being followed; tapPos starts with it, so an end without a beginning
    // on this truck is ignored.
    static constexpr Engine::Vec3 kNoTap{0};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Vec3 tapPos{0};
};

}  // namespace Sirenford
