/*
 * Keeps named shader values in a list and translates them to and from data. A PropertyId points
 * into one shared set of names, so equal names have equal pointers and comparing ids compares no
 * text. Find and Set scan the list for an id, and Set replaces the entry it finds instead of
 * adding a second. A texture's tiling is an ordinary vector entry under a derived name and goes
 * the same way.
 */
#include "engine/render/property_block.h"

#include <mutex>
#include <set>

namespace Engine {
namespace {

using Entry = PropertyBlock::Entry;
using Kind = PropertyBlock::Kind;

PropertyId TilingOf(PropertyId texture) { return texture.Name() + "_ST"; }

Entry ReadEntry(PropertyId id, const Value& from, ReadContext& context) {
    // The form of the value decides the kind: a number is a float, a list a vector, text with a
    // leading '#' a colour, and the rest a texture reference. A colour is kept as a vector, so it
    // is also written back as one.
    if (from.IsNumber()) return {id, Kind::Float, {from.Float(), 0, 0, 0}};
    Entry entry{id, Kind::Vector};
    if (from.IsList()) {
        Codec<Vec4>::Read(from, entry.value, context);
    } else if (from.Text().starts_with('#')) {
        Color color;
        Codec<Color>::Read(from, color, context);
        entry.value = ToVec4(color);
    } else {
        entry.kind = Kind::Texture;
        Codec<AssetRef<Texture>>::Read(from, entry.texture, context);
    }
    return entry;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    // Data read on a worker names properties too.
    static std::mutex mutex;
    // The transparent comparison lets `find` take a string_view without building a string.
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    // Elements of a set do not move when it grows, and none is erased here, so the pointer stays
    // good.
    m_name = &*found;
}

void PropertyBlock::SetFloat(PropertyId id, float value) { Set({id, Kind::Float, {value, 0, 0, 0}}); }

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) { Set({id, Kind::Vector, value}); }

void PropertyBlock::SetColor(PropertyId id, const Color& color) { SetVector(id, ToVec4(color)); }

void PropertyBlock::SetTexture(PropertyId id, AssetRef<Texture> texture) {
    Set({id, Kind::Texture, {}, std::move(texture)});
}

void PropertyBlock::SetTextureScale(PropertyId texture, Vec2 scale) {
    // Scale and offset share one vector, so the offset is read back to keep it. Scale (2, 2) on a
    // texture without tiling stores (2, 2, 0, 0).
    SetVector(TilingOf(texture), {scale, GetTextureOffset(texture)});
}

void PropertyBlock::SetTextureOffset(PropertyId texture, Vec2 offset) {
    SetVector(TilingOf(texture), {GetTextureScale(texture), offset});
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    // The kind is not looked at: a float of 0.5 reads as (0.5, 0, 0, 0), which GetFloat relies on.
    return entry ? entry->value : Vec4(0);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? ToColor(entry->value) : Colors::kWhite;
}

AssetRef<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

Vec2 PropertyBlock::GetTextureScale(PropertyId texture) const { return Vec2(Tiling(texture)); }

Vec2 PropertyBlock::GetTextureOffset(PropertyId texture) const {
    const Vec4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

const Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    // Points into the list, so it holds only until an entry is added or the list is cleared.
    return found == m_entries.end() ? nullptr : &*found;
}

void PropertyBlock::Set(Entry entry) {
    // For a new id a copy is appended first and then overwritten by the move, so both cases end in
    // the same assignment.
    const auto found = std::ranges::find(m_entries, entry.id, &Entry::id);
    (found == m_entries.end() ? m_entries.emplace_back(entry) : *found) = std::move(entry);
}

Vec4 PropertyBlock::Tiling(PropertyId texture) const {
    const Entry* entry = Find(TilingOf(texture));
    return entry ? entry->value : Vec4(1, 1, 0, 0);
}

std::string Codec<PropertyId>::Name() { return "property name"; }

void Codec<PropertyId>::Read(const Value& from, PropertyId& to, ReadContext& context) {
    if (!from.IsText()) return context.FailExpected(from, "a property's name");
    to = from.Text();
}

Value Codec<PropertyId>::Write(const PropertyId& from) { return from.Name(); }

std::string Codec<std::vector<Entry>>::Name() { return "map of shader properties"; }

void Codec<std::vector<Entry>>::Read(const Value& from, std::vector<Entry>& to, ReadContext& context) {
    if (!from.IsMap()) return context.FailExpected(from, "a map");
    // Cleared only once the value is known to be a map, so one of the wrong type leaves `to` as it
    // was.
    to.clear();
    for (size_t i = 0; i < from.Size(); ++i) to.push_back(ReadEntry(from.Keys()[i], from[i], context));
}

Value Codec<std::vector<Entry>>::Write(const std::vector<Entry>& from) {
    Value map = Value::Map();
    for (const Entry& entry : from) {
        // A float is written as a lone number, so that reading it again gives the same kind.
        map.Set(entry.id.Name(), entry.kind == Kind::Float    ? WriteValue(entry.value.x)
                                 : entry.kind == Kind::Vector ? WriteValue(entry.value)
                                                              : WriteValue(entry.texture));
    }
    return map;
}

std::string Codec<PropertyBlock>::Name() { return Codec<std::vector<Entry>>::Name(); }

void Codec<PropertyBlock>::Read(const Value& from, PropertyBlock& to, ReadContext& context) {
    // Material's "properties" field is a list of the same type, so both share one format in data.
    Codec<std::vector<Entry>>::Read(from, to.m_entries, context);
}

Value Codec<PropertyBlock>::Write(const PropertyBlock& from) { return WriteValue(from.m_entries); }

}  // namespace Engine
