#pragma once

#include <string>

/// The world's folders in the app's data folder; each is made when first asked for.
namespace WX::Constants::LocalUrls {

/// Ends with a slash.
std::string PersistentDataPath();
std::string PersistentErasableDataPath();

}  // namespace WX::Constants::LocalUrls
