/*
 * Checks a server's name segment by segment and joins it to a path again, percent-encoding the
 * segments only where a web request needs it.
 */
#include "app_shell/news/server_path.h"

#include "engine/net/url.h"

namespace {

/// Spelled for a request, or for the packed server folder, whose file addresses are not encoded.
std::optional<std::string> CheckedPath(std::string_view name, bool escape) {
    if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
    std::string path;
    // The `<=` lets a trailing slash through: "a/" gives the segments "a" and "", and so "a/"
    // again.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        // Only a whole segment counts, so "a..b" passes.
        if (segment == "..") return std::nullopt;
        if (start > 0) path += '/';
        path += escape ? Engine::EscapeUrl(segment) : segment;
        start = end + 1;
    }
    return path;
}

}  // namespace

std::optional<std::string> EscapeServerPath(std::string_view name) { return CheckedPath(name, true); }

std::string ServerPictureUrl(const std::string& folderUrl, std::string_view name) {
    const std::optional<std::string> path = CheckedPath(name, Engine::IsWebUrl(folderUrl));
    return path ? folderUrl + *path : std::string();
}
