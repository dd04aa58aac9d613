#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// The name of a shader property, looked up once. Keep one in a constant where it is used every frame.
class PropertyId {
public:
    PropertyId() : PropertyId("") {}
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *m_name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* m_name;
};

/// Named values for a shader. In data: `{_Alpha: 0.5, _Color: "#ff8800", _MainTex_ST: [2, 2, 0, 0], _MainTex: art#x}`.
class PropertyBlock {
public:
    enum class Kind : uint8_t { Float, Vector, Texture };

    struct Entry {
        PropertyId id;
        Kind kind = Kind::Float;
        Vec4 value{0};
        AssetRef<Texture> texture;
    };

    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, const Vec4& value);
    void SetColor(PropertyId id, const Color& color);
    void SetTexture(PropertyId id, AssetRef<Texture> texture);
    /// A texture's tiling and offset are the vector named like it with "_ST" appended.
    void SetTextureScale(PropertyId texture, Vec2 scale);
    void SetTextureOffset(PropertyId texture, Vec2 offset);

    /// A value that is not set reads as zero; a colour as white, and a texture's scale as one.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    AssetRef<Texture> GetTexture(PropertyId id) const;
    Vec2 GetTextureScale(PropertyId texture) const;
    Vec2 GetTextureOffset(PropertyId texture) const;

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

protected:
    std::vector<Entry> m_entries;

private:
    friend struct Codec<PropertyBlock>;

    void Set(Entry entry);
    Vec4 Tiling(PropertyId texture) const;
};

ENGINE_DECLARE_CODEC(PropertyId);
ENGINE_DECLARE_CODEC(PropertyBlock);
ENGINE_DECLARE_CODEC(std::vector<PropertyBlock::Entry>);

}  // namespace Engine
