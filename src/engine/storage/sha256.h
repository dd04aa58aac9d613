#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits. Safe on any thread.
std::string Sha256(std::string_view bytes);

}  // namespace Engine
