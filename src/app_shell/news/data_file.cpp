/*
 * Reads and writes whole files by name, with the name put straight after the data path.
 */
#include "app_shell/news/data_file.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/core/constants.h"

namespace DataFile {

using QY::Constants::LocalUrls::PersistentDataPath;

std::optional<std::string> Read(const std::string& name) { return Engine::ReadFile(PersistentDataPath() + name); }

void Write(const std::string& name, std::string_view text) {
    // Only system errors, which include those of std::filesystem, are caught; others reach the
    // caller.
    try {
        Engine::WriteFileAtomically(PersistentDataPath() + name, text);
    } catch (const std::system_error& failure) {
        Engine::Log::Warning("Could not save {}: {}", name, failure.what());
    }
}

}  // namespace DataFile
