/*
 * Holds the settings as one map in the memory of a service and mirrors it to a JSON file. Getters
 * read the map; setters go through Change, which also books a save some frames ahead. Step starts
 * that save on a thread once it is due and no earlier write is running, while a pause, Save and
 * the destructor save at once and wait for the end.
 */
#include "engine/storage/stored_settings.h"

#include <future>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Engine::StoredSettings {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBeforeSaving = Time::kFramesPerSecond / 2;  ///< a dragged slider is not saved at every frame

/// A runtime without a data folder keeps its settings in memory.
class Store : public Service {
public:
    Store() {
        Subscribe(Phase::Cleanup);
        if (const fs::path& folder = Runtime::Options().dataFolder; !folder.empty())
            Load(folder / "stored_settings.json");
    }
    ~Store() override { SaveNow(); }

    const Value& Values() const { return m_values; }

    Value& Change() {
        // Only the first change books the frame, so steady changes cannot put the save off for
        // ever. With a wait of 30 frames, changes at frames 100, 110 and 120 are all due at frame
        // 130.
        if (!m_saveFrame) m_saveFrame = Time::Frame() + kFramesBeforeSaving;
        return m_values;
    }

    void SaveNow() {
        StartSaving();
        if (m_writing.valid()) m_writing.get();
    }

    void Step(Phase) override {
        // Starting a save waits for the earlier write, which would hold up the frame; while one
        // runs, the booking stays and is tried again at the next step.
        const bool busy = m_writing.valid() && m_writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (m_saveFrame && Time::Frame() >= *m_saveFrame && !busy) StartSaving();
    }

    /// A paused app may be ended without notice.
    void OnPause(bool paused) override {
        if (paused) SaveNow();
    }

private:
    void Load(const fs::path& file) {
        std::error_code error;
        const std::optional<Value> values = ParseJson(ReadFile(file, kSmallFileBytes).value_or(""));
        if (values && values->IsMap()) {
            m_values = *values;
        } else if (fs::exists(file, error) && !SetAside(file)) {
            // m_file stays empty, so this run keeps its settings in memory and does not write over
            // what it could neither read nor move.
            return;
        }
        m_file = file;
    }

    /// On a thread, for the disk may take many frames; one write at a time, so that the newest is the last.
    void StartSaving() {
        if (!std::exchange(m_saveFrame, std::nullopt) || m_file.empty()) return;
        if (m_writing.valid()) m_writing.get();
        // The text is made here, on the caller's thread, so the writer works on its own copy while
        // m_values goes on changing.
        m_writing = std::async(std::launch::async, [file = m_file, text = WriteJson(m_values)] {
            try {
                WriteFileAtomically(file, text);
            } catch (const std::exception& error) {
                // Caught here, or the future's get would throw it again in the middle of a frame
                // or in the destructor.
                Log::Error("The settings were not saved: {}", error.what());
            }
        });
    }

    fs::path m_file;
    Value m_values = Value::Map();
    std::optional<int64_t> m_saveFrame;
    std::future<void> m_writing;
};

const Value& Stored(std::string_view key) { return Service::Get<Store>().Values()[key]; }

void Set(std::string_view key, Value value) {
    const Value& old = Stored(key);
    // The kind counts too: 1.0 set over the integer 1 is a change, for GetFloat does not accept an
    // integer. Setting what is already there books no save.
    if (old.GetKind() != value.GetKind() || old != value) Service::Get<Store>().Change().Set(key, std::move(value));
}

}  // namespace

bool Has(std::string_view key) { return !Stored(key).IsNull(); }

int GetInt(std::string_view key, int fallback) {
    const Value& value = Stored(key);
    return value.IsInteger() && std::in_range<int>(value.Integer()) ? static_cast<int>(value.Integer()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value& value = Stored(key);
    return value.GetKind() == Value::Kind::Number ? value.Float() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Value& value = Stored(key);
    return value.IsText() ? value.Text() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Delete(std::string_view key) {
    if (Has(key)) Service::Get<Store>().Change().Erase(key);
}

void DeleteAll() { Service::Get<Store>().Change() = Value::Map(); }

void Save() { Service::Get<Store>().SaveNow(); }

}  // namespace Engine::StoredSettings
