#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/codec.h"

namespace Engine {

class Component;

/// What a class's `static void Describe(Engine::Type<T>&)` fills in. A class without a `Describe` of its own takes its
/// base's; one with its own names that base with `Base`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Inherits the fields, operations, checks and order of a described base class.
    template <class B>
    void Base() {
        m_info.base = &TypeOf<B>();
        m_info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        m_info.order = m_info.base->order;
        m_info.transformType = m_info.base->transformType;
    }

    /// A field that data sets, directly and before the component wakes, and that a clone copies.
    template <class M, class Holder>
    FieldInfo& Field(const char* name, M Holder::* member) {
        const auto address = [](void* self, const Detail::Bits& bits) -> void* {
            return &(static_cast<T*>(self)->*bits.As<M Holder::*>());
        };
        return AddField(m_info, name, kErasedCodec<M>, address, Detail::Bits(member));
    }

    /// Something that an event in data can call. Several may share a name if their parameters differ.
    template <class R, class Holder, class... Args>
    void Operation(const char* name, R (Holder::*method)(Args...)) {
        Bind<decltype(method), R, Args...>(name, method);
    }
    template <class R, class Holder, class... Args>
    void Operation(const char* name, R (Holder::*method)(Args...) const) {
        Bind<decltype(method), R, Args...>(name, method);
    }
    /// For overloads and default arguments: `type.Operation("Play", [](Beacon& self) { self.Play(); })`.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    void Operation(const char* name, Lambda lambda) {
        BindLambda(name, lambda, &Lambda::operator());
    }

    /// Lower numbers wake, start and update earlier. The default is 0.
    void Order(int order) { m_info.order = order; }

    /// An object that lists this component in data gets that kind of transform without naming it.
    template <class Kind>
    void NeedsTransform() {
        m_info.transformType = &TypeOf<Kind>();
    }

    /// Lets data write just this field's value in place of the whole map.
    void Shorthand(const char* field) { m_info.shorthand = field; }

    /// A further check of the packer's: `type.Check([](const Beacon& self, Engine::Checker& checker) { ... })`.
    template <class Lambda>
    void Check(Lambda lambda) {
        m_info.checkCallable = Detail::Bits(lambda);
        m_info.check = [](const Detail::Bits& bits, void* self, Checker& checker) {
            bits.As<Lambda>()(*static_cast<T*>(self), checker);
        };
    }

private:
    template <class Lambda, class R, class Self, class... Args>
    void BindLambda(const char* name, Lambda lambda, R (Lambda::*)(Self, Args...) const) {
        Bind<Lambda, R, Args...>(name, lambda);
    }

    template <class Callable, class R, class... Args>
    void Bind(const char* name, Callable callable) {
        static_assert(!requires { typename R::promise_type; }, "Describe a function that starts the routine.");
        const auto invoke = [](const Detail::Bits& bits, Object& target, [[maybe_unused]] void* const* arguments) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                (void)std::invoke(bits.As<Callable>(), static_cast<T&>(target),
                                  *static_cast<std::remove_cvref_t<Args>*>(arguments[I])...);
            }(std::index_sequence_for<Args...>{});
        };
        AddOperation(m_info, name, {Parameter<std::remove_cvref_t<Args>>()...}, invoke, Detail::Bits(callable));
    }

    template <class P>
    static ParameterInfo Parameter() {
        return {&kErasedCodec<P>, []() -> void* { return new P(); },
                [](void* value) { delete static_cast<P*>(value); }};
    }

    TypeInfo& m_info;
};

namespace Detail {

/// Which of the per-frame hooks a component class overrides; defined with `Component`.
template <class T>
struct FrameHooksOf;
/// Whether a component class overrides one of the visibility hooks; defined with `Component`.
template <class T>
struct HearsVisibility;

template <class T, class Described>
void DescribeAs(TypeInfo& info, void (*describe)(Type<Described>&)) {
    Type<T> type(info);
    if constexpr (std::is_same_v<T, Described>) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) type.template Base<Component>();
        describe(type);
    } else {
        type.template Base<Described>();
    }
}

template <class T>
const TypeInfo& BuildType() {
    TypeInfo& info = NewTypeInfo(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeInfo::Kind::Component;
        info.frameHooks = FrameHooksOf<T>::kValue;
        info.hearsVisibility = HearsVisibility<T>::kValue;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info.kind = std::is_base_of_v<DataAsset, T> ? TypeInfo::Kind::DataAsset : TypeInfo::Kind::Asset;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        info.kind = TypeInfo::Kind::OtherObject;
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        info.construct = []() -> Object* { return new T(); };
    }
    if constexpr (std::is_base_of_v<Object, T>) info.throwPointer = [] { throw static_cast<T*>(nullptr); };
    if constexpr (requires { &T::Describe; }) DescribeAs<T>(info, &T::Describe);
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = Detail::BuildType<T>();
    return info;
}

}  // namespace Engine

#define ENGINE_JOIN_AFTER_EXPANSION(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_AFTER_EXPANSION(a, b)

/// Lets data name a component or data asset class. Once, in the class's source file.
#define ENGINE_REGISTER(...) \
    static const ::Engine::Detail::Registration ENGINE_JOIN(kRegistration, __COUNTER__)(&::Engine::TypeOf<__VA_ARGS__>)
