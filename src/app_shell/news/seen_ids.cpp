/*
 * Keeps ids as decimal strings, loaded from and saved to one comma-separated file; Add changes
 * memory only, so Save must follow for an id to outlast the run.
 */
#include "app_shell/news/seen_ids.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

#include "app_shell/news/data_file.h"

void SeenIds::Load() {
    const std::optional<std::string> text = DataFile::Read(m_fileName);
    if (!text) return;
    m_ids.clear();
    std::istringstream ids(*text);
    for (std::string id; std::getline(ids, id, ',');) m_ids.push_back(id);
}

bool SeenIds::Contains(int id) const { return std::ranges::count(m_ids, std::to_string(id)) > 0; }

void SeenIds::Add(int id) {
    if (!Contains(id)) m_ids.push_back(std::to_string(id));
}

void SeenIds::Save() const {
    // An empty list leaves the file as it is.
    if (!m_ids.empty()) DataFile::Write(m_fileName, fmt::to_string(fmt::join(m_ids, ",")));
}
