#include "engine/net/detail/network_thread.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/first_picture.h"
#include "engine/core/log.h"
#include "engine/net/detail/body_sink.h"
#include "engine/net/detail/web_download.h"
#include "engine/net/url.h"

namespace Engine {
namespace {

constexpr int kBusyPollMs = 50;  ///< how late a stall or a cancellation may be noticed
constexpr int kIdlePollMs = 60'000;
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr std::string_view kFilePrefix = "file://";

/// Answers as a web server would, so that a folder can stand in for one. Only a regular file is read, without
/// waiting, and in pieces, so that one that is saved is never held whole.
HttpAnswer ReadLocalFile(const Transfer& transfer) {
    constexpr std::size_t kPiece = 1 << 20;
    const std::filesystem::path path = transfer.url.substr(kFilePrefix.size());
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status{};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (descriptor >= 0) close(descriptor);
        return {HttpResult::ProtocolError, kNotFound, "Cannot read the file"};
    }
    BodySink sink(transfer);
    HttpAnswer answer{HttpResult::Success, kOk};
    if (std::uint64_t(status.st_size) > transfer.maxBytes)
        answer = {HttpResult::DataError, kOk, "The file is too large"};
    std::string piece(kPiece, '\0');
    while (answer.result == HttpResult::Success && !transfer.cancelled) {
        const ssize_t got = read(descriptor, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) answer = {HttpResult::ProtocolError, kNotFound, "Cannot read the file"};
        if (got <= 0) break;
        if (!sink.Append({piece.data(), std::size_t(got)})) answer = {HttpResult::DataError, kOk, sink.Error()};
    }
    close(descriptor);
    return sink.Finish(std::move(answer));
}

/// libcurl is told to leave signals alone, and a write to a closed connection would raise one that ends the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// Loading and starting the transfer library, and with it its encryption, take milliseconds: the thread does it, not
// the caller's frame.
NetworkThread::NetworkThread() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

NetworkThread::~NetworkThread() {
    m_thread.request_stop();
    {
        const std::scoped_lock lock(m_mutex);
        if (m_multi) Curl::Get().multi_wakeup(m_multi);
    }
    m_arrived.notify_all();
    m_thread.join();
    if (!m_multi) return;
    Curl::Get().multi_cleanup(m_multi);
    Curl::Get().global_cleanup();
}

void NetworkThread::Start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(transfer));
    if (m_multi) Curl::Get().multi_wakeup(m_multi);
    m_arrived.notify_one();
}

void NetworkThread::Run(const std::stop_token& stop) {
    BlockBrokenPipeSignal();
    // The transfer library's two dozen libraries and its encryption's start would take cores from the first frame.
    FirstPicture::Await(stop);
    if (stop.stop_requested()) return;
    CURLM* multi = nullptr;
    try {
        const Curl& curl = Curl::Get();
        curl.global_init(CURL_GLOBAL_DEFAULT);
        multi = curl.multi_init();
    } catch (const std::exception& error) {
        Log::Error("The web cannot be reached: {}", error.what());
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_multi = multi;
    }
    if (!m_multi) return AnswerWithoutTheWeb(stop);
    const Curl& curl = Curl::Get();
    while (!stop.stop_requested()) {
        StartWaiting();
        std::erase_if(m_downloads, [](const auto& download) { return download->IsCancelled(); });
        int running = 0;
        curl.multi_perform(m_multi, &running);
        FinishCompleted();
        curl.multi_poll(m_multi, nullptr, 0, m_downloads.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
    m_downloads.clear();
}

void NetworkThread::AnswerWithoutTheWeb(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartWaiting();
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, stop, [this] { return !m_waiting.empty(); });
    }
}

void NetworkThread::StartWaiting() {
    std::unique_lock lock(m_mutex);
    const auto waiting = std::exchange(m_waiting, {});
    lock.unlock();

    for (const std::shared_ptr<Transfer>& transfer : waiting) {
        if (IsWebUrl(transfer->url) && !m_multi) {
            transfer->Finish({HttpResult::ConnectionError, 0, "The transfer library is not installed"});
        } else if (IsWebUrl(transfer->url)) {
            m_downloads.push_back(std::make_unique<WebDownload>(m_multi, transfer));
        } else if (transfer->url.starts_with(kFilePrefix)) {
            transfer->Finish(ReadLocalFile(*transfer));
        } else {
            transfer->Finish({HttpResult::ConnectionError, 0, "Not a web or file address"});
        }
    }
}

void NetworkThread::FinishCompleted() {
    int left = 0;
    while (const CURLMsg* message = Curl::Get().multi_info_read(m_multi, &left)) {
        const auto done =
            std::ranges::find_if(m_downloads, [&](auto& each) { return each->Owns(message->easy_handle); });
        (*done)->Finish(message->data.result);
        m_downloads.erase(done);
    }
}

}  // namespace Engine
