#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/detail/curl_library.h"
#include "engine/net/detail/transfer.h"

namespace Engine {

class WebDownload;

/// Runs all transfers side by side on one thread of its own, so that a stalled server holds up no worker.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();

    void Start(std::shared_ptr<Transfer> transfer);

private:
    void Run(const std::stop_token& stop);
    /// Without the transfer library, files are still read, and every web address fails at once.
    void AnswerWithoutTheWeb(const std::stop_token& stop);
    void StartWaiting();
    void FinishCompleted();

    std::mutex m_mutex;
    std::condition_variable_any m_arrived;             ///< for a thread without the transfer library
    CURLM* m_multi = nullptr;                          ///< made by the thread; guarded by m_mutex until then
    std::vector<std::shared_ptr<Transfer>> m_waiting;  ///< guarded by m_mutex
    std::vector<std::unique_ptr<WebDownload>> m_downloads;
    std::jthread m_thread;  ///< last, so that it starts once the rest is made
};

}  // namespace Engine
