#include "engine/net/detail/network_thread.h"

#include <signal.h>

#include <algorithm>

#include "engine/net/detail/web_download.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

constexpr int kBusyPollMs = 50;  ///< how late a stall or a cancellation may be noticed
constexpr int kIdlePollMs = 60'000;
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr std::string_view kFilePrefix = "file://";

/// Answers as a web server would, so that a folder can stand in for one.
HttpAnswer ReadLocalFile(const Transfer& transfer) {
    const std::filesystem::path path = transfer.url.substr(kFilePrefix.size());
    std::error_code error;
    if (std::filesystem::file_size(path, error) > transfer.maxBytes && !error) {
        return {HttpResult::DataError, kOk, "The file is too large"};
    }
    if (auto bytes = ReadFile(path)) return {HttpResult::Success, kOk, {}, std::move(*bytes)};
    return {HttpResult::ProtocolError, kNotFound, "Cannot read the file"};
}

/// libcurl is told to leave signals alone, and a write to a closed connection would raise one that ends the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

NetworkThread::NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

NetworkThread::~NetworkThread() {
    m_thread.request_stop();
    curl_multi_wakeup(m_multi);
    m_thread.join();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void NetworkThread::Start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(transfer));
    curl_multi_wakeup(m_multi);
}

void NetworkThread::Run(const std::stop_token& stop) {
    BlockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        StartWaiting();
        std::erase_if(m_downloads, [](const auto& download) { return download->IsCancelled(); });
        int running = 0;
        curl_multi_perform(m_multi, &running);
        FinishCompleted();
        curl_multi_poll(m_multi, nullptr, 0, m_downloads.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
    m_downloads.clear();
}

void NetworkThread::StartWaiting() {
    std::unique_lock lock(m_mutex);
    const auto waiting = std::exchange(m_waiting, {});
    lock.unlock();

    for (const std::shared_ptr<Transfer>& transfer : waiting) {
        if (IsWebUrl(transfer->url)) {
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
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        const auto done =
            std::ranges::find_if(m_downloads, [&](auto& each) { return each->Owns(message->easy_handle); });
        (*done)->Finish(message->data.result);
        m_downloads.erase(done);
    }
}

}  // namespace Engine
