#pragma once

#include <string>
#include <vector>

/// The ids of the messages or news that this device has shown, in a file of numbers with commas between.
class SeenIds {
public:
    /// `fileName` is below the app's data folder.
    explicit SeenIds(std::string fileName) : m_fileName(std::move(fileName)) {}

    /// Keeps what it holds when there is no file.
    void Load();
    bool Contains(int id) const;
    void Add(int id);
    void Save() const;

private:
    std::string m_fileName;
    std::vector<std::string> m_ids;
};
