/*
 * Polls three switches in every frame and lists, empties or searches the cache of downloads on
 * disk. Listing fills the remembered cache paths, and both ways of clearing walk the direct
 * subfolders of those paths. A plain clear therefore does nothing until a listing has run, while
 * clearing by name lists for itself first. Results and failures go to the log.
 */
#include "app_shell/tools/test_cache_editor.h"

#include "app_shell/tools/developer_switch.h"
#include "engine/assets/addresses.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Gathers the paths before the caller deletes any, so no folder vanishes under a running iterator.
// A folder that cannot be opened gives an empty list and a log line, as the iterator then starts
// at its end.
std::vector<fs::path> Subfolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory()) found.push_back(entry.path());
    }
    if (error) Log::Info("{}: {}", folder.string(), error.message());
    return found;
}

// Adds up regular files at every depth. A missing folder counts as 0 bytes.
std::uintmax_t BytesBelow(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

/// Nothing in a cache expires, and only the disk limits it.
void LogUsage(size_t index, const fs::path& cache) {
    std::error_code missing;
    const fs::space_info disk = fs::space(cache, missing);
    // When space() fails it sets its fields to the largest uintmax_t value, so zeros are logged in
    // their place.
    Log::Info("Cache {} - expirationDelay: never, maximumStorage: {}, spaceOccupied: {}, spaceFree: {}", index,
              missing ? 0 : disk.capacity, BytesBelow(cache), missing ? 0 : disk.available);
}

void DeleteFolder(const fs::path& folder) {
    std::error_code error;
    // remove_all counts what it removed, the folder itself included, so 0 means that nothing was
    // there. A failure returns the largest uintmax_t value instead and is logged by the next line
    // alone.
    if (fs::remove_all(folder, error) == 0) Log::Info("Directory not found: {}", folder.string());
    if (error) Log::Error("{}: {}", folder.string(), error.message());
}

}  // namespace

void TestCacheEditor::Describe(Type<TestCacheEditor>& type) {
    DescribeSwitch<&TestCacheEditor::getAllCaches>(type, "getAllCaches");
    DescribeSwitch<&TestCacheEditor::clearCaches>(type, "clearCaches");
    DescribeSwitch<&TestCacheEditor::clearFoldersContaingString>(type, "clearFoldersContaingString");
    type.Field("stringToContain", &TestCacheEditor::stringToContain);
}
ENGINE_REGISTER(TestCacheEditor);

void TestCacheEditor::Update() {
    // With several switches on, the first in this order wins the frame and the others are not
    // looked at until a later one.
    if (TakeSwitch(getAllCaches)) {
        ListCaches();
    } else if (TakeSwitch(clearCaches)) {
        ClearCaches();
    } else if (TakeSwitch(clearFoldersContaingString)) {
        ClearMatchingFolders();
    }
}

void TestCacheEditor::ListCaches() {
    m_caches = {Addresses::CacheFolder()};
    Log::Info("Number of caches found: {}", m_caches.size());
    for (size_t i = 0; i < m_caches.size(); ++i) {
        Log::Info("Cache {}: {}", i, m_caches[i].string());
        LogUsage(i, m_caches[i]);
    }
}

void TestCacheEditor::ClearCaches() const {
    // Only subfolders go. The cache folder itself and any files lying directly in it stay.
    for (const fs::path& cache : m_caches) std::ranges::for_each(Subfolders(cache), DeleteFolder);
}

// The match is case-sensitive and may sit anywhere in the name: "forest" selects "old_forest_1"
// but not "Forest_2". An empty word is found in every name, so it selects all subfolders.
void TestCacheEditor::ClearMatchingFolders() {
    ListCaches();
    for (const fs::path& cache : m_caches) {
        for (const fs::path& folder : Subfolders(cache)) {
            // The name alone: a word in the path above the cache would match every world.
            if (folder.filename().string().find(stringToContain) != std::string::npos) foldersFound.push_back(folder);
        }
    }
    std::ranges::for_each(foldersFound, DeleteFolder);
}
