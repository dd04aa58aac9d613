/*
 * Reads and writes the catalogues' small text files in the persistent data folder, and traces the
 * new marks that come from comparing them.
 */
#include "worlds/scrivel_tanzor/catalogue/picture_catalogue.h"

#include "engine/storage/files.h"
#include "framework/content/www_utility.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;
using QY::Constants::LocalUrls::PersistentDataPath;

Task<std::optional<std::string>> Catalogues::ReadDataFile(std::string fileName) {
    auto request = QY::Functions::WWWUtility::GetFromLocalUrlUsingWWW(PersistentDataPath() + fileName);
    co_await request;
    co_return request.Succeeded() ? std::optional(request.TakeBody()) : std::nullopt;
}

void Catalogues::WriteDataFile(const std::string& fileName, const std::string& text) {
    // A system error is logged and goes no further, so CompareCategoriesSetNewAndSaveToLocalCR
    // still reaches its end and sets comparedWithLocal.
    try {
        WriteFileAtomically(PersistentDataPath() + fileName, text);
    } catch (const std::system_error& error) {
        Log::Warning("The new marks cannot be saved: {}", error.what());
    }
}

void Catalogues::TraceNewMark(const std::string& categoryId, bool isNew) {
    QY::Trace("Player", "category {} is new: {}", categoryId, isNew ? "True" : "False");
}
