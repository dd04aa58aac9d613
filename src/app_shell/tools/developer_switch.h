#pragma once

#include "engine/core/type.h"

/// Describes a flag that its tool acts on and clears in the next frame. Data can set it as a field, and a button by
/// calling the operation of the same name.
template <auto kFlag, class T>
void DescribeSwitch(Engine::Type<T>& type, const char* name) {
    type.Field(name, kFlag);
    type.Operation(name, [](T& self) { self.*kFlag = true; });
}

/// Whether it was set. It no longer is.
inline bool TakeSwitch(bool& flag) { return std::exchange(flag, false); }
