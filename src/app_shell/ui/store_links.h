#pragma once

#include <string>

/// Texts of the localisation table that depend on the store from which the app came. A missing one is logged, and
/// gives the empty text.
namespace QY::Functions::Store {

std::string GetCurrentAppStoreLink();
// Referrer parameters, to be appended to a link as they are.
std::string GetNewsUTM();
std::string GetRatingsUTM();

}  // namespace QY::Functions::Store
