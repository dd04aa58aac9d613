#include "engine/assets/bundle.h"

#include <algorithm>

#include "engine/assets/byte_stream.h"
#include "engine/assets/mapped_file.h"
#include "engine/storage/sha256.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature = "Kestrova bundle 1";

std::string_view KeyOf(const BundleEntry& entry) { return entry.id.key; }

AssetId ReadId(ByteReader& reader) { return {.kind = reader.Text(), .key = reader.Text()}; }

void WriteId(ByteWriter& writer, const AssetId& id) {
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

    std::vector<BundleEntry> entries;
    for (size_t left = reader.Count(); left > 0; --left) {
        BundleEntry entry{.id = ReadId(reader), .name = reader.Text()};
        for (size_t count = reader.Count(); count > 0; --count) entry.dependencies.push_back(ReadId(reader));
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
        for (const AssetId& id : entry.dependencies) WriteId(writer, id);
        writer.Bytes(entry.data);
        writer.Bytes(entry.bytes.view);
    }
    return writer.Take();
}

std::span<const BundleEntry> Bundle::WithKey(std::string_view key) const {
    return std::ranges::equal_range(m_entries, key, {}, KeyOf);
}

PackedAsset Unpack(const BundleEntry& entry) {
    std::optional<Value> data = Value::Decode(entry.data);
    if (!data) throw std::runtime_error(entry.id.key + " is damaged");
    PackedAsset packed{.key = entry.id.key, .data = std::move(*data), .bytes = entry.bytes};
    const AssetLoader* loader = FindLoader(entry.id.kind);
    if (loader && loader->prepare) packed.prepared = loader->prepare(packed);
    return packed;
}

}  // namespace Engine
