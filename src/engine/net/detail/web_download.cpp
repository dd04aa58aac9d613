#include "engine/net/detail/web_download.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 300;  ///< a redirect that ends a transfer is one that led nowhere
constexpr const char* kWebProtocols = "http,https";

}  // namespace

WebDownload::WebDownload(CURLM* multi, std::shared_ptr<Transfer> transfer)
    : m_multi(multi), m_transfer(std::move(transfer)) {
    curl_easy_setopt(m_easy, CURLOPT_URL, m_transfer->url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_transfer->connectSeconds * 1000));
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_transfer->maxBytes));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(m_multi, m_easy);
}

WebDownload::~WebDownload() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
}

void WebDownload::Finish(CURLcode code) { m_transfer->Finish(AnswerFor(code)); }

/// Counts the bytes after decompression, which the announced length says nothing about.
std::size_t WebDownload::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& download = *static_cast<WebDownload*>(self);
    const std::size_t bytes = size * count;
    if (download.m_body.size() + bytes > download.m_transfer->maxBytes) return CURL_WRITEFUNC_ERROR;
    download.m_body.append(data, bytes);
    return bytes;
}

int WebDownload::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto& download = *static_cast<WebDownload*>(self);
    Transfer& transfer = *download.m_transfer;
    const auto now = std::chrono::steady_clock::now();
    transfer.expectedBytes = expected;
    if (transfer.receivedBytes.exchange(received) != static_cast<std::uint64_t>(received))
        download.m_lastProgress = now;
    const bool stalled = now - download.m_lastProgress > std::chrono::duration<float>(transfer.stallSeconds);
    return stalled ? 1 : 0;
}

/// The texts are libcurl's general ones: its detailed messages quote the address.
HttpAnswer WebDownload::AnswerFor(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    const int answered = static_cast<int>(status);
    switch (code) {
        case CURLE_OK:
            if (status < kFirstErrorStatus) return {HttpResult::Success, answered, {}, std::move(m_body)};
            return {HttpResult::ProtocolError, answered, fmt::format("HTTP status {}", status), std::move(m_body)};
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_UNSUPPORTED_PROTOCOL:
            if (status == 0) break;
            return {HttpResult::ProtocolError, answered, "Redirect refused"};
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpResult::DataError, answered, "The answer is too large"};
        case CURLE_BAD_CONTENT_ENCODING:
            return {HttpResult::DataError, answered, curl_easy_strerror(code)};
        case CURLE_ABORTED_BY_CALLBACK:
            return {HttpResult::ConnectionError, 0, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
        default:
            break;
    }
    return {HttpResult::ConnectionError, 0, curl_easy_strerror(code)};
}

}  // namespace Engine
