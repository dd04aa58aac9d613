#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/detail/body_sink.h"
#include "engine/net/detail/curl_library.h"
#include "engine/net/detail/transfer.h"

namespace Engine {

/// A transfer over HTTP, from the moment it joins libcurl's multi handle until it leaves it.
class WebDownload {
public:
    WebDownload(CURLM* multi, std::shared_ptr<Transfer> transfer);
    WebDownload(const WebDownload&) = delete;
    WebDownload& operator=(const WebDownload&) = delete;
    ~WebDownload();

    bool Owns(const CURL* easy) const { return easy == m_easy; }
    bool IsCancelled() const { return m_transfer->cancelled; }
    void Finish(CURLcode code);

private:
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);
    HttpAnswer AnswerFor(CURLcode code);

    CURLM* m_multi;
    CURL* m_easy = Curl::Get().easy_init();
    std::shared_ptr<Transfer> m_transfer;
    BodySink m_sink;
    std::string m_encoding;  ///< of the answer whose headers came last
    bool m_bodyStarted = false;
    std::chrono::steady_clock::time_point m_lastProgress = std::chrono::steady_clock::now();
};

}  // namespace Engine
