#pragma once

#include <vector>

#include "worlds/sirenford/map_events/lost_item_events.h"
#include "worlds/sirenford/rescue_tools/tool_controllers.h"

namespace Sirenford {

/// An event in which every target under it must be cleared. One without any ends at once.
class GameEventClearSirenford : public GameEventWithNPC {
public:
    static void Describe(Engine::Type<GameEventClearSirenford>& type);

    virtual void Clearable_OnCleaned(Engine::Ref<SirenfordClearable> clearable);

protected:
    void OnEventStartedInternal() override;
    void OnEventUpdateInternal() override;

    std::vector<Engine::Ref<SirenfordClearable>> clearables;
    int nToClear = 0;
    int nCleared = 0;
};

/// Rocks block the road: Hexley becomes Voltrax, a hammer pops up on the truck, and the truck and the camera go from
/// rock to rock while the child strikes them.
class GameEventRockSirenford : public GameEventClearSirenford {
public:
    static void Describe(Engine::Type<GameEventRockSirenford>& type);

    void InitEvent() override;
    void Clearable_OnCleaned(Engine::Ref<SirenfordClearable> clearable) override;
    void UpdatePositions();

    Engine::AssetRef<QY::Modular::TransformRefVariable> playerRef;
    Engine::Ref<SirenfordHammerToolController> hammer;
    std::vector<Engine::Ref<Engine::Transform>> playerPositions;
    std::vector<Engine::Ref<Engine::VirtualCamera>> rockCameras;
    Engine::AssetRef<QY::Modular::Vector3Variable> modularPlayerTargetPosition;
    Engine::AssetRef<QY::Modular::GameEvent> movePlayerToPosition;
    float hammerSpawnDelay = 1.5f;  ///< seconds

protected:
    void Start() override;
    void OnEventStartedInternal() override;
    void OnEventEndedInternal() override;

private:
    static constexpr float kPopInSeconds = 0.8f;

    Engine::Routine WaitForTransformationAsync();
};

/// Hexley on the truck: his picture changes between Hexley and Voltrax with a burst of stars.
class GameEventHexley : public GameEventCharacter {
public:
    static void Describe(Engine::Type<GameEventHexley>& type);

    void Init() override {}
    void WearDisguise(Engine::Callback<> callback) { SetDisguiseAsync(voltraxSprite, std::move(callback)); }
    void RemoveDisguise(Engine::Callback<> callback) { SetDisguiseAsync(hexleySprite, std::move(callback)); }
    void SetDisguiseAsync(Engine::AssetRef<Engine::Sprite> sprite, Engine::Callback<> callback);

    Engine::Ref<SirenfordHammerToolController> hammer;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    Engine::Ref<Engine::ParticleSystem> starsParticles;
    Engine::AssetRef<Engine::Sprite> hexleySprite;
    Engine::AssetRef<Engine::Sprite> voltraxSprite;

private:
    static constexpr float kChangeSeconds = 1.5f;

    void Start() override;
};

}  // namespace Sirenford
