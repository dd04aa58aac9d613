/*
 * Ties an announcement, its pages and their pictures to the keys of the server's JSON, and picks
 * the picture that suits the selected language.
 */
#include "app_shell/news/message_notification_element.h"

#include "engine/text/localization.h"

using namespace Engine;

void MessageNotificationElement::Describe(Type<MessageNotificationElement>& type) {
    type.Field("code", &MessageNotificationElement::code);
    type.Field("uniqueId", &MessageNotificationElement::uniqueId);
    type.Field("isTest", &MessageNotificationElement::isTest);
    type.Field("pages", &MessageNotificationElement::pages);
    type.Field("checker", &MessageNotificationElement::checker);
}

void MessageNotificationElement::Page::Describe(Type<Page>& type) {
    // The page's imageTexture is left out of this description, since it is set after the download
    // and not read from the list.
    type.Field("imageUrl", &Page::imageUrl);
    type.Field("localizedImageUrls", &Page::localizedImageUrls);
    type.Field("pageType", &Page::pageType);
    type.Field("outsideLink", &Page::outsideLink);
    type.Field("sceneToLoadName", &Page::sceneToLoadName);
    type.Field("appBundlePlanetToGoToInKV", &Page::appBundlePlanetToGoToInKV);
    type.Field("topButtonLocKey", &Page::topButtonLocKey);
    type.Field("closeButtonLocKey", &Page::closeButtonLocKey);
    type.Field("checkButtonLocKey", &Page::checkButtonLocKey);
}

void MessageNotificationElement::Page::LanguagePlusLocalizedThumbnail::Describe(
    Type<LanguagePlusLocalizedThumbnail>& type) {
    type.Field("language", &LanguagePlusLocalizedThumbnail::language);
    type.Field("localizedThumbnail", &LanguagePlusLocalizedThumbnail::localizedThumbnail);
}

// The first entry for the selected language wins, even if its name is empty; without one, imageUrl
// serves all languages. With entries for languages 1 and 2 and 2 selected, the second is used. The
// reference is into this page and lasts no longer than it.
const std::string& MessageNotificationElement::Page::PictureName() const {
    for (const LanguagePlusLocalizedThumbnail& picture : localizedImageUrls) {
        if (picture.language == static_cast<int>(Localization::Selected())) return picture.localizedThumbnail;
    }
    return imageUrl;
}
