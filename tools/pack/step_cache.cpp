/*
 * Looks up a step's result in two stages, because what else a step reads is known only once it has
 * run. A hash of the source and the step's fingerprint names a `.reads` file, which lists the
 * other sources asked for. That hash together with the present contents of those sources names the
 * `.result` file, which holds the drafts. `Run` falls back to the step when either is missing or
 * does not decode, then stores both if the job had no errors.
 */
#include "pack/step_cache.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/byte_stream.h"
#include "engine/storage/sha256.h"

using namespace Engine;

namespace Pack {
namespace {

using Requests = std::set<StepJob::Request>;

/// Raise it when the files below, or the encoding of a `Value`, change.
constexpr int kFormatVersion = 1;

std::string EncodeRequests(const Requests& requests) {
    ByteWriter writer;
    writer.Count(requests.size());
    for (const auto& [folder, name] : requests) {
        writer.Bytes(folder);
        writer.Bytes(name);
    }
    return writer.Take();
}

Requests DecodeRequests(std::string_view bytes) {
    ByteReader reader(bytes);
    Requests requests;
    // Braces evaluate from left to right, so the folder is read before the name, as
    // `EncodeRequests` wrote them.
    for (size_t left = reader.Count(); left > 0; --left) requests.insert({reader.Text(), reader.Text()});
    return requests;
}

// An encoded value has no line numbers, and the checks that follow a step need them.
void WriteLines(const Value& value, ByteWriter& writer) {
    writer.Count(value.source.line);
    for (const Value& item : value.Items()) WriteLines(item, writer);
}

// Walks in the same order as `WriteLines`. No child counts are stored, so the decoded value must
// have the shape of the encoded one.
void ReadLines(Value& value, std::string_view file, ByteReader& reader) {
    value.source = {file, static_cast<int>(reader.Count())};
    for (Value& item : value.Items()) ReadLines(item, file, reader);
}

std::string EncodeDrafts(const std::vector<Draft>& drafts) {
    ByteWriter writer;
    writer.Count(drafts.size());
    for (const Draft& draft : drafts) {
        writer.Bytes(draft.kind);
        writer.Bytes(draft.part);
        writer.Bytes(draft.data.Encode());
        writer.Bytes(draft.bytes);
        WriteLines(draft.data, writer);
    }
    return writer.Take();
}

// The drafts keep a pointer to `source`, which must outlive them.
std::vector<Draft> DecodeDrafts(std::string_view bytes, const Source& source) {
    const std::string_view file = SourcePosition::Intern(source.label);
    ByteReader reader(bytes);
    std::vector<Draft> drafts;
    for (size_t left = reader.Count(); left > 0; --left) {
        drafts.push_back({.kind = reader.Text(),
                          .part = reader.Text(),
                          .data = Value::Decode(reader.Bytes()).value(),
                          .bytes = reader.Text(),
                          .source = &source});
        ReadLines(drafts.back().data, file, reader);
    }
    return drafts;
}

}  // namespace

std::filesystem::path StepCache::DefaultFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // An empty or relative XDG_CACHE_HOME is passed over: with HOME=/home/me the folder then lies
    // below /home/me/.cache, and without HOME below the system's temporary folder.
    if (cache && *cache == '/') return std::filesystem::path(cache) / "kestrova/pack";
    const char* home = std::getenv("HOME");
    return (home ? std::filesystem::path(home) / ".cache" : std::filesystem::temp_directory_path()) / "kestrova/pack";
}

std::filesystem::path StepCache::ResultFile(const std::string& jobHash, const Requests& requests, const Source& source,
                                            Compiled& compiled) const {
    std::string inputs = jobHash;
    // Names are resolved anew, so a bare name that now means another pack's file gives another
    // hash. The set is sorted, which keeps the hash the same whatever order the step read in.
    for (const auto& [folder, name] : requests) {
        const Source& other = m_tree.Resolve(folder, name, source.pack);
        inputs += other.key + Sha256(ReadFile(other.path));
        compiled.packsRead.insert(other.pack);
    }
    return m_folder / (Sha256(inputs) + ".result");
}

Compiled StepCache::Run(const RegisteredStep& step, const Source& source, Diagnostics& diagnostics) const {
    StepJob job(m_tree, source, diagnostics);
    const std::string jobHash = Sha256(fmt::format("{} {} {}{} {}", kFormatVersion, step.fingerprint, source.key,
                                                   source.path.extension().string(), job.Text()));
    const std::filesystem::path requestsFile = m_folder / (jobHash + ".reads");
    Compiled compiled;
    try {
        const Requests requests = DecodeRequests(ReadFile(requestsFile));
        // A source that is gone makes `Resolve` throw, which counts as a miss; the step then runs
        // and reports it.
        compiled.drafts = DecodeDrafts(ReadFile(ResultFile(jobHash, requests, source, compiled)), source);
        return compiled;
    } catch (const std::exception&) {
        // Not there, or unreadable: the step runs.
    }

    step.step.pack(job);
    compiled.drafts = job.TakeDrafts();
    // A hit does not run the step, so keeping this result would silence its mistakes on the next
    // run.
    if (job.HasErrors()) return compiled;
    try {
        WriteFile(ResultFile(jobHash, job.Requests(), source, compiled), EncodeDrafts(compiled.drafts));
        WriteFile(requestsFile, EncodeRequests(job.Requests()));
    } catch (const std::system_error&) {
        // A cache that cannot be written only costs time.
    }
    return compiled;
}

}  // namespace Pack
