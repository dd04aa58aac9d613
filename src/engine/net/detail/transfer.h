#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/http_request.h"

namespace Engine {

/// How a request ended.
struct HttpAnswer {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string error;
    std::string body;
};

/// What the main thread and the network thread share of one request.
struct Transfer {
    std::string url;
    float connectSeconds = 0;
    float stallSeconds = 0;
    float deadlineSeconds = 0;
    std::uint64_t maxBytes = 0;
    std::filesystem::path saveAs;
    std::optional<std::uint64_t> expectedSize;
    std::string sha256;

    std::atomic<bool> cancelled = false;
    std::atomic<std::uint64_t> receivedBytes = 0;
    std::atomic<std::uint64_t> expectedBytes = 0;  ///< 0 while unknown

    /// The network thread's until `finished` is set, then the main thread's.
    HttpAnswer answer;
    std::atomic<bool> finished = false;

    void Finish(HttpAnswer outcome) {
        answer = std::move(outcome);
        finished = true;
        finished.notify_all();
    }
};

}  // namespace Engine
