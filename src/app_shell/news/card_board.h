#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/type.h"

/// The web service on which the maker lists its games: a board holds a list for each game, a list holds cards that
/// are named for what they say, and a card's attachments and checklists hold the values.
class CardBoard {
public:
    /// A list, card, attachment, checklist or line of one.
    struct Item {
        static void Describe(Engine::Type<Item>& type);

        std::string id, url, name;
        std::vector<Item> checkItems;
    };

    /// Nothing when the request failed or its answer is no list of items.
    using Answer = Engine::Task<std::optional<std::vector<Item>>>;

    /// Whether the settings name the service, the board and both secrets.
    static bool IsConfigured();

    static Answer Lists();
    static Answer Cards(const Item& list) { return Get("list", list.id, "cards"); }
    static Answer Attachments(const Item& card) { return Get("cards", card.id, "attachments"); }
    static Answer Checklists(const Item& card) { return Get("cards", card.id, "checklists"); }

private:
    static Answer Get(std::string kind, std::string id, std::string contents);
};
