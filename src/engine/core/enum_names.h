#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct Enumerator {
    std::string name;  ///< without the trailing underscore of a name that is a keyword
    int value = 0;
};

namespace Detail {

constexpr int kFirstEnumerator = -1;
constexpr int kEnumeratorCount = 128;

/// The compiler spells out the arguments in this function's name: `E::a, E::b, (E)2`.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(Offsets + kFirstEnumerator)...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling);

}  // namespace Detail

/// The enumerators of an `enum class`, found without any list. It sees the values -1 to 126; specialise it for others.
template <class E>
const std::vector<Enumerator>& EnumeratorsOf() {
    static const auto enumerators =
        Detail::ParseEnumerators(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::kEnumeratorCount>{}));
    return enumerators;
}

/// The number as text, for a value without a name.
std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

template <class E>
std::string EnumName(E value) {
    return EnumeratorName(EnumeratorsOf<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace Engine
