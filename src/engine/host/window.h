#pragma once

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
    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL.
    Window(const std::string& title, PixelSize size, WindowMode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Gives the current runtime this context and this screen size.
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
};

}  // namespace Engine
