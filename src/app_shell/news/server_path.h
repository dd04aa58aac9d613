#pragma once

#include <optional>
#include <string>

/// A name that a server gave, made fit for a request's path: percent-encoded, but for its slashes. Nothing when it is
/// empty or would climb out of its folder.
std::optional<std::string> EscapeServerPath(std::string_view name);

/// The address of a picture in a folder of the content server; empty when the name is refused.
std::string ServerPictureUrl(const std::string& folderUrl, std::string_view name);
