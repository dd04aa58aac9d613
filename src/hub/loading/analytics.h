#pragma once

#include <string>

/// The events of opening a world. Their durations run from the click.
namespace KV::Analytics {

void SendEvent_LocalAppClicked(const std::string& appName, bool available, bool isLocal);
void SendEvent_LocalAppLoaded(const std::string& appName, bool isLocal);
void SendEvent_LocalAppNotLoaded(const std::string& appName, bool isLocal, const std::string& reason);

}  // namespace KV::Analytics
