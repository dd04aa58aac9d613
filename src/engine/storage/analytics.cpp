/*
 * Writes usage events as JSON lines to a log of limited size. `Send` builds the line, turns away a
 * nameless or oversized event, and passes the rest to `Append`, which moves a full log aside
 * before `AppendLine` writes. With no data folder set, a valid event is dropped and still reported
 * as `Ok`.
 */
#include "engine/storage/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/device/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Engine::Analytics {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = 512 << 10;  ///< bytes
constexpr std::size_t kLargestEvent = 16 << 10;

std::string LineOf(std::string_view eventName, const Parameters& parameters) {
    Value values = Value::Map();
    for (const auto& [key, parameter] : parameters) {
        values.Set(key, std::visit([](const auto& each) { return WriteValue(each); }, parameter));
    }

    const DateTime now = Clock::Now();
    Value event;
    // Fixed widths, month 3 as 03, make the times sort as text; no time zone is written.
    event.Set("time", fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.date.year, now.date.month, now.date.day,
                                  now.hour, now.minute, now.second));
    event.Set("event", eventName);
    event.Set("parameters", std::move(values));
    return WriteJson(event) + '\n';
}

/// In one write, and taken back when it does not fit, so that a full disk or a kill leaves only whole lines.
/// A pipe or a folder in the log's place is set aside, and a new log begun.
bool AppendLine(const fs::path& file, std::string_view line) {
    if (IsInTheWay(file) && !SetAside(file)) return false;
    // `O_NONBLOCK` keeps the open from hanging on a pipe that nobody reads, and `O_APPEND` puts
    // the write at the end of the file.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (descriptor < 0) return false;
    struct stat before{};
    const bool measured = fstat(descriptor, &before) == 0;
    // Asks about what was really opened, which may differ from what the path showed a moment ago.
    // The size is also what a failed write is cut back to.
    if (!measured || !S_ISREG(before.st_mode)) {
        close(descriptor);
        return false;
    }
    // A short write counts as a failure, just like an error.
    const bool whole = write(descriptor, line.data(), line.size()) == std::ssize(line);
    if (!whole && measured) {
        [[maybe_unused]] const int ignored = ftruncate(descriptor, before.st_size);  // the line is lost either way
    }
    close(descriptor);
    return whole;
}

bool Append(const fs::path& folder, const std::string& line) {
    const fs::path file = folder / "analytics.jsonl";
    std::error_code error;
    fs::create_directories(folder, error);
    // A missing log sets `error` and skips the move. With 524000 bytes in the log, a line of 300
    // would pass the limit of 524288, so the log is renamed first and the line starts a new one.
    if (const auto size = fs::file_size(file, error); !error && size + line.size() > kLargestFile) {
        fs::rename(file, folder / "analytics.old.jsonl", error);
        if (error) return false;
    }
    return AppendLine(file, line);
}

}  // namespace

SendResult Send(std::string_view eventName, const Parameters& parameters) {
    const std::string line = LineOf(eventName, parameters);
    // The limit of 16384 bytes covers the whole line, with its time, its JSON marks and the line
    // break.
    if (eventName.empty() || line.size() > kLargestEvent) return SendResult::InvalidData;
    const fs::path& folder = Runtime::Options().dataFolder;
    return folder.empty() || Append(folder, line) ? SendResult::Ok : SendResult::WriteFailed;
}

std::string_view NameOf(SendResult result) {
    // In step with the order of `SendResult`, whose values index it; a new result needs its name
    // in the same place.
    constexpr std::string_view kNames[] = {"Ok", "InvalidData", "WriteFailed"};
    return kNames[static_cast<int>(result)];
}

}  // namespace Engine::Analytics
