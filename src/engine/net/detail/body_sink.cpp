/*
 * Takes a body piece by piece, decodes it if it is compressed, and collects it in memory or in a
 * temporary file. `SetEncoding` comes before the first `Append`, which passes decoded bytes to
 * `Keep`, where they are counted against the limit and stored. The first failure stays in
 * `m_error` and makes each later `Append` fail. `Finish` comes last: it checks the whole, then
 * hands out the body or renames the file to its destination.
 */
#include "engine/net/detail/body_sink.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "engine/storage/sha256.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr int kGzipOrZlibWindow = 15 + 32;  ///< the largest window, and a header of either kind detected
constexpr std::size_t kInflateChunk = 64 << 10;
constexpr std::string_view kTooLarge = "The answer is too large";

}  // namespace

// Owns zlib's decoding state. zlib's internal state points back to the `z_stream`, so it must stay
// at one address; the sink therefore holds this by pointer.
struct BodySink::Inflater {
    Inflater() { started = inflateInit2(&stream, kGzipOrZlibWindow) == Z_OK; }
    ~Inflater() {
        if (started) inflateEnd(&stream);
    }

    z_stream stream{};
    bool started = false;
    bool ended = false;  ///< the stream's end has been reached
};

/// A new file beside the destination; removed again unless it is moved there, with the folders made for it.
struct BodySink::File {
    // The temporary file shares the destination's folder because a rename cannot cross file
    // systems.
    explicit File(const fs::path& destination)
        : destination(destination), path((destination.parent_path() / ".writing-XXXXXX").string()) {
        std::error_code error;
        // Has to run before the folders are created, while the missing ones can still be told
        // apart. For `a/b/c/file` with only `a` present, it notes `a/b/c` and then `a/b`.
        for (fs::path folder = destination.parent_path(); !folder.empty() && !fs::exists(folder, error);
             folder = folder.parent_path()) {
            madeFolders.push_back(folder);
        }
        fs::create_directories(destination.parent_path(), error);
        // Creates the file and writes its final name into `path`. Failure leaves -1, which `Keep`
        // checks.
        descriptor = mkstemp(path.data());
    }
    ~File() {
        if (descriptor >= 0) close(descriptor);
        if (moved) return;
        unlink(path.c_str());
        std::error_code notEmpty;
        // Inner folders go first, since only an empty one can be removed. One that has meanwhile
        // gained other content stays.
        for (const fs::path& folder : madeFolders) fs::remove(folder, notEmpty);
    }

    bool Write(std::string_view bytes) {
        // Hashed before the loop, which consumes `bytes`.
        hasher.Add(bytes);
        while (!bytes.empty()) {
            // A write may take only part: if 60 of 100 bytes go out, the next round offers the
            // other 40. An interruption by a signal is simply tried again.
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool MoveIntoPlace() {
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // incomplete contents.
        if (fdatasync(descriptor) != 0) return false;
        std::error_code error;
        fs::rename(path, destination, error);
        // Tells the destructor to leave the file and its folders alone.
        moved = !error;
        return moved;
    }

    fs::path destination;
    std::string path;
    std::vector<fs::path> madeFolders;  ///< the deepest first
    int descriptor = -1;
    bool moved = false;
    Sha256Hasher hasher;
};

// Only a reference is kept, so `transfer` must outlive the sink.
BodySink::BodySink(const Transfer& transfer) : m_transfer(transfer) {
    if (!transfer.saveAs.empty()) m_file = std::make_unique<File>(transfer.saveAs);
}

// Defined here, where `Inflater` and `File` are complete types, as deleting them through
// `unique_ptr` requires.
BodySink::~BodySink() = default;

bool BodySink::SetEncoding(std::string_view encoding) {
    if (encoding.empty() || encoding == "identity") return true;
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater = std::make_unique<Inflater>();
        return m_inflater->started || Fail("The answer cannot be decoded");
    }
    // The server chooses this text, so its length in the message is limited.
    return Fail(fmt::format("Unrequested content encoding '{}'", encoding.substr(0, 32)));
}

bool BodySink::Append(std::string_view bytes) {
    if (!m_error.empty()) return false;
    if (!m_inflater) return Keep(bytes);

    z_stream& stream = m_inflater->stream;
    // The end came in an earlier call; only an empty piece may still follow.
    if (m_inflater->ended) return bytes.empty() || Fail("The answer goes on after its compressed end");
    // The cast is for zlib's interface, which only reads its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, kInflateChunk> out;
    // Until the input is used up and zlib holds back no output: a full buffer may leave some inside it.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = out.size();
        const int status = inflate(&stream, Z_NO_FLUSH);
        // `Z_BUF_ERROR` only says that no progress was possible, as when the last round filled the
        // buffer exactly and nothing was left over.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return Fail("The answer cannot be decoded");
        // Checking each chunk stops a small input that inflates enormously soon after it crosses
        // the limit, not once it is fully decoded.
        if (!Keep({out.data(), out.size() - stream.avail_out})) return false;
        if (status == Z_STREAM_END) m_inflater->ended = true;
        if (status != Z_OK) break;
    } while (stream.avail_in > 0 || stream.avail_out == 0);
    return stream.avail_in == 0 || Fail("The answer goes on after its compressed end");
}

bool BodySink::Keep(std::string_view bytes) {
    // `m_size` counts decoded bytes, and a body of exactly `maxBytes` still passes.
    if (m_size + bytes.size() > m_transfer.maxBytes) return Fail(std::string(kTooLarge));
    m_size += bytes.size();
    if (!m_file) {
        m_body.append(bytes);
        return true;
    }
    return (m_file->descriptor >= 0 && m_file->Write(bytes)) || Fail("The answer cannot be stored");
}

bool BodySink::Fail(std::string error) {
    // Later errors are mostly consequences, so the first is kept. The constant false lets callers
    // write `return Fail(...)`.
    if (m_error.empty()) m_error = std::move(error);
    return false;
}

HttpAnswer BodySink::Finish(HttpAnswer answer) {
    HttpAnswer outcome = Complete(std::move(answer));
    // Before the main thread hears of it: what was not kept is gone by then.
    if (outcome.result != HttpResult::Success) m_file.reset();
    return outcome;
}

HttpAnswer BodySink::Complete(HttpAnswer answer) {
    // This body is handed over as far as it was kept, without the checks below.
    if (answer.result == HttpResult::ProtocolError && !m_file) answer.body = std::move(m_body);
    if (answer.result != HttpResult::Success) return answer;
    const auto refuse = [&](std::string error) {
        return HttpAnswer{HttpResult::DataError, answer.status, std::move(error)};
    };
    // Comes first, because a body that failed midway would also look cut short or of the wrong
    // size.
    if (!m_error.empty()) return refuse(m_error);
    if (m_inflater && !m_inflater->ended) return refuse("The compressed answer was cut short");
    if (m_file) {
        // Compared after decoding, as is the hash, so both must describe the uncompressed file.
        if (m_transfer.expectedSize && m_size != *m_transfer.expectedSize) return refuse("The file has the wrong size");
        if (!m_transfer.sha256.empty() && m_file->hasher.Finish() != m_transfer.sha256) {
            return refuse("The file is not the one asked for");
        }
        // Moved only after every check, so whatever was at the destination stays untouched until
        // the new file has passed. With an empty body, this is also where a file that could not be
        // created shows up.
        if (!m_file->MoveIntoPlace()) return refuse("The file cannot be stored");
        return answer;
    }
    answer.body = std::move(m_body);
    return answer;
}

}  // namespace Engine
