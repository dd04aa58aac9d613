#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app_shell/news/conditions_element_checker.h"
#include "engine/render/texture.h"

/// One announcement of the server's "popups.json". The field names are that file's keys.
struct MessageNotificationElement {
    struct Page {
        /// What the button beside the close button does. Other numbers give one that does nothing.
        enum class PageType {
            CloseButton = 0,
            CheckLinkButtonAndCloseButton = 1,
            LoadSceneButtonAndCloseButton = 3,
            CheckPlanetButtonAndCloseButtonKV = 4,
        };

        struct LanguagePlusLocalizedThumbnail {
            static void Describe(Engine::Type<LanguagePlusLocalizedThumbnail>& type);

            int language = 0;
            std::string localizedThumbnail;
        };

        static void Describe(Engine::Type<Page>& type);

        /// For the selected language.
        const std::string& PictureName() const;

        std::string imageUrl;
        std::vector<LanguagePlusLocalizedThumbnail> localizedImageUrls;
        PageType pageType = PageType::CloseButton;
        std::string outsideLink;
        std::string sceneToLoadName;
        std::string appBundlePlanetToGoToInKV;
        std::string topButtonLocKey = "CAT-PLAY";
        std::string closeButtonLocKey = "CAT-LATER";
        std::string checkButtonLocKey = "CAT-CHECK-IT";
        Engine::AssetRef<Engine::Texture> imageTexture;  ///< once downloaded
    };

    static void Describe(Engine::Type<MessageNotificationElement>& type);

    bool IsInRange() const { return !isTest && (!checker || checker->IsInRange()); }

    std::string code;  ///< for the log
    int uniqueId = 0;
    bool isTest = false;
    std::vector<Page> pages;
    std::optional<ConditionsElementChecker> checker;
};
