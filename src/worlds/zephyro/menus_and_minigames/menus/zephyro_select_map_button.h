#pragma once

#include <string>

#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

class PaintshopControllerZephyro;

/// One map to choose: a button of the paint shop's map panel, which hands its scene to the paint shop, or a tappable
/// map of the space selection screen, which only raises its event.
class ZephyroSelectMapButton : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<ZephyroSelectMapButton>& type);

    void OnButtonClicked();
    void SelectSceneToLoad();
    /// Straight to the map, without the paint shop.
    void LoadMapScene();
    /// Ends the long touch in every case.
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void SetAllowedTouch(bool allowed) { m_allowed = allowed; }
    void SetAllowedTouchTrue() { m_allowed = true; }

    /// "day" when the button names no map.
    std::string MapId() const;

    Engine::AssetRef<QY::Modular::StringVariable> mapId;
    std::string sceneName = "Zephyro_Map_";
    bool tweenRotation = false;
    bool isZephyroApp = true;
    Engine::Event<> OnMapSelectedEvent;
    Engine::Event<> OnButtonTapped;

private:
    void Start() override;
    void OnEnable() override;

    Engine::Ref<PaintshopControllerZephyro> m_paintshopController;
    bool m_allowed = true;
};

}  // namespace ZEPHYRO
