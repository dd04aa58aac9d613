#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/type_info.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace Engine {

/// How a field of type `T` is spelled in data. Specialise it to give a type a spelling of its own:
///
///     static std::string Name();
///     static void Read(const Value& from, T& to, ReadContext& context);
///     static Value Write(const T& from);         // optional
///     static void Copy(T& to, const T& from);    // optional; needed where T holds a `Ref`, to point it into the clone
///
/// This general form serves records: classes with a `Describe`.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "A field's type needs a Describe function or a Codec.");

    static std::string Name() { return TypeOf<T>().name; }
    static void Read(const Value& from, T& to, ReadContext& context) {
        TypeOf<T>().Read(from, &to, context);
        TypeOf<T>().Verify(from, &to, context);
    }
    static Value Write(const T& from) { return TypeOf<T>().Write(&from); }
    static void Copy(T& to, const T& from) { TypeOf<T>().Copy(&to, &from); }
};

template <class T>
Value WriteValue(const T& from) {
    if constexpr (requires { Codec<T>::Write(from); }) {
        return Codec<T>::Write(from);
    } else {
        return {};
    }
}

template <class T>
void CopyValue(T& to, const T& from) {
    if constexpr (requires { Codec<T>::Copy(to, from); }) {
        Codec<T>::Copy(to, from);
    } else {
        to = from;
    }
}

/// Declares a codec whose three functions a source file defines. For use inside `namespace Engine`.
#define ENGINE_DECLARE_CODEC(T)                                           \
    template <>                                                           \
    struct Codec<T> {                                                     \
        static std::string Name();                                        \
        static void Read(const Value& from, T& to, ReadContext& context); \
        static Value Write(const T& from);                                \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Value);
ENGINE_DECLARE_CODEC(Vec2);    // [x, y], or one number for both
ENGINE_DECLARE_CODEC(Vec3);    // [x, y, z]; [x, y] leaves z as it was; one number for all
ENGINE_DECLARE_CODEC(Vec4);    // [x, y, z, w], or one number for all
ENGINE_DECLARE_CODEC(Quat);    // degrees about z, or Euler angles
ENGINE_DECLARE_CODEC(Color);   // "#rrggbb", "#rrggbbaa", or three or four numbers in 0..1
ENGINE_DECLARE_CODEC(Rect);    // [x, y, width, height]
ENGINE_DECLARE_CODEC(Bounds);  // {center: [...], size: [...]}

namespace Detail {

std::optional<int64_t> ReadInteger(const Value& from, int64_t lowest, uint64_t highest, ReadContext& context);
std::optional<int> ReadEnumerator(const Value& from, const std::vector<Enumerator>& enumerators, ReadContext& context);
std::string ListEnumerators(const std::vector<Enumerator>& enumerators);
/// The items of a list. In our own content a lone value counts as a list of one.
std::span<const Value> ReadItems(const Value& from, ReadContext& context);
/// The first thing at `path` that `accepts` takes; reported when there is none.
/// How a path is told to lead to a `T`: by its object, or where there are no objects (`ReadContext::IsDry`), by the
/// type of what it leads to.
struct WantedReference {
    const std::type_info& type;
    bool (*accepts)(Object* object);
    const TypeInfo& (*described)();            ///< `T`'s own, which a described base chain may reach
    bool (*convertsTo)(const TypeInfo& type);  ///< `ConvertsTo<T>`
};

/// What a path leads to that is the wanted kind; in a context that makes nothing, null either way.
Object* ReadReference(const Value& path, const WantedReference& wanted, ReadContext& context);

/// Whether `dynamic_cast` would make a `T` of an object of exactly that type, which is told without an object: a
/// handler of `T*` takes the type's thrown pointer only for a public, unambiguous base. Throwing is slow, and reads
/// the unwinding tables of every function that it passes, so it serves only where the described bases do not tell.
template <class T>
bool ConvertsTo(const TypeInfo& type) {
    if (!type.throwPointer) return false;
    try {
        type.throwPointer();
    } catch (T*) {
        return true;
    } catch (...) {
    }
    return false;
}

Value WriteReference(Handle target);

}  // namespace Detail

template <std::integral T>
struct Codec<T> {
    static std::string Name() { return "integer"; }
    static void Read(const Value& from, T& to, ReadContext& context) {
        using Limits = std::numeric_limits<T>;
        if (auto number = Detail::ReadInteger(from, Limits::min(), Limits::max(), context))
            to = static_cast<T>(*number);
    }
    static Value Write(T from) { return static_cast<int64_t>(from); }
};

