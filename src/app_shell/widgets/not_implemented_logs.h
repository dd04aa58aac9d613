#pragma once

#include "framework/core/logger.h"

/// For the places where an edition lacks a feature of the others.
namespace NotImplementedLogs {

inline void Log(std::string_view message) { QY::Trace("NotImplemented", "{}", message); }

}  // namespace NotImplementedLogs
