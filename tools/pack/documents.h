#pragma once

#include <map>
#include <mutex>

#include "pack/diagnostics.h"
#include "pack/draft.h"

namespace Pack {

/// Turns scenes, templates and data assets into drafts, with their `from`, `include`, `params` and `each` worked out.
/// Callable from any thread.
class Documents {
public:
    explicit Documents(const SourceTree& tree) : m_tree(tree) {}

    static bool Takes(const Source& source);
    static std::vector<std::string> Folders();

    /// A fragment, whose name starts with "_" or which has a parameter without a default, gives no draft.
    Compiled Compile(const Source& source, Diagnostics& diagnostics);

private:
    class Expansion;

    const Engine::Value& Parsed(const Source& source);

    const SourceTree& m_tree;
    std::mutex m_mutex;
    std::map<const Source*, Engine::Value> m_parsed;
};

}  // namespace Pack
