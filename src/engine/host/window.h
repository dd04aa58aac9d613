#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/host/letterbox.h"

namespace Engine {

class Runtime;

enum class WindowMode {
    Windowed,
    Fullscreen,
    OffScreen,  ///< a context alone, which needs no display
};

/// The window and its OpenGL ES 3 context. It must outlive the runtime that draws into it.
class Window {
public:
    enum class Opening {
        Here,
        /// The display here, the window and its context on a thread of their own, until `Attach`. Most of a
        /// window's opening goes on loading and starting the graphics driver, and the caller may read what needs no
        /// window meanwhile, as long as it touches neither the display nor the graphics.
        Behind,
    };

    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL (opened behind,
    /// OpenGL's absence is thrown from `Attach`).
    Window(const std::string& title, PixelSize size, WindowMode mode, Opening opening = Opening::Here);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Before any other thread starts, in a program that takes no typed text: the display's opening then skips
    /// reading the system's table of compose keys, which took a tenth of the time to the first picture. A program that
    /// the app starts still has the table (see engine/device/environment.h).
    static void LeaveOutTypedText();

    /// Gives the current runtime this context and this screen size. Waits for a window opened behind, and takes its
    /// context over to the calling thread.
    void Attach();
    /// Passes on what has happened since the last call: fingers, keys, size, focus, minimising and closing.
    void PumpEvents(Runtime& runtime);
    /// Sleeps until there is something to pump.
    static void WaitForEvent();
    /// Draws the frame and shows it.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> m_native;
    std::future<void> m_opening;
};

}  // namespace Engine
