#pragma once

#include <thread>

namespace Engine {

/// The libraries that the engine opens on first use and the first picture does not need, opened ahead of it on a thread
/// of its own once the first picture is shown (at once where nothing holds work back for it): the frame that first
/// reads a downloaded picture then finds the picture library loaded. The app keeps one while it runs.
class LibrariesAhead {
public:
    LibrariesAhead();

private:
    /// Stops waiting for a first picture that has not come, and is waited for, as it ends.
    std::jthread m_opening;
};

}  // namespace Engine
