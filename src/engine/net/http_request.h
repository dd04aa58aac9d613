#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,  ///< no usable answer: unreachable, refused certificate, time-out, cut short, aborted
    ProtocolError,    ///< the server answered with an error status; a missing "file://" file is a 404
    DataError,        ///< the body is too large, or cannot be decoded
};

struct HttpOptions {
    float connectSeconds = 10;
    float stallSeconds = 15;  ///< without a byte arriving; a transfer that progresses has no time limit
    std::uint64_t maxBytes = 64 << 20;

    /// Runs on the main thread when a good answer has arrived. Giving false makes the result a `DataError`.
    std::function<bool(const std::string& body)> decode;
};

struct HttpExchange;

/// One GET of an "http://", "https://" or "file://" address.
///
///     auto request = HttpRequest::Get(url);
///     co_await request;
///     if (request.Succeeded()) Use(request.Body());
///
/// It changes only between frames, and is never done in the frame that sent it. Copies share the transfer, which is
/// aborted when the last of them goes: a routine that dies takes its download along.
class HttpRequest {
public:
    /// Makes a request that waits for `Send`.
    explicit HttpRequest(std::string url, HttpOptions options = {});

    /// Makes a request and sends it.
    static HttpRequest Get(std::string url, HttpOptions options = {});

    /// A second call does nothing.
    HttpRequest& Send();
    /// Ends an unfinished request at once, as a connection error.
    void Abort();

    bool IsDone() const { return Result() != HttpResult::InProgress; }
    bool Succeeded() const { return Result() == HttpResult::Success; }
    HttpResult Result() const;

    const std::string& Url() const;
    /// The HTTP status; 0 until done, and after a connection error.
    int Status() const;
    /// Empty unless the request has failed. It never holds the address, whose query may carry a secret.
    const std::string& Error() const;
    /// 0..1. Stays at 0 until the end when the server does not announce a length.
    float Progress() const;
    std::uint64_t DownloadedBytes() const;

    /// The bytes received, once done: also those of an error page, but nothing after any other failure.
    const std::string& Body() const;
    /// Moves the body out, to hand a large one to a worker without a copy.
    std::string TakeBody();

private:
    std::shared_ptr<HttpExchange> m_exchange;
};

}  // namespace Engine
