#pragma once

#include <vector>

#include "app_shell/news/message_notification_element.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

class PopupPanel;

/// The popup's module for messages: a picture and two buttons for each page, and tabs when there are several.
class MessageNotificationPanel {
public:
    using Page = MessageNotificationElement::Page;

    static void Describe(Engine::Type<MessageNotificationPanel>& type);

    /// `popup` is the panel that holds this module.
    void Show(PopupPanel& popup, std::vector<Page> pages);
    void SelectPage(int pageIndex);
    /// For pages that are slid rather than chosen: fades the tabs' marks over to that page.
    void OnImagesPageChanged(int currentPage) const;
    /// Lets go of the pictures.
    void Clear();

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::SceneObject> extraOrangeTopPanel;  ///< the band behind the tabs
    Engine::Ref<Engine::Transform> topButtonsParent;
    /// The first tab, which the others copy. Its first child marks it as selected.
    Engine::Ref<Engine::Button> topButtonTemplate;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> checkButton;

private:
    void BuildTabs();
    void Check(Page page);
    void CheckLink(const std::string& link);
    void LoadScene(const Page& page);
    void CheckPlanet(const std::string& appBundleName);

    Engine::Ref<PopupPanel> m_popup;
    std::vector<Page> m_pages;
    std::vector<Engine::Ref<Engine::Button>> m_notifTopButtons;
};
