/*
 * Gives steps their shared helpers: failures that go through the job's own `Error` before they
 * unwind, and file access that throws rather than returning a status.
 */
#include "pack/step.h"

#include "engine/storage/files.h"
#include "pack/diagnostics.h"

namespace Pack {

void Job::Fail(int line, std::string_view message) {
    Error(line, message);
    // The exception carries no message, as `Error` has already taken it.
    throw AlreadyReported();
}

void Job::Fail(const Engine::Value& where, std::string_view message) { Fail(where.source.line, message); }

std::string ReadFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = Engine::ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    using std::filesystem::perms;
    // The file must exist before its permissions can be widened.
    Engine::WriteFileAtomically(path, bytes);
    // A web server, or the app of another user, has to read it.
    std::filesystem::permissions(path, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

}  // namespace Pack
