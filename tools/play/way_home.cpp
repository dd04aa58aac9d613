#include "play/way_home.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_raycast.h"
#include "framework/core/app_codes.h"
#include "play/screen_place.h"

namespace Play::WayHome {
namespace {

using namespace Engine;

/// The pictures on the buttons that lead back: home, one screen back, closing a layer or a note, and out of a full
/// screen.
constexpr std::array<std::string_view, 5> kWayBackIcons = {"home", "left", "close", "tick", "shrink"};
/// The carousel names each planet's button so.
constexpr std::string_view kPlanetSuffix = "Icon";

bool ShowsWayBack(const Button& button) {
    for (const Ref<Image>& image : button.Owner().GetComponentsInChildren<Image>()) {
        if (!image->Enabled() || !image->sprite) continue;
        std::string_view name = image->sprite->Name();
        name.remove_prefix(name.rfind('#') + 1);  // "ui#home" or "home"
        if (std::ranges::count(kWayBackIcons, name) > 0) return true;
    }
    return false;
}

/// Where a tap reaches the button itself, and not something drawn over it.
std::optional<Vec2> TappablePlace(const Button& button) {
    if (!button.Enabled() || !button.IsInteractable() || !button.Owner().ActiveInHierarchy()) return std::nullopt;
    const ScreenPlace place = ScreenPlace::Of(button.Owner());
    if (!place.visible) return std::nullopt;
    const std::vector<PointerHit> hits = RaycastScreen(place.center);
    if (hits.empty() || !hits.front().object) return std::nullopt;
    return hits.front().object->GetTransform().IsChildOf(button.GetTransform()) ? std::optional(place.center)
                                                                                : std::nullopt;
}

bool IsPlanet(const Button& button) {
    return button.Owner().Name().ends_with(kPlanetSuffix) &&
           button.Owner().GetScene()->Name() == QuilloryData::App::MainMenuSceneName;
}

}  // namespace

bool AtCarousel() {
    const auto tappablePlanet = [](const Ref<Button>& button) { return IsPlanet(*button) && TappablePlace(*button); };
    return std::ranges::any_of(FindComponents<Button>(), tappablePlanet);
}

std::optional<Vec2> FindWayBack() {
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (!ShowsWayBack(*button)) continue;
        if (const std::optional<Vec2> place = TappablePlace(*button)) return place;
    }
    return std::nullopt;
}

}  // namespace Play::WayHome
