#include "engine/net/detail/curl_library.h"

namespace Engine {

const Curl& Curl::Get() {
    // Never closed: the network's thread may still be in it as the program ends.
    static const Curl* const curl = new Curl;
    return *curl;
}

Curl::Curl() = default;

}  // namespace Engine
