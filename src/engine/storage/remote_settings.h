#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

/// Values that the maker may change without a new release. No server is asked: the key "ab_test" is the app's setting
/// `remote.ab_test`.
namespace Engine::RemoteSettings {

std::string GetString(std::string_view key, std::string_view fallback = {});

/// Whether a refresh has completed in this run.
bool WasUpdated();
/// Completes at the start of the next frame.
void Refresh();
/// (was updated, values changed, status of the answer)
Event<bool, bool, int>& RefreshCompleted();

}  // namespace Engine::RemoteSettings
