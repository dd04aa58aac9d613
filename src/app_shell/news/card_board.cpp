/*
 * Asks the board's web service for the items below one thing and reads the JSON answer into a
 * list. The public calls differ only in the kind, id and contents that they hand to Get, which
 * does the work as a coroutine. Address, board and secrets come from the settings at each request.
 */
#include "app_shell/news/card_board.h"

#include "app_shell/news/server_path.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/storage/json.h"

using namespace Engine;

namespace {

constexpr char kBaseUrl[] = "card_board_url", kBoardId[] = "card_board_id";
constexpr char kApiKey[] = "card_board_key", kToken[] = "card_board_token";

}  // namespace

void CardBoard::Item::Describe(Type<Item>& type) {
    type.Field("id", &Item::id);
    type.Field("url", &Item::url);
    type.Field("name", &Item::name);
    // Items nest: a checklist's lines are read as items too.
    type.Field("checkItems", &Item::checkItems);
}

bool CardBoard::IsConfigured() {
    return std::ranges::none_of(std::array{kBaseUrl, kBoardId, kApiKey, kToken},
                                [](const char* key) { return Settings::Get(key).empty(); });
}

CardBoard::Answer CardBoard::Lists() { return Get("board", Settings::Get(kBoardId), "lists"); }

// The strings are taken by value because the coroutine still needs them after it has waited, when
// the caller's may be gone.
CardBoard::Answer CardBoard::Get(std::string kind, std::string id, std::string contents) {
    std::string problem = "an id was refused";
    // A refused id sends no request and ends in the log line below.
    if (const std::optional<std::string> path = EscapeServerPath(id)) {
        // The query holds the secrets: never log this address.
        const HttpRequest request = HttpRequest::Get(
            fmt::format("{}{}/{}/{}/?url&key={}&Token={}", Settings::Get(kBaseUrl), kind, *path, contents,
                        EscapeUrl(Settings::Get(kApiKey)), EscapeUrl(Settings::Get(kToken))));
        co_await request;
        // A body that parses is not enough: the request must have succeeded too.
        if (auto items = FromJson<std::vector<Item>>(request.Body()); items && request.Succeeded()) co_return items;
        problem = request.Succeeded() ? "the answer is no list" : request.Error();
    }
    Log::Error("Could not read the board's {}: {}. The other-games download is abandoned", contents, problem);
    co_return std::nullopt;
}
