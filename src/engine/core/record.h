#pragma once

#include <string>

#include "engine/core/type.h"

namespace Engine {

/// Reads data from outside: missing keys and nulls keep their defaults, unknown keys are ignored, nothing is logged.
class RecordContext : public ReadContext {
public:
    void Fail(const Value& where, std::string message) override;
    bool IsAuthored() const override { return false; }

    /// The first mistake; empty when there was none.
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_problem;
};

/// False, with the reason in `problem`, when a value has the wrong type; `to` is then partly read.
template <class T>
bool ReadRecord(const Value& from, T& to, std::string* problem = nullptr) {
    RecordContext context;
    Codec<T>::Read(from, to, context);
    if (problem) *problem = context.Problem();
    return context.Problem().empty();
}

}  // namespace Engine
