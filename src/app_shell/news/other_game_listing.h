#pragma once

#include <string>
#include <vector>

#include "app_shell/news/card_board.h"

/// What one list of the card board says about a game, in the selected language.
struct OtherGameListing {
    /// What earlier lists have settled, and how the board spells its store links.
    struct Context {
        std::string applicationPrefix;
        bool wantsIcon = true;
        bool wantsFeaturedTexts = true;
    };

    /// Asks for its cards one by one. Nothing when a request failed.
    static Engine::Task<std::optional<OtherGameListing>> Read(CardBoard::Item list, Context context);

    bool IsToBeShown() const { return !skipped && !storeLink.empty(); }

    std::string storeLink;
    std::string identifier;  ///< for analytics
    std::string thumbnailUrl, titleUrl, iconUrl;
    std::string featuredTitle, featuredDescription;
    bool isNew = false;
    bool skipped = false;  ///< it is this very app, is not in this language, or lacks a picture

private:
    using Items = std::vector<CardBoard::Item>;

    /// False when the rest of the list need not be read.
    bool TakeCard(const std::string& label, const Items& attachments, const Context& context);
    std::string FirstUrlOrSkip(const Items& attachments);
};
