#pragma once

#include <optional>
#include <string>

#include "app_shell/news/conditions_element_checker.h"

/// One item of the server's "news_v2.json". The field names are that file's keys.
struct NewsElement {
    /// Short items go side by side, in pairs.
    enum class NewsPanelType { longPanel, shortPanel };
    /// Other numbers give a button that does nothing.
    enum class ButtonAction { OpenLink, OpenLocalizedLink, OpenRateUsPopup, SelectPlanetKV = 4, LoadSceneKV };

    struct NewsInfo {
        static void Describe(Engine::Type<NewsInfo>& type);

        NewsPanelType panelType = NewsPanelType::longPanel;
        std::string titleKey = "NEWS-[CODE]-APP-TITLE";
        std::string subtitleKey = "NEWS-[CODE]-APP-DESCRIPTION";
        std::string thumbnailKey = "NEWS-[CODE]-APP-THUMBNAIL";   ///< its text names the picture on the server
        std::string videoTrailerKey = "NEWS-[CODE]-APP-TRAILER";  ///< any marks a featured item
        std::string iconNameWithoutExtension = "news_[code]_app_icon";
    };

    struct NewsButton {
        static constexpr char kOkKey[] = "CAT-OK";

        static void Describe(Engine::Type<NewsButton>& type);

        std::string LabelKey() const { return localizationKey.empty() ? kOkKey : localizationKey; }
        void Press() const;

        bool hasButton = true;
        std::string localizationKey = "CAT-GET_NOW";
        ButtonAction buttonAction = ButtonAction::OpenLink;
        std::string androidLink, amazonLink, iosLink;  ///< for `OpenLocalizedLink`, keys of links
        QY::Constants::Apps::CurrentAppName appToOpenKV{};
        bool useUtmLink = true;

    private:
        const std::string& LinkForThisStore() const;
        void OpenLocalizedLink() const;
        void OpenBehindGate(std::string link) const;
        void LoadGameKV() const;
        void SelectPlanetKV() const;
    };

    static void Describe(Engine::Type<NewsElement>& type);

    /// Its checker decides, if it has one, whatever `isTest` says.
    bool IsInRange() const;

    std::string code;
    int uniqueId = 0;
    bool isTest = false;
    NewsInfo info;
    NewsButton mainButton;
    NewsButton secondaryButton{.hasButton = false};
    std::optional<ConditionsElementChecker> checker;
};
