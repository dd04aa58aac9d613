#include "engine/assets/bundle.h"

#include <algorithm>

#include "engine/assets/byte_stream.h"
#include "engine/assets/mapped_file.h"
#include "engine/storage/sha256.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature = "Kestrova bundle 1";
/// The counts in front of an id's kind and key, and those of an entry's id, name, dependencies and two runs of bytes.
constexpr size_t kLeastIdBytes = 8;
constexpr size_t kLeastEntryBytes = kLeastIdBytes + 16;

std::string_view KeyOf(const BundleEntry& entry) { return entry.id.key; }

AssetId ReadId(ByteReader& reader) { return {.kind = reader.Text(), .key = reader.Text()}; }

PackedId ReadPackedId(ByteReader& reader) { return {.kind = reader.Bytes(), .key = reader.Bytes()}; }

void WriteId(ByteWriter& writer, const auto& id) {
    writer.Bytes(id.kind);
    writer.Bytes(id.key);
}

}  // namespace

Bundle::Bundle(std::vector<BundleEntry> entries) : m_entries(std::move(entries)) {
    std::ranges::stable_sort(m_entries, {}, KeyOf);
}

std::shared_ptr<const Bundle> Bundle::Open(const std::filesystem::path& file, std::string_view sha256) {
    const auto mapped = std::make_shared<MappedFile>(file);
    if (!sha256.empty() && Sha256(mapped->Bytes()) != sha256) throw std::runtime_error("the bundle is damaged");
    ByteReader reader(mapped->Bytes());
    if (reader.Bytes() != kSignature) throw std::runtime_error("the file is no bundle");

    // A mounted bundle's entries stay for the rest of the run, so they take no more room than they need: grown by
    // doubling, a table holds up to twice its size. A count that the file is too short for is not believed.
    const auto reserve = [left = mapped->Bytes().size()](auto& items, size_t count, size_t leastBytes) {
        items.reserve(std::min(count, left / leastBytes));
    };
    std::vector<BundleEntry> entries;
    const size_t entryCount = reader.Count();
    reserve(entries, entryCount, kLeastEntryBytes);
    for (size_t left = entryCount; left > 0; --left) {
        BundleEntry entry{.id = ReadId(reader), .name = reader.Text()};
        const size_t dependencyCount = reader.Count();
        reserve(entry.dependencies, dependencyCount, kLeastIdBytes);
        for (size_t count = dependencyCount; count > 0; --count) entry.dependencies.push_back(ReadPackedId(reader));
        entry.data = reader.Bytes();
        entry.bytes = {reader.Bytes(), mapped};
        entries.push_back(std::move(entry));
    }
    // Hashing, or reading the entries' headers, brought much of the file into memory; what loads read comes back.
    mapped->HandBackPages();
    const auto bundle = std::make_shared<Bundle>(std::move(entries));
    bundle->m_file = mapped;
    return bundle;
}

void Bundle::HandBackPages() const {
    if (m_file) m_file->HandBackPages();
}

std::string Bundle::Encode(std::span<const BundleEntry> entries) {
    ByteWriter writer;
    writer.Bytes(kSignature);
    writer.Count(entries.size());
    for (const BundleEntry& entry : entries) {
        WriteId(writer, entry.id);
        writer.Bytes(entry.name);
        writer.Count(entry.dependencies.size());
        for (const PackedId& id : entry.dependencies) WriteId(writer, id);
        writer.Bytes(entry.data);
        writer.Bytes(entry.bytes.view);
    }
    return writer.Take();
}

std::span<const BundleEntry> Bundle::WithKey(std::string_view key) const {
    return std::ranges::equal_range(m_entries, key, {}, KeyOf);
}

BundleEntries::BundleEntries(std::shared_ptr<const Bundle> bundle, std::string_view key)
    : m_bundle(std::move(bundle)), m_entries(m_bundle ? m_bundle->WithKey(key) : std::span<const BundleEntry>()) {}

PackedAsset Unpack(const BundleEntry& entry) {
    std::optional<Value> data = Value::Decode(entry.data);
    if (!data) throw std::runtime_error(entry.id.key + " is damaged");
    PackedAsset packed{.key = entry.id.key, .data = std::move(*data), .bytes = entry.bytes};
    const AssetLoader* loader = FindLoader(entry.id.kind);
    if (loader && loader->prepare) packed.prepared = loader->prepare(packed);
    return packed;
}

}  // namespace Engine