template <std::floating_point T>
struct Codec<T> {
    static std::string Name() { return "number"; }
    static void Read(const Value& from, T& to, ReadContext& context) {
        if (!from.IsNumber()) return context.FailExpected(from, "a number");
        to = static_cast<T>(from.Number());
    }
    static Value Write(T from) { return static_cast<double>(from); }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static std::string Name() { return Detail::ListEnumerators(EnumeratorsOf<T>()); }
    static void Read(const Value& from, T& to, ReadContext& context) {
        if (auto value = Detail::ReadEnumerator(from, EnumeratorsOf<T>(), context)) to = static_cast<T>(*value);
    }
    static Value Write(T from) { return Value::Enumerator(EnumName(from), static_cast<int64_t>(from)); }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static void Read(const Value& from, std::vector<T>& to, ReadContext& context) {
        to.clear();
        for (const Value& item : Detail::ReadItems(from, context)) {
            T read{};
            Codec<T>::Read(item, read, context);
            to.push_back(std::move(read));
        }
    }
    static Value Write(const std::vector<T>& from) {
        Value list = Value::List();
        for (const T& item : from) list.Append(WriteValue<T>(item));
        return list;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        if constexpr (requires { &Codec<T>::Copy; }) {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i]);
        } else {
            to = from;
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static std::string Name() { return std::to_string(N) + " of " + Codec<T>::Name(); }
    static void Read(const Value& from, std::array<T, N>& to, ReadContext& context) {
        if (!from.IsList() || from.Size() != N) return context.FailExpected(from, Name());
        for (size_t i = 0; i < N; ++i) Codec<T>::Read(from[i], to[i], context);
    }
    static Value Write(const std::array<T, N>& from) {
        Value list = Value::List();
        for (const T& item : from) list.Append(WriteValue(item));
        return list;
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from) {
        for (size_t i = 0; i < N; ++i) CopyValue(to[i], from[i]);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static std::string Name() { return "map of " + Codec<T>::Name(); }
    static void Read(const Value& from, Map& to, ReadContext& context) {
        if (!from.IsMap()) return context.FailExpected(from, "a map");
        to.clear();
        for (size_t i = 0; i < from.Size(); ++i) Codec<T>::Read(from[i], to[from.Keys()[i]], context);
    }
    static Value Write(const Map& from) {
        Value map = Value::Map();
        for (const auto& [key, item] : from) map.Set(key, WriteValue(item));
        return map;
    }
    static void Copy(Map& to, const Map& from) {
        to.clear();
        for (const auto& [key, item] : from) CopyValue(to[key], item);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::string Name() { return "optional " + Codec<T>::Name(); }
    static void Read(const Value& from, std::optional<T>& to, ReadContext& context) {
        if (from.IsNull()) return to.reset();
        Codec<T>::Read(from, to.emplace(), context);
    }
    static Value Write(const std::optional<T>& from) { return from ? WriteValue(*from) : Value(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        if (!from) return to.reset();
        CopyValue(to.emplace(), *from);
    }
};

/// A path in the same file: see tree_reader.h.
template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return "path to " + DataName(typeid(T)); }
    static void Read(const Value& from, Ref<T>& to, ReadContext& context) {
        static constexpr Detail::WantedReference kWanted = {
            typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }, &TypeOf<T>,
            &Detail::ConvertsTo<T>};
        to = Ref<Object>(Detail::ReadReference(from, kWanted, context)).template As<T>();
    }
    static Value Write(const Ref<T>& from) { return Detail::WriteReference(from.GetHandle()); }
    static void Copy(Ref<T>& to, const Ref<T>& from) {
        Object* twin = from ? Detail::g_slots[from.GetHandle().index].twin : nullptr;
        to = twin ? Ref<Object>(twin).template As<T>() : from;
    }
};

/// An asset's name. The asset is loaded with whatever holds the field.
template <class T>
struct Codec<AssetRef<T>> {
    static std::string Name() { return "asset " + DataName(typeid(T)); }
    static void Read(const Value& from, AssetRef<T>& to, ReadContext& context) {
        const AssetRef<Asset> asset = from.IsNull() ? nullptr : context.ResolveAsset(from, TypeOf<T>());
        to = asset.template As<T>();
        if (asset && !to) context.FailExpected(from, Name());
    }
    static Value Write(const AssetRef<T>& from) { return Detail::WriteReference(from.GetHandle()); }
};

template <class T>
inline constexpr ErasedCodec kErasedCodec = {
    &typeid(T),
    &Codec<T>::Name,
    [](const Value& from, void* to, ReadContext& context) { Codec<T>::Read(from, *static_cast<T*>(to), context); },
    [](const Value& from, ReadContext& context) {
        T scratch{};
        Codec<T>::Read(from, scratch, context);
    },
    [](const void* from) { return WriteValue(*static_cast<const T*>(from)); },
    [](void* to, const void* from) { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); },
    []([[maybe_unused]] const void* value) {
        if constexpr (requires(const T& t) { t.empty(); }) {
            return static_cast<const T*>(value)->empty();
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(*static_cast<const T*>(value));
        } else {
            return false;
        }
    },
};

}  // namespace Engine
