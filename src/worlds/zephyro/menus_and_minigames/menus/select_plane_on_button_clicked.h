#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

namespace ZEPHYRO {

class PaintshopControllerZephyro;

/// One vehicle of the paint shop, on a button or on a tappable object with its icon. While vehicles swap, a tap flies
/// the icon to the plane, the plane takes this vehicle and the selector takes the one the plane had; tapping the
/// vehicle the plane already has, or any selector that does not swap, confirms the choice.
class SelectPlaneOnButtonClicked : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    /// A vehicle: its code, from a shared variable or written here, and its icon.
    struct Info {
        static void Describe(Engine::Type<Info>& type);

        /// The variable's text when it is wanted and not empty, else the fixed code, else the space craft's.
        std::string GetPlaneCode() const;
        std::string PlaneTypeAsString() const { return GetPlaneCode(); }

        bool useModularName = true;
        Engine::AssetRef<QY::Modular::StringVariable> planeCode;
        std::string planeCodeVariable;
        Engine::AssetRef<Engine::Sprite> sprite;
    };

    static void Describe(Engine::Type<SelectPlaneOnButtonClicked>& type);

    void OnButtonClicked();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    /// Takes another vehicle and plays the swap.
    void AssingInfo(const Info& newInfo);
    void PlaySwitchPlaneAnimation();
    void OnPlaneIconTweenFinished();
    void SetAllowed(bool isAllowed) { allowed = isAllowed; }

    const std::string& SelectedPlaneCode() const { return m_selectedPlaneCode; }

    bool isCanvas = true;
    bool switchVehiclesMode = true;
    Info info;
    Engine::Ref<Engine::Image> outlineImage;
    Engine::Ref<Engine::SpriteRenderer> planeIconRenderer;
    Engine::Ref<Engine::Collider> collider2d;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> fadeoutRenderers;
    Engine::Ref<PaintshopControllerZephyro> paintshopController;
    SoundString onClickedSound;
    bool tweenRotation = false;
    Engine::Event<> OnSelectionConfirmed;
    bool allowed = true;

private:
    // The icon's flight to the plane and its pop back in, in seconds.
    static constexpr float kIconFlight = 0.66f;
    static constexpr float kIconPop = 0.25f;
    static constexpr float kClickedSoundDelay = 0.5f;

    void Wake() override;
    void OnEnable() override;
    void StartRocking();

    std::string m_selectedPlaneCode;
};

}  // namespace ZEPHYRO
