#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

/// For developers: measures and empties the cache of downloaded worlds, one switch in a frame. A world that is already
/// mounted plays on, and is downloaded again in the next run.
class TestCacheEditor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TestCacheEditor>& type);

    bool getAllCaches = false;
    bool clearCaches = false;  ///< those that have been listed before
    bool clearFoldersContaingString = false;
    std::string stringToContain;
    std::vector<std::string> foldersFound;  ///< grows with every search

private:
    void Update() override;
    void ListCaches();
    void ClearCaches() const;
    void ClearMatchingFolders();

    std::vector<std::filesystem::path> m_caches;
};
