#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/read_context.h"

namespace Engine {

/// A `Codec<T>` with its type erased.
struct ErasedCodec {
    const std::type_info* type;
    std::string (*name)();
    void (*read)(const Value& from, void* to, ReadContext& context);
    /// Reads `from` into a scratch value of the type and drops it: it reports what reading would, and keeps nothing.
    void (*check)(const Value& from, ReadContext& context);
    Value (*write)(const void* from);
    void (*copy)(void* to, const void* from);
    bool (*isEmpty)(const void* value);
};

namespace Detail {

/// Holds a member pointer or a lambda without captures, whatever its type.
class Bits {
public:
    Bits() = default;
    template <class T>
    explicit Bits(const T& value) {
        static_assert(sizeof(T) <= sizeof(m_bytes) && std::is_trivially_copyable_v<T>);
        if constexpr (!std::is_empty_v<T>) std::memcpy(m_bytes.data(), &value, sizeof(T));
    }
    template <class T>
    T As() const {
        T value{};
        if constexpr (!std::is_empty_v<T>) std::memcpy(&value, m_bytes.data(), sizeof(T));
        return value;
    }
    bool operator==(const Bits&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> m_bytes{};
};

}  // namespace Detail

struct FieldInfo {
    std::string name;
    const ErasedCodec* codec = nullptr;
    void* (*address)(void* self, const Detail::Bits& member) = nullptr;
    Detail::Bits member;
    bool required = false;

    /// Makes it a mistake in content to leave this reference, text or list empty.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
};

struct ParameterInfo {
    const ErasedCodec* codec;
    void* (*make)();
    void (*destroy)(void* value);
};

struct OperationInfo {
    std::string name;
    std::vector<ParameterInfo> parameters;
    void (*invoke)(const Detail::Bits& callable, Object& target, void* const* arguments) = nullptr;
    Detail::Bits callable;
};

/// What a class said of itself in its `Describe`. It serves loading, cloning, bindings and the packer's checks.
/// A `void* self` is a pointer to exactly that class: `dynamic_cast<void*>` gives it for an object.
class TypeInfo {
public:
    enum class Kind { Record, Component, Asset, DataAsset, OtherObject };

    /// As data spells it: "DM.Beacon". The engine's own types have no prefix.
    std::string name;
    Kind kind = Kind::Record;
    int order = 0;
    unsigned frameHooks = 0;       ///< of a component: one bit for each `FrameHook` that it overrides
    bool hearsVisibility = false;  ///< of a component that overrides `OnBecameVisible` or `OnBecameInvisible`
    const TypeInfo* transformType = nullptr;  ///< of a component that needs a special kind of transform
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    std::vector<FieldInfo> fields;  ///< its own, not its bases'
    std::vector<OperationInfo> operations;
    std::string shorthand;
    void (*check)(const Detail::Bits& callable, void* self, Checker& checker) = nullptr;
    Detail::Bits checkCallable;
    Object* (*construct)() = nullptr;
    /// Of an object's class: throws a null pointer to it. A handler of a pointer type takes it where `dynamic_cast`
    /// would turn an object of exactly this type into that pointer, which tells it without an object
    /// (`Detail::ConvertsTo`).
    void (*throwPointer)() = nullptr;

    /// Null for a record, and for a class that is abstract or needs arguments.
    std::unique_ptr<Object> Create() const;
    /// Marks an object that was made some other way as being of this type.
    void Stamp(Object& object) const { object.m_type = this; }
    /// Follows the described bases only.
    bool IsA(const TypeInfo& other) const;

    /// Reads a map into the fields, the inherited ones too. Fields that it does not name keep their values.
    void Read(const Value& from, void* self, ReadContext& context) const;
    /// Reports what `Read` would, each field's value read into a scratch of its type: it needs no object, and serves
    /// on any thread with a context that makes nothing (`ReadContext::IsDry`).
    void Check(const Value& from, ReadContext& context) const;
    /// Reports empty required fields and runs the `Check` functions. Does nothing unless the context is checking.
    void Verify(const Value& where, void* self, ReadContext& context) const;
    Value Write(const void* self) const;
    void Copy(void* to, const void* from) const;

    /// A field and where it lies in `self`; both null when there is none of that name.
    std::pair<const FieldInfo*, void*> FindField(std::string_view fieldName, void* self) const;
    /// With the inherited ones, bases first.
    std::vector<const FieldInfo*> AllFields() const;
    /// With the inherited ones, its own first.
    std::vector<const OperationInfo*> AllOperations() const;
};

// Out of line, so that a `Describe` compiles to little more than calls.
FieldInfo& AddField(TypeInfo& type, const char* name, const ErasedCodec& codec, decltype(FieldInfo::address) address,
                    Detail::Bits member);
void AddOperation(TypeInfo& type, const char* name, std::initializer_list<ParameterInfo> parameters,
                  decltype(OperationInfo::invoke) invoke, Detail::Bits callable);

/// "Engine::Camera" gives "Camera", "DM::Beacon" gives "DM.Beacon".
std::string DataName(const std::type_info& type);

/// Among the types given to `ENGINE_REGISTER`; null when there is none.
const TypeInfo* FindType(std::string_view name);
/// Sorted by name.
const std::vector<const TypeInfo*>& RegisteredTypes();
std::vector<std::string> RegisteredTypeNames(TypeInfo::Kind kind);

namespace Detail {

/// An empty, named description that lasts as long as the process.
TypeInfo& NewTypeInfo(const std::type_info& type);

struct Registration {
    explicit Registration(const TypeInfo& (*describe)());

    const TypeInfo& (*describe)();
    const Registration* next;
};

}  // namespace Detail

}  // namespace Engine
