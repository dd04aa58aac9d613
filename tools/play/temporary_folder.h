/*
 * Gives its owner a uniquely named scratch folder under the system's temporary directory for as
 * long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "play/failure.h"

namespace Play {

/// A new, empty folder, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kestrova-play-XXXXXX";
        // Replaces the X letters in place, so the pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a folder like {}", pattern);
        m_path = pattern;
    }
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace Play
