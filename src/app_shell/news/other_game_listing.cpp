/*
 * Turns one list of the board into an OtherGameListing: a card's name is the label that tells
 * which field its attachments fill. Read walks the cards in board order and awaits their
 * attachments one request at a time; TakeCard files the values and can end the walk early. Values
 * arrive as addresses, so they are cut by fixed lengths or searched for the selected language's
 * name. A failed request gives nothing at all, while a game that must not appear still gives a
 * listing, with `skipped` set.
 */
#include "app_shell/news/other_game_listing.h"

#include "engine/device/device.h"
#include "engine/text/localization.h"
#include "framework/core/constants.h"
#include "framework/utilities/string_utility.h"

using namespace Engine;
using QY::Functions::StringUtility::ReplaceAll;
using Item = CardBoard::Item;

namespace {

constexpr char kLabelForName[] = "name", kLabelForTitle[] = "titleImage", kLabelForThumbnail[] = "thumbnail";
constexpr char kLabelForNew[] = "new", kLabelForPackage[] = "package", kLabelForLanguages[] = "languages";
constexpr char kLabelForIcon[] = "rectIcon";
constexpr char kLabelForTitleDescription[] = "featuredAppTitle", kLabelForTextDescription[] = "featuredAppDescription";

/// The board takes nothing but web addresses as attachments, so other values are dressed up with an "http://".
constexpr size_t kDisguiseLength = 7;
constexpr size_t kPackagePrefixLength = 14;  ///< what all the maker's package ids start with

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != text.npos; }
std::string After(const std::string& text, size_t count) { return text.substr(std::min(count, text.size())); }
std::string SelectedLanguage() { return LanguageName(Localization::Selected()); }

// Gives the first address that holds both parts, or an empty string. An empty `otherPart` is found
// in every address, so leaving it out asks for one part only.
std::string UrlWith(const std::vector<Item>& attachments, std::string_view part, std::string_view otherPart = {}) {
    for (const Item& attachment : attachments) {
        if (Contains(attachment.url, part) && Contains(attachment.url, otherPart)) return attachment.url;
    }
    return {};
}

/// From a checklist with lines such as "English::Dig and drive".
std::string TextInSelectedLanguage(const std::vector<Item>& checklists) {
    if (checklists.empty()) return {};
    for (const Item& line : checklists.front().checkItems) {
        if (!Contains(line.name, SelectedLanguage())) continue;
        // Without this check `find` would give npos, and adding 2 would wrap round to 1 and return
        // the line less its first letter.
        if (!Contains(line.name, "::")) return {};
        // In "English::Dig and drive" the mark is at 7, so the text starts at 9; a second "::"
        // would end it.
        const std::string text = After(line.name, line.name.find("::") + 2);
        return text.substr(0, text.find("::"));
    }
    return {};
}

}  // namespace

Task<std::optional<OtherGameListing>> OtherGameListing::Read(Item list, Context context) {
    const std::optional<Items> cards = co_await CardBoard::Cards(list);
    if (!cards) co_return std::nullopt;

    OtherGameListing game;
    for (const Item& card : *cards) {
        const std::optional<Items> attachments = co_await CardBoard::Attachments(card);
        if (!attachments) co_return std::nullopt;
        // Cards after the deciding one cost no more requests.
        if (!game.TakeCard(card.name, *attachments, context)) break;

        const bool isTitle = card.name == kLabelForTitleDescription;
        if (!context.wantsFeaturedTexts || (!isTitle && card.name != kLabelForTextDescription)) continue;
        const std::optional<Items> checklists = co_await CardBoard::Checklists(card);
        if (!checklists) co_return std::nullopt;
        (isTitle ? game.featuredTitle : game.featuredDescription) = TextInSelectedLanguage(*checklists);
    }
    game.featuredDescription =
        ReplaceAll(ReplaceAll(game.featuredDescription, "[NEWLINE]", "\n\n"), "[NEXTLINE]", "\n");
    co_return game;
}

bool OtherGameListing::TakeCard(const std::string& label, const Items& attachments, const Context& context) {
    bool readOn = true;
    if (label == kLabelForPackage) {
        const std::string package = FirstUrlOrSkip(attachments);
        // Drops 7 + 14 characters, then turns dots into underscores: a rest of "dig.two" becomes
        // "dig_two". A shorter value gives an empty identifier.
        identifier = ReplaceAll(After(package, kDisguiseLength + kPackagePrefixLength), ".", "_");
        readOn = !Contains(package, Device::AppIdentifier());
    } else if (label == kLabelForLanguages) {
        readOn = !UrlWith(attachments, SelectedLanguage()).empty();
    } else if (label == kLabelForName) {
        // With no matching attachment the store link stays empty, and IsToBeShown then refuses the
        // game although `skipped` is not set.
        const std::string link = UrlWith(attachments, QY::Constants::Links::kPlatformPrefix, context.applicationPrefix);
        storeLink = After(link, kDisguiseLength + context.applicationPrefix.size());
    } else if (label == kLabelForTitle) {
        if (attachments.empty()) skipped = true;
        // A title card with pictures but none in this language leaves the address empty without
        // skipping the game.
        titleUrl = UrlWith(attachments, SelectedLanguage());
    } else if (label == kLabelForThumbnail) {
        thumbnailUrl = FirstUrlOrSkip(attachments);
    } else if (label == kLabelForIcon && context.wantsIcon) {
        iconUrl = FirstUrlOrSkip(attachments);
    } else if (label == kLabelForNew) {
        isNew = true;
    }
    if (!readOn) skipped = true;
    return readOn;
}

std::string OtherGameListing::FirstUrlOrSkip(const Items& attachments) {
    if (!attachments.empty()) return attachments.front().url;
    skipped = true;
    return {};
}
