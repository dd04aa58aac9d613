// An answer of the card board that lists the maker's other games.

#include "app_shell/news/card_board.h"
#include "engine/storage/json.h"
#include "fuzz_target.h"

KESTROVA_FUZZ_TARGET(card_board) { Engine::FromJson<std::vector<CardBoard::Item>>(bytes); }
