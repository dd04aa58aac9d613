#pragma once

#include <curl/curl.h>

#include "engine/device/opened_library.h"

namespace Engine {

/// The transfer library's functions. It brings some thirty libraries with it, which the system would otherwise load
/// before the app's first picture, so the network's thread opens it as it starts rather than the app linking it.
class Curl {
public:
    /// Throws `std::runtime_error` when it is not installed. Callable from any thread.
    static const Curl& Get();

private:
    Curl();

    /// The version of its interface that has been kept since 2006.
    OpenedLibrary m_library{"libcurl.so.4"};

public:
    // Named without the library's prefix: some of its names are also macros of its header.
#define CURL_FUNCTION(member, name) KESTROVA_LIBRARY_FUNCTION(m_library, member, name)
    CURL_FUNCTION(global_init, curl_global_init);
    CURL_FUNCTION(global_cleanup, curl_global_cleanup);
    CURL_FUNCTION(easy_init, curl_easy_init);
    CURL_FUNCTION(easy_cleanup, curl_easy_cleanup);
    CURL_FUNCTION(easy_setopt, curl_easy_setopt);
    CURL_FUNCTION(easy_getinfo, curl_easy_getinfo);
    CURL_FUNCTION(easy_strerror, curl_easy_strerror);
    CURL_FUNCTION(multi_init, curl_multi_init);
    CURL_FUNCTION(multi_cleanup, curl_multi_cleanup);
    CURL_FUNCTION(multi_add_handle, curl_multi_add_handle);
    CURL_FUNCTION(multi_remove_handle, curl_multi_remove_handle);
    CURL_FUNCTION(multi_perform, curl_multi_perform);
    CURL_FUNCTION(multi_poll, curl_multi_poll);
    CURL_FUNCTION(multi_wakeup, curl_multi_wakeup);
    CURL_FUNCTION(multi_info_read, curl_multi_info_read);
#undef CURL_FUNCTION
};

}  // namespace Engine
