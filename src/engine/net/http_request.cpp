/*
 * Gives the main thread a handle on a transfer that the network's thread carries out. Sending
 * queues the shared `Transfer` there and notes the exchange as pending; each step of the service
 * then copies the progress or, once `finished` is set, moves the answer out, by way of a worker if
 * it is to be decoded. The pending list holds weak references only, so when the last copy of a
 * request goes, the exchange dies and its destructor cancels the transfer.
 */
#include "engine/net/http_request.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/net/detail/network_thread.h"

namespace Engine {

/// The main thread's view of a request.
struct HttpExchange : std::enable_shared_from_this<HttpExchange> {
    ~HttpExchange() { transfer->cancelled = true; }

    /// Takes over what the network thread has done since the last frame.
    void CatchUp();
    void End(HttpAnswer outcome);
    /// Has a worker decode a good answer, which ends the request in a later frame.
    void Decode(HttpAnswer outcome);
    bool IsDone() const { return answer.result != HttpResult::InProgress; }

    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
    std::function<bool(const std::string&)> decode;
    bool sent = false;
    // Set while a worker has the answer. It keeps `CatchUp` from taking `transfer->answer`,
    // already moved from, a second time.
    bool decoding = false;
    float progress = 0;
    std::uint64_t downloadedBytes = 0;
    HttpAnswer answer;
};

namespace {

class HttpService : public Service {
public:
    HttpService() { Subscribe(Phase::Deliver, -1); }

    void Send(const std::shared_ptr<HttpExchange>& exchange) {
        m_pending.push_back(exchange);
        m_network.Start(exchange->transfer);
    }

    // The count is taken before the loop, so a request sent during it is first looked at in the
    // next step.
    void Step(Phase) override {
        // By index: a decoder may send another request.
        for (std::size_t i = 0, count = m_pending.size(); i < count; ++i) {
            if (const auto exchange = m_pending[i].lock()) exchange->CatchUp();
        }
        std::erase_if(m_pending, [](const auto& pending) { return pending.expired() || pending.lock()->IsDone(); });
    }

    // Blocks until the network's part of each open request is over; the answers are still
    // delivered by a later `Step`. Aborted requests must be skipped: the network's thread drops a
    // cancelled download without setting `finished`, so waiting for it could last forever.
    void Settle() override {
        for (const auto& pending : m_pending) {
            const auto exchange = pending.lock();
            if (exchange && !exchange->IsDone()) exchange->transfer->finished.wait(false);
        }
    }

private:
    std::vector<std::weak_ptr<HttpExchange>> m_pending;
    NetworkThread m_network;
};

}  // namespace

void HttpExchange::CatchUp() {
    if (IsDone() || decoding) return;
    // `finished` is set after the answer is written, so once it reads true the answer is complete
    // and the main thread's to move.
    if (transfer->finished) {
        HttpAnswer outcome = std::move(transfer->answer);
        return outcome.result == HttpResult::Success && decode ? Decode(std::move(outcome)) : End(std::move(outcome));
    }

    downloadedBytes = transfer->receivedBytes;
    if (const std::uint64_t expected = transfer->expectedBytes; expected > 0) {
        // The old progress is the lower bound, so it never runs backwards: after 300 of 1000 bytes
        // it is 0.3, and a count that restarts at 100 leaves it there.
        progress = std::clamp(static_cast<float>(downloadedBytes) / expected, progress, 1.0f);
    }
}

void HttpExchange::Decode(HttpAnswer outcome) {
    decoding = true;
    struct Decoding {
        HttpAnswer outcome;
        bool decoded = false;
    };
    // Shared by the worker and the completion, and apart from the exchange, which is held weakly:
    // decoding does not keep a dropped request alive.
    const auto decoded = std::make_shared<Decoding>(std::move(outcome));
    // What it throws is logged, and counts as an answer that cannot be decoded.
    Workers::Run([decoded, decode = decode] { decoded->decoded = decode(decoded->outcome.body); },
                 {Lifetime::OfRuntime(), [decoded, exchange = weak_from_this()] {
                      const auto self = exchange.lock();
                      // Aborted meanwhile, it has ended already.
                      if (!self || self->IsDone()) return;
                      HttpAnswer& outcome = decoded->outcome;
                      if (!decoded->decoded)
                          outcome = {HttpResult::DataError, outcome.status, "The answer cannot be decoded"};
                      self->End(std::move(outcome));
                  }});
}

// Every way to be done leads through here, `Abort` included, so the outcome must not be
// `InProgress`. Progress becomes 1 after a failure too.
void HttpExchange::End(HttpAnswer outcome) {
    decoding = false;
    answer = std::move(outcome);
    downloadedBytes = answer.body.size();
    progress = 1;
}

HttpRequest::HttpRequest(std::string url, HttpOptions options) : m_exchange(std::make_shared<HttpExchange>()) {
    // The network's thread reads these plain fields without a lock, so they must not change once
    // the request is sent.
    Transfer& transfer = *m_exchange->transfer;
    transfer.url = std::move(url);
    transfer.connectSeconds = options.connectSeconds;
    transfer.stallSeconds = options.stallSeconds;
    transfer.deadlineSeconds = options.deadlineSeconds;
    transfer.maxBytes = options.maxBytes;
    transfer.saveAs = std::move(options.saveAs);
    transfer.expectedSize = options.expectedSize;
    transfer.sha256 = std::move(options.sha256);
    m_exchange->decode = std::move(options.decode);
}

float HttpOptions::DeadlineForBytes(std::uint64_t bytes) {
    constexpr float kSlowLinkBytesPerSecond = 32 << 10;  ///< a quarter of a megabit a second
    // For 10 MiB this gives 5 * 2 + 10485760 / 32768 = 330 seconds; for 0 bytes, 10.
    return kSmallFileSeconds * 2 + static_cast<float>(bytes) / kSlowLinkBytesPerSecond;
}

HttpRequest HttpRequest::Get(std::string url, HttpOptions options) {
    return HttpRequest(std::move(url), std::move(options)).Send();
}

HttpRequest& HttpRequest::Send() {
    // A request aborted before it was sent is done already and never reaches the network.
    if (!std::exchange(m_exchange->sent, true) && !IsDone()) Service::Get<HttpService>().Send(m_exchange);
    return *this;
}

void HttpRequest::Abort() {
    if (IsDone()) return;
    // The flag makes the network's thread drop the download; the exchange ends here without
    // waiting for that. A decoder still running finds it done and its result is ignored.
    m_exchange->transfer->cancelled = true;
    m_exchange->End({HttpResult::ConnectionError, 0, "Request aborted"});
}

HttpResult HttpRequest::Result() const { return m_exchange->answer.result; }
const std::string& HttpRequest::Url() const { return m_exchange->transfer->url; }
int HttpRequest::Status() const { return m_exchange->answer.status; }
const std::string& HttpRequest::Error() const { return m_exchange->answer.error; }
float HttpRequest::Progress() const { return m_exchange->progress; }
std::uint64_t HttpRequest::DownloadedBytes() const { return m_exchange->downloadedBytes; }
const std::string& HttpRequest::Body() const { return m_exchange->answer.body; }
std::string HttpRequest::TakeBody() { return std::exchange(m_exchange->answer.body, {}); }

}  // namespace Engine
