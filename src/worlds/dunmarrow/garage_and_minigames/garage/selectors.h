#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/beep_scale.h"

// What the child chooses among in the garage.
namespace DM {

/// A vehicle's panel.
struct PanelSelector {
    static void Describe(Engine::Type<PanelSelector>& type);

    /// Finds the parts that are not set, and starts the pulse.
    void Init();
    void RestartPulse() const;

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SpriteRenderer> rend;
    Engine::AssetRef<Engine::Sprite> panelSprite;
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<Engine::Transform> post;  ///< goes to the same local heights as the panel; by default its child "Post"
    Engine::Ref<BeepScale> animator;
    Engine::Vec3 startLocalPosition{0};
    int carID = 0;
    Engine::Ref<Engine::SceneObject> carAssigned;  ///< what the hero truck turns into
    Engine::Ref<Engine::Transform> carStartPos;    ///< where it then lands; by default where it stood
};

/// A map's television.
struct TelevisionSelector {
    static void Describe(Engine::Type<TelevisionSelector>& type);

    void SetStartPosition(Engine::Vec3 position) { startPos = position; }
    /// Notes where it is as the place where it shows, and moves it up out of view.
    void Park();
    /// Shows that vehicle at work, and pulses.
    void SwitchOn(int carID) const;

    Engine::Ref<Engine::SceneObject> television;  ///< with a `ScaleAndPlaceInScreenSpace`
    int mapID = 0;
    Engine::Ref<Engine::SpriteRenderer> screenSpriteRenderer;
    std::vector<Engine::AssetRef<Engine::Sprite>> screenSpritePerCarID{4};
    Engine::Ref<Engine::Collider> col;
    std::vector<std::string> cloudCarEventsNames{"foreuse_", "bulldozer_", "pelleteuse_", "grue_"};
    Engine::Vec3 startPos{0};
    Engine::Vec3 outsidePos{0};
};

}  // namespace DM
