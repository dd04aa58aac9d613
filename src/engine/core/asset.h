#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// Shared data that lives while an `AssetRef` holds it.
class Asset : public Object {
public:
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// What the `AssetCache` knows it by; empty for an asset made at run time.
    const std::string& CacheKey() const { return m_cacheKey; }

    /// Runs each time the asset has been read from its content.
    virtual void AfterLoad() {}
    /// Runs each time something being read refers to the asset and finds it loaded already, as a scene opened again
    /// does: what it makes ready ahead of its use when first read, it makes ready again.
    virtual void AfterFoundLoaded() {}

private:
    friend class AssetCache;

    std::string m_name;
    std::string m_cacheKey;
};

/// An asset written as plain described fields. It is one shared, mutable instance.
class DataAsset : public Asset {};

namespace Detail {

void OnAssetUnused(Handle asset);
Handle AdoptAsset(Asset* asset, const TypeInfo& type);

}  // namespace Detail

/// A counted reference to an asset. Like `Ref`, it throws when empty and needs only a forward declaration of `T`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(Ref<T> asset) : m_ref(asset) {
        if (m_ref) ++Detail::g_slots[m_ref.GetHandle().index].uses;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    AssetRef(U* asset) : AssetRef(Ref<T>(asset)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    AssetRef(const AssetRef<U>& other) : AssetRef(Ref<T>(other.Weak())) {}
    AssetRef(const AssetRef& other) : AssetRef(other.m_ref) {}
    AssetRef(AssetRef&& other) noexcept : m_ref(std::exchange(other.m_ref, nullptr)) {}
    AssetRef& operator=(AssetRef other) noexcept {
        std::swap(m_ref, other.m_ref);
        return *this;
    }
    ~AssetRef() {
        if (m_ref && --Detail::g_slots[m_ref.GetHandle().index].uses == 0) Detail::OnAssetUnused(m_ref.GetHandle());
    }

    T* Get() const { return m_ref.Get(); }
    explicit operator bool() const { return static_cast<bool>(m_ref); }
    T* operator->() const { return &*m_ref; }
    T& operator*() const { return *m_ref; }
    Ref<T> Weak() const { return m_ref; }
    Handle GetHandle() const { return m_ref.GetHandle(); }

    /// Empty when the asset is no `U`.
    template <class U>
    AssetRef<U> As() const {
        return m_ref.template As<U>();
    }

    bool operator==(const AssetRef& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !m_ref; }

private:
    Ref<T> m_ref;
};

/// A new asset. Unless it goes into the cache, it is freed at the end of the frame in which its last user lets go.
template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    return Ref<T>(asset, Detail::AdoptAsset(asset, TypeOf<T>()));
}

/// The same for a type known only at run time; empty when that type is no asset or cannot be made.
AssetRef<Asset> MakeAsset(const TypeInfo& type);

/// Keeps loaded assets by key, used or not, until `UnloadUnused`.
class AssetCache {
public:
    static AssetRef<Asset> Find(std::string_view key);
    static void Insert(std::string key, const AssetRef<Asset>& asset);
    /// Its users keep it; the next load reads it anew.
    static void Forget(std::string_view key);

    /// Frees every asset that nothing references, and then those that only they referenced.
    static void UnloadUnused();
    /// Run after `UnloadUnused` has freed something: for memory outside the cache that can then be handed back.
    static void SetAfterFreeing(void (*handBack)());
    /// The keys of the cached assets that are alive.
    static std::vector<std::string> Keys();
    /// Every live asset, cached or not.
    static std::vector<Ref<Asset>> All();
};

}  // namespace Engine
