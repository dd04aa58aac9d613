#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/detail/transfer.h"

namespace Engine {

/// Where a transfer's body goes as it arrives: into memory, or, for a transfer that saves, into a new file beside its
/// destination while its SHA-256 is computed, so that a large body is never held whole. A body that the server sent
/// compressed is inflated here rather than by libcurl, which takes a stream cut short for a whole one: it counts only
/// if it decodes to its end. On the network thread.
class BodySink {
public:
    explicit BodySink(const Transfer& transfer);
    BodySink(const BodySink&) = delete;
    BodySink& operator=(const BodySink&) = delete;
    /// Removes a file that was not moved into place.
    ~BodySink();

    /// Before the first byte: the content encoding that the server names. False for one that was not asked for.
    bool SetEncoding(std::string_view encoding);
    /// False when the body would be larger than allowed, does not decode or cannot be written; `Error` says which.
    bool Append(std::string_view bytes);
    /// The bytes kept so far, after decoding.
    std::uint64_t Size() const { return m_size; }
    const std::string& Error() const { return m_error; }

    /// Completes a good answer: the body must have decoded to its end, and a saved file must have the size and
    /// SHA-256 asked for. It is then moved into place. Anything else becomes a `DataError`.
    HttpAnswer Finish(HttpAnswer answer);

private:
    struct Inflater;
    struct File;

    HttpAnswer Complete(HttpAnswer answer);
    bool Keep(std::string_view bytes);
    bool Fail(std::string error);

    const Transfer& m_transfer;
    std::unique_ptr<Inflater> m_inflater;
    std::unique_ptr<File> m_file;
    std::string m_body;
    std::uint64_t m_size = 0;
    std::string m_error;
};

}  // namespace Engine
