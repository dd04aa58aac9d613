#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,  ///< no usable answer: unreachable, refused certificate, time-out, cut short, aborted
    ProtocolError,    ///< the server answered with an error status; a missing "file://" file is a 404
    DataError,        ///< the body is too large, cut short in its compression, or cannot be decoded or stored
};

/// What a request may cost. A slow server must not hold the app: a request that has not ended by its deadline
/// counts as offline, whatever arrives.
struct HttpOptions {
    /// The patience for a small file: a list, a hash, a check or a text.
    static constexpr float kSmallFileSeconds = 5;

    float connectSeconds = 10;
    float stallSeconds = 15;                    ///< without a byte arriving
    float deadlineSeconds = kSmallFileSeconds;  ///< from sending to the last byte; 0 for none
    std::uint64_t maxBytes = 8 << 20;           ///< after decoding; a small file's kind allows no more

    /// A large body goes to this file, never into memory whole: written beside it, and moved into place only when
    /// whole, of `expectedSize` bytes and with the SHA-256 `sha256` when those are given. `Body()` is then empty.
    std::filesystem::path saveAs;
    std::optional<std::uint64_t> expectedSize;
    std::string sha256;

    /// Runs on a worker when a good answer has arrived, so that it touches nothing of the main thread's (see
    /// `Workers::Run`), and the request ends in a later frame: decoding a picture can take longer than a frame. Giving
    /// false, or throwing, makes the result a `DataError`. It is destroyed on the main thread.
    std::function<bool(const std::string& body)> decode;

    /// A budget for a file of this size: the patience for a small file, and a slow link's time for the bytes.
    static float DeadlineForBytes(std::uint64_t bytes);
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
