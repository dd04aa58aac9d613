#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record.h"

namespace Engine {

/// Nothing, with the reason in `problem`, for text that is not JSON or is nested absurdly deep. Safe on any thread.
std::optional<Value> ParseJson(std::string_view text, std::string* problem = nullptr);

/// ASCII on one line. Enumerators are written as their numbers, and numbers that are not finite as null.
std::string WriteJson(const Value& value);

/// Reads a record through its `Describe`: missing keys keep their defaults and unknown ones are ignored. Bad JSON or a
/// value of the wrong type gives nothing.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* problem = nullptr) {
    const std::optional<Value> value = ParseJson(text, problem);
    T record{};
    if (!value || !ReadRecord(*value, record, problem)) return std::nullopt;
    return record;
}

/// Every described field, in the order of the `Describe`.
template <class T>
std::string ToJson(const T& record) {
    return WriteJson(WriteValue(record));
}

}  // namespace Engine
