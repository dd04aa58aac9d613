/*
 * Decides whether a news item may be shown, and carries out what its buttons do. The describing
 * methods tie the fields to their keys, and from then on an item is plain data that is copied
 * freely. A press picks one action by the button's number. Links go through the calculator first,
 * while the two world actions look up the world directory and end the press quietly when there is
 * none.
 */
#include "app_shell/news/news_element.h"

#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/store_links.h"
#include "app_shell/ui/ui_manager.h"
#include "app_shell/ui/world_directory.h"
#include "engine/text/localization.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;
using namespace QY;
using Interfaces::IWorldDirectory;

namespace {

// Counted from the call that closes the parents' area, so the scroll does not start in the same
// moment.
constexpr float kScrollAfterClosingSeconds = 0.66f;

}  // namespace

// NewsManager writes its stored copy with these same keys, so a renamed key matches neither the
// server's file nor the copies already on devices.
void NewsElement::Describe(Type<NewsElement>& type) {
    type.Field("code", &NewsElement::code);
    type.Field("uniqueId", &NewsElement::uniqueId);
    type.Field("isTest", &NewsElement::isTest);
    type.Field("info", &NewsElement::info);
    type.Field("mainButton", &NewsElement::mainButton);
    type.Field("secondaryButton", &NewsElement::secondaryButton);
    type.Field("checker", &NewsElement::checker);
}

void NewsElement::NewsInfo::Describe(Type<NewsInfo>& type) {
    type.Field("panelType", &NewsInfo::panelType);
    type.Field("titleKey", &NewsInfo::titleKey);
    type.Field("subtitleKey", &NewsInfo::subtitleKey);
    type.Field("thumbnailKey", &NewsInfo::thumbnailKey);
    type.Field("videoTrailerKey", &NewsInfo::videoTrailerKey);
    type.Field("iconNameWithoutExtension", &NewsInfo::iconNameWithoutExtension);
}

void NewsElement::NewsButton::Describe(Type<NewsButton>& type) {
    type.Field("hasButton", &NewsButton::hasButton);
    type.Field("localizationKey", &NewsButton::localizationKey);
    type.Field("buttonAction", &NewsButton::buttonAction);
    type.Field("androidLink", &NewsButton::androidLink);
    type.Field("amazonLink", &NewsButton::amazonLink);
    type.Field("iosLink", &NewsButton::iosLink);
    type.Field("appToOpenKV", &NewsButton::appToOpenKV);
    type.Field("useUtmLink", &NewsButton::useUtmLink);
}

bool NewsElement::IsInRange() const {
    Trace("Debug", "{}: checking range", code);
    // An item without a checker is in range unless it is a test item: with isTest set it gives
    // false, and NewsManager drops it from the list.
    const bool inRange = checker ? checker->IsInRange() : !isTest;
    Trace("Debug", "{} is in range: {}", code, inRange);
    return inRange;
}

void NewsElement::NewsButton::Press() const {
    // There is no default case: a number such as 3 falls through the switch and the press ends
    // there.
    switch (buttonAction) {
        case ButtonAction::OpenLink:
            Trace("Network", "Opening link: {}", LinkForThisStore());
            return OpenBehindGate(LinkForThisStore());
        case ButtonAction::OpenLocalizedLink:
            return OpenLocalizedLink();
        case ButtonAction::OpenRateUsPopup:
            return UIManager::PopupTools()->OpenRateUsPanelWithCalculator();
        case ButtonAction::SelectPlanetKV:
            return SelectPlanetKV();
        case ButtonAction::LoadSceneKV:
            return LoadGameKV();
    }
}

// For OpenLocalizedLink the result is a text key, not an address. It refers to the button's own
// string, so it must not outlive the button.
const std::string& NewsElement::NewsButton::LinkForThisStore() const {
    return Constants::Store::IsAmazonPlatform() ? amazonLink : androidLink;
}

void NewsElement::NewsButton::OpenLocalizedLink() const {
    // Asked before the text is fetched, so a key without a text is logged and never reaches the
    // calculator.
    if (!Localization::Has(LinkForThisStore())) return Log::Error("Broken link {}", LinkForThisStore());
    OpenBehindGate(Localization::Get(LinkForThisStore()));
}

void NewsElement::NewsButton::OpenBehindGate(std::string link) const {
    // Must come before the suffix is added, or an empty link would become a link made of the
    // suffix alone.
    if (link.empty()) return;
    if (useUtmLink) link += Functions::Store::GetNewsUTM();
    // The action holds its own copy of the link, so it does not depend on this parameter still
    // being there when the calculator is solved.
    VerificationPanelTools::OpenCalculator({UIManager::Instance(), [link] { UIManager::OpenURL(link, false); }}, {},
                                           VerifTestResult::visit_website);
}

void NewsElement::NewsButton::LoadGameKV() const {
    const Ref<IWorldDirectory> hub = IWorldDirectory::Find();
    if (!hub) return;
    const std::vector<IWorldDirectory::World> worlds = hub->Worlds();
    const auto world = std::ranges::find(worlds, Constants::Apps::GetAppCodeAsString(appToOpenKV),
                                         &IWorldDirectory::World::AppBundleName);
    // The area closes only after a match, so an app that is not among the worlds leaves the parent
    // where they were. The world is passed on as its position in the list: the third one is 2.
    if (world == worlds.end()) return;
    hub->PlayWorld(static_cast<int>(world - worlds.begin()));
    UIManager::ForParentsTools()->Close();
}

void NewsElement::NewsButton::SelectPlanetKV() const {
    const Ref<IWorldDirectory> hub = IWorldDirectory::Find();
    if (!hub) return;
    UIManager::ForParentsTools()->Close();
    const std::string planet = Constants::Apps::GetAppCodeAsString(appToOpenKV);
    // The timer belongs to the UI manager and the action holds copies, so neither needs this
    // button any more. The directory is tested again because it may have gone during the wait.
    UIManager::Instance()->CallAfter(kScrollAfterClosingSeconds, [hub, planet] {
        if (hub) hub->GoToPlanetCell(planet);
    });
}
