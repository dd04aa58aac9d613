/*
 * Answers each question from the LoadOperation that copies of a handle share, or with a fixed
 * default when there is none. A callback given in flight waits in the operation's list until the
 * operation ends; one given later gets a task of its own.
 */
#include "engine/assets/load_handle.h"

#include "engine/assets/load_operation.h"

namespace Engine {
namespace {

// Both are taken by value: the coroutine outlives the call that starts it and needs them after the
// wait.
Task<> CallOnNextFrame(Callback<const LoadHandle&> callback, LoadHandle handle) {
    co_await NextFrame{};
    callback(handle);
}

}  // namespace

const char* StatusName(LoadStatus status) {
    if (status == LoadStatus::None) return "None";
    return status == LoadStatus::Succeeded ? "Succeeded" : "Failed";
}

bool LoadHandle::IsValid() const { return m_operation && !m_operation->released; }

// A default handle is thus done while its status stays None, so being done does not imply an
// outcome.
bool LoadHandle::IsDone() const { return !m_operation || m_operation->status != LoadStatus::None; }

LoadStatus LoadHandle::Status() const { return m_operation ? m_operation->status : LoadStatus::None; }

float LoadHandle::Fraction() const { return m_operation ? m_operation->fraction : 0; }

const std::string& LoadHandle::Error() const {
    static const std::string kNone;
    return m_operation ? m_operation->error : kNone;
}

std::uint64_t LoadHandle::DownloadSize() const { return m_operation ? m_operation->downloadSize : 0; }

std::uint64_t LoadHandle::DownloadedBytes() const { return m_operation ? m_operation->downloadedBytes : 0; }

AssetRef<Asset> LoadHandle::LoadedAsset() const { return m_operation ? m_operation->asset : nullptr; }

void LoadHandle::OnCompleted(Callback<const LoadHandle&> callback) const {
    if (!callback) return;
    if (IsDone()) {
        StartTask(callback.Owner(), CallOnNextFrame(callback, *this));
    } else {
        // Reached only with an operation, since IsDone() is true without one.
        m_operation->callbacks.push_back(std::move(callback));
    }
}

void LoadHandle::Release() const {
    if (!m_operation) return;
    // In flight only this wish is noted; Run calls Release again after the callbacks.
    m_operation->releaseWanted = true;
    if (!IsDone()) return;
    m_operation->released = true;
    m_operation->asset = nullptr;
}

}  // namespace Engine
