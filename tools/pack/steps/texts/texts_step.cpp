// Checks a table of texts. The app merges the tables of all packs itself, because packs arrive one by one.

#include <fmt/format.h>

#include "engine/text/text_table.h"
#include "engine/text/utf8.h"
#include "pack/step.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr Language kCompleteLanguages[] = {Language::English, Language::French};

void CheckRow(Job& job, const TextTable::Row& row) {
    for (Language language : kCompleteLanguages) {
        if (row.texts.contains(language)) continue;
        job.Error(row.line,
                  fmt::format("'{}' has no {} text (columns are split by tabs)", row.key, LanguageName(language)));
    }
    for (const auto& [language, text] : row.texts) {
        if (EncodeUtf8(DecodeUtf8(text)) != text) job.Error(row.line, fmt::format("'{}' is not UTF-8", row.key));
    }
}

void PackTexts(Job& job) {
    const TextTable table = TextTable::Parse(job.Text());
    for (const auto& [line, message] : table.mistakes) job.Error(line, message);
    for (const TextTable::Row& row : table.rows) CheckRow(job, row);
    job.Emit("texts", "", {}, job.Text());
}

const StepRegistration kStep({.folder = "texts", .endings = {".tsv"}, .pack = PackTexts});

}  // namespace
}  // namespace Pack
