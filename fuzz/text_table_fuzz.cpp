// A table of texts, as the server sends the news' texts and the data folder keeps them, and the texts in it as the
// labels decode them.

#include "engine/text/localization.h"
#include "engine/text/text_table.h"
#include "engine/text/utf8.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(text_table) {
    const Fuzz::Sandbox sandbox;
    Engine::Localization::Import(bytes);
    for (const Engine::TextTable::Row& row : Engine::TextTable::Parse(bytes).rows) {
        for (const auto& [language, text] : row.texts) {
            const std::u32string characters = Engine::DecodeUtf8(Engine::ToUpper(text));
            Fuzz::Expect(Engine::DecodeUtf8(Engine::EncodeUtf8(characters)) == characters,
                         "decoded text does not survive encoding");
            Engine::Localization::Get(row.key);
        }
    }
}
