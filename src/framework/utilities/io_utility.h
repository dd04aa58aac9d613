#pragma once

#include <optional>

#include "engine/core/record.h"

namespace QY::Functions::IOUtility {

/// A copy that shares nothing with `item`, made by writing its described fields out and reading them back.
template <class T>
std::optional<T> DeepCopy(const T& item) {
    const Engine::Value written = Engine::WriteValue(item);
    T copy{};
    if (written.IsNull() || !Engine::ReadRecord(written, copy)) return std::nullopt;
    return copy;
}

}  // namespace QY::Functions::IOUtility
