/*
 * Turns failed lookups and mistakes in data into messages, and lets each context decide what
 * becomes of them. The helpers word the message and pass it to the virtual `Fail`, which logs it,
 * throws it or stores it. The base resolves no assets or paths: it reports the attempt and returns
 * nothing, so contexts that can resolve them override those methods.
 */
#include "engine/core/read_context.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/type_info.h"

namespace Engine {
namespace {

// Counts the single-letter insertions, removals and replacements between two strings, keeping one
// row of the table. For "cat" and "cart" the row starts as 0 1 2 3 4 and ends as 3 2 1 1 1, so the
// answer is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t replaced = diagonal + (letter != b[j - 1]);
            // The old `row[j]` is the next column's diagonal, so it is saved as it is overwritten.
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

}  // namespace

void ReadContext::Fail(const Value& where, std::string message) {
    if (where.source.file.empty()) return Log::Error("{}", message);
    Log::Error("{}:{}: {}", where.source.file, where.source.line, message);
}

void StrictReadContext::Fail(const Value& where, std::string message) {
    if (where.source.file.empty()) throw std::runtime_error(message);
    throw std::runtime_error(fmt::format("{}:{}: {}", where.source.file, where.source.line, message));
}

AssetRef<Asset> ReadContext::ResolveAsset(const Value& name, const TypeInfo&) {
    Fail(name, fmt::format("no asset can be named here: '{}'", name.ToString()));
    return nullptr;
}

std::vector<Object*> ReadContext::ResolvePath(const Value& path) {
    Fail(path, fmt::format("only a scene or template can refer to an object: '{}'", path.ToString()));
    return {};
}

std::vector<const TypeInfo*> ReadContext::ResolvePathTypes(const Value& path) {
    std::vector<const TypeInfo*> types;
    for (const Object* object : ResolvePath(path)) types.push_back(&object->GetType());
    return types;
}

// A null asset gives a null type; `ResolveAsset` has then done the reporting.
const TypeInfo* ReadContext::ResolveAssetType(const Value& name, const TypeInfo& type) {
    const AssetRef<Asset> asset = ResolveAsset(name, type);
    return asset ? &asset->GetType() : nullptr;
}

void ReadContext::FailExpected(const Value& found, std::string_view expected) {
    constexpr size_t kLongestQuote = 80;
    Fail(found, fmt::format("expected {}, found '{}'", expected, found.ToString().substr(0, kLongestQuote)));
}

void ReadContext::FailNoAsset(const Value& name, const TypeInfo& type) {
    Fail(name, fmt::format("there is no {} '{}'", type.name, name.Text()));
}

void ReadContext::FailUnknown(const Value& where, std::string_view what, std::string_view name,
                              std::span<const std::string> valid) {
    std::string message = fmt::format("unknown {} '{}'", what, name);
    if (!valid.empty()) message += fmt::format("; did you mean '{}'?", NearestName(name, valid));
    Fail(where, std::move(message));
}

// On a tie the earliest candidate wins, as `min_element` returns the first smallest.
std::string NearestName(std::string_view name, std::span<const std::string> candidates) {
    const auto distance = [name](std::string_view candidate) -> size_t {
        // A name written without its prefix counts as no edits: "Button" fits "ui/Button", where
        // the character before the match is '/', though plain distance would be 3.
        const bool lacksOnlyItsPrefix =
            candidate.size() > name.size() && candidate.ends_with(name) &&
            std::ispunct(static_cast<uint8_t>(candidate[candidate.size() - name.size() - 1]));
        return lacksOnlyItsPrefix ? 0 : EditDistance(name, candidate);
    };
    const auto nearest = std::ranges::min_element(candidates, {}, distance);
    return nearest == candidates.end() ? "" : *nearest;
}

void Checker::ExpectName(std::string_view what, std::string_view name, std::span<const std::string> valid) {
    if (!name.empty() && std::ranges::find(valid, name) == valid.end())
        m_context.FailUnknown(m_where, what, name, valid);
}

void RecordContext::Fail(const Value&, std::string message) {
    // Later mistakes are dropped. An empty string means success to `ReadRecord`, so a message must
    // not be empty.
    if (m_problem.empty()) m_problem = std::move(message);
}

}  // namespace Engine
