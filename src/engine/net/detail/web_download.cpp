/*
 * Carries one web transfer on libcurl's multi interface. The constructor sets up an easy handle
 * and joins it to the multi handle; from then on libcurl calls back from inside `multi_perform`,
 * on the network's thread. Headers settle the encoding, body bytes go to the sink, and the
 * progress callback publishes counts through the atomics of the shared `Transfer` and stops a
 * stalled download. On completion, `Finish` turns libcurl's code into an `HttpAnswer`, passes it
 * through the sink and hands it over. Destroying an unfinished object drops its transfer without
 * an answer.
 */
#include "engine/net/detail/web_download.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 300;  ///< a redirect that ends a transfer is one that led nowhere
constexpr const char* kWebProtocols = "http,https";
/// What the body sink can inflate; libcurl's own decoding would take a cut stream for a whole one.
constexpr const char* kAcceptedEncodings = "gzip, deflate";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

}  // namespace

// The callbacks get `this`, so the object must stay at one address while its handle is in the
// multi handle.
WebDownload::WebDownload(CURLM* multi, std::shared_ptr<Transfer> transfer)
    : m_multi(multi), m_transfer(std::move(transfer)), m_sink(*m_transfer) {
    const auto setOption = Curl::Get().easy_setopt;
    setOption(m_easy, CURLOPT_URL, m_transfer->url.c_str());
    setOption(m_easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    setOption(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    setOption(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    setOption(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
    setOption(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(m_easy, CURLOPT_ACCEPT_ENCODING, kAcceptedEncodings);
    // The encodings are offered to the server, but the body reaches `OnData` still compressed, for
    // the sink to inflate.
    setOption(m_easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    setOption(m_easy, CURLOPT_NOSIGNAL, 1L);
    setOption(m_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_transfer->connectSeconds * 1000));
    // Left unset, libcurl's total time has no limit.
    if (m_transfer->deadlineSeconds > 0) {
        setOption(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_transfer->deadlineSeconds * 1000));
    }
    // This goes by the announced length, which for a compressed body is the compressed one.
    setOption(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_transfer->maxBytes));
    setOption(m_easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    setOption(m_easy, CURLOPT_HEADERDATA, this);
    setOption(m_easy, CURLOPT_WRITEFUNCTION, &OnData);
    setOption(m_easy, CURLOPT_WRITEDATA, this);
    setOption(m_easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    setOption(m_easy, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default; without them neither the counts nor the stall check would
    // run.
    setOption(m_easy, CURLOPT_NOPROGRESS, 0L);
    Curl::Get().multi_add_handle(m_multi, m_easy);
}

// libcurl wants the handle out of the multi handle before its cleanup. Both happen before the
// members go, so no callback meets a destroyed sink.
WebDownload::~WebDownload() {
    Curl::Get().multi_remove_handle(m_multi, m_easy);
    Curl::Get().easy_cleanup(m_easy);
}

void WebDownload::Finish(CURLcode code) { m_transfer->Finish(m_sink.Finish(AnswerFor(code))); }

/// Notes the encoding of each answer, redirects included: the last one's is the body's.
std::size_t WebDownload::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& download = *static_cast<WebDownload*>(self);
    const std::string_view line(data, size * count);
    constexpr std::string_view kEncoding = "content-encoding:";
    // A status line opens a new answer: the "gzip" of a redirect must not cling to a plain body
    // after it.
    if (line.starts_with("HTTP/")) download.m_encoding.clear();
    if (line.size() > kEncoding.size() && Lowered(line.substr(0, kEncoding.size())) == kEncoding) {
        std::string_view value = line.substr(kEncoding.size());
        // "Content-Encoding: GZip\r\n" leaves " GZip\r\n": the first letter is at 1, the last at
        // 4, so 4 + 1 - 1 = 4 letters are kept and lowered to "gzip".
        const std::size_t first = value.find_first_not_of(" \t");
        value = first == value.npos ? "" : value.substr(first, value.find_last_not_of(" \t\r\n") + 1 - first);
        download.m_encoding = Lowered(value);
    }
    return size * count;
}

/// Counts the bytes after decompression, which the announced length says nothing about.
std::size_t WebDownload::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& download = *static_cast<WebDownload*>(self);
    const std::size_t bytes = size * count;
    if (!std::exchange(download.m_bodyStarted, true) && !download.m_sink.SetEncoding(download.m_encoding)) {
        return CURL_WRITEFUNC_ERROR;
    }
    return download.m_sink.Append({data, bytes}) ? bytes : CURL_WRITEFUNC_ERROR;
}

int WebDownload::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto& download = *static_cast<WebDownload*>(self);
    Transfer& transfer = *download.m_transfer;
    const auto now = std::chrono::steady_clock::now();
    transfer.expectedBytes = expected;
    // Any change of the count restarts the stall clock, which first starts when the object is
    // made, so connecting counts too.
    if (transfer.receivedBytes.exchange(received) != static_cast<std::uint64_t>(received))
        download.m_lastProgress = now;
    const bool stalled = now - download.m_lastProgress > std::chrono::duration<float>(transfer.stallSeconds);
    // A nonzero value makes libcurl end with `CURLE_ABORTED_BY_CALLBACK`, which `AnswerFor` words
    // as a time-out.
    return stalled ? 1 : 0;
}

/// The texts are libcurl's general ones: its detailed messages quote the address.
HttpAnswer WebDownload::AnswerFor(CURLcode code) {
    long status = 0;
    Curl::Get().easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    const int answered = static_cast<int>(status);
    switch (code) {
        case CURLE_OK:
            if (status < kFirstErrorStatus) return {HttpResult::Success, answered, {}};
            return {HttpResult::ProtocolError, answered, fmt::format("HTTP status {}", status)};
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Without a status no server has answered, so it was no redirect that failed: this
            // becomes a connection error.
            if (status == 0) break;
            return {HttpResult::ProtocolError, answered, "Redirect refused"};
        case CURLE_WRITE_ERROR:
            return {HttpResult::DataError, answered,
                    m_sink.Error().empty() ? "The answer is too large" : m_sink.Error()};
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpResult::DataError, answered, "The answer is too large"};
        case CURLE_BAD_CONTENT_ENCODING:
            return {HttpResult::DataError, answered, Curl::Get().easy_strerror(code)};
        case CURLE_ABORTED_BY_CALLBACK:
            return {HttpResult::ConnectionError, 0, Curl::Get().easy_strerror(CURLE_OPERATION_TIMEDOUT)};
        default:
            break;
    }
    return {HttpResult::ConnectionError, 0, Curl::Get().easy_strerror(code)};
}

}  // namespace Engine
