#include "engine/host/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <pthread.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/first_picture.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/environment.h"
#include "engine/host/rasteriser_threads.h"
#include "engine/host/start_trace.h"
#include "engine/input/input_feed.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

constexpr InputFeed::Pointer kMousePointer = -1;
constexpr PixelSize kSmallestWindow{160, 90};

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Before the window's thread starts: the environment may not change while another thread reads it.
void PrepareVideo(WindowMode mode) {
    // Fingers and the mouse are fed separately, so neither may imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    LimitRasteriserThreads();
    if (mode == WindowMode::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
}

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open a display");
    StartTrace::Mark("display open");
}

/// Without a display SDL falls back on drawing off screen, and the app would run unseen.
void RefuseUnaskedOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

/// Mesa does not free all that it holds when it is unloaded, which a leak checker then cannot trace to anybody.
/// Staying loaded also makes a second window open sooner.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& path : libraries) {
        if (path.find("_dri.so") != path.npos || path.find("_mesa.so") != path.npos)
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

Uint32 WindowFlags(WindowMode mode) {
    if (mode == WindowMode::OffScreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LCTRL:
            return Key::LeftControl;
        default:
            return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key || event.repeat) return;
    event.state == SDL_PRESSED ? InputFeed::PressKey(*key) : InputFeed::ReleaseKey(*key);
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    double aspect = 1;  ///< the one it started with
    bool offScreen = false;
    bool pictureShown = false;
    Letterbox letterbox;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Open(const std::string& title, PixelSize size, WindowMode mode) {
        if (SDL_DisplayMode desktop; mode == WindowMode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            size = {desktop.w, desktop.h};
        }
        aspect = static_cast<double>(size.width) / size.height;

        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, WindowFlags(mode));
        StartTrace::Mark("window made");
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) ThrowSdlError("OpenGL ES 3.0 is not available");
        StartTrace::Mark("context made");
        KeepGraphicsDriverLoaded();
        SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
        offScreen = mode == WindowMode::OffScreen;
    }

    /// On the thread that draws.
    void TakeContext() {
        if (SDL_GL_MakeCurrent(window, context) != 0) ThrowSdlError("cannot draw in the window");
        SDL_GL_SetSwapInterval(offScreen ? 0 : 1);
        // Or an input method would pop up its keyboard, and swallow keys.
        SDL_StopTextInput();
    }

    void FitPicture() {
        PixelSize size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        letterbox = Letterbox::Fit(size, aspect);
        Screen::SetSize(letterbox.picture.width, letterbox.picture.height);
    }

    /// The mouse counts in window points, which are not pixels on a dense display.
    Vec2 MouseToScreen(int x, int y) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return letterbox.ToScreen((Vec2(x, y) + 0.5f) / Vec2(width, height));
    }

    static void FeedPointer(InputFeed::Pointer pointer, Vec2 position, bool pressed, bool released) {
        pressed ? InputFeed::Press(pointer, position) : InputFeed::Move(pointer, position);
        if (released) InputFeed::Release(pointer);
    }

    void Handle(const SDL_Event& event, Runtime& runtime) {
        switch (event.type) {
            case SDL_QUIT:
                return Runtime::Quit();
            case SDL_WINDOWEVENT:
                return Handle(event.window, runtime);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return FeedKey(event.key);
            case SDL_MOUSEMOTION:
                InputFeed::Hover(MouseToScreen(event.motion.x, event.motion.y));
                return InputFeed::Move(kMousePointer, MouseToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return FeedPointer(kMousePointer, MouseToScreen(event.button.x, event.button.y),
                                   event.type == SDL_MOUSEBUTTONDOWN, event.type == SDL_MOUSEBUTTONUP);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // A touch pad reports its fingers too, but they point at nothing.
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
                return FeedPointer(event.tfinger.fingerId, letterbox.ToScreen({event.tfinger.x, event.tfinger.y}),
                                   event.type == SDL_FINGERDOWN, event.type == SDL_FINGERUP);
        }
    }

    void Handle(const SDL_WindowEvent& event, Runtime& runtime) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                return FitPicture();
            case SDL_WINDOWEVENT_LEAVE:
                return InputFeed::Hover(std::nullopt);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                InputFeed::CancelAll();
                return runtime.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return runtime.SetPaused(false);
        }
    }
};

void Window::LeaveOutTypedText() {
    // Read by the display library and the keyboard library alike.
    Environment::SetForThisProcess("XCOMPOSEFILE", "/dev/null", true);
}

Window::Window(const std::string& title, PixelSize size, WindowMode mode, Opening opening) {
    // The display's opening sets the process's locale for a moment, which no other thread may be reading then.
    PrepareVideo(mode);
    StartVideo();
    m_native = std::make_unique<Native>();
    RefuseUnaskedOffScreen();
    if (opening == Opening::Here) {
        m_native->Open(title, size, mode);
        m_native->TakeContext();
        return;
    }
    Device::Detail::HoldDisplayCalls(true);
    m_opening = std::async(std::launch::async, [this, title, size, mode] {
        pthread_setname_np(pthread_self(), "window");
        // SDL keeps what it knows of each thread until the thread says it is done: this one is not SDL's own.
        struct ThreadDone {
            ~ThreadDone() { SDL_TLSCleanup(); }
        } done;
        m_native->Open(title, size, mode);
        // A context is current on one thread at a time.
        if (SDL_GL_MakeCurrent(m_native->window, nullptr) != 0) ThrowSdlError("cannot hand the window over");
    });
}

Window::~Window() {
    if (m_opening.valid()) m_opening.wait();
}

void Window::Attach() {
    if (m_opening.valid()) {
        m_opening.get();
        m_native->TakeContext();
        Device::Detail::HoldDisplayCalls(false);
    }
    m_native->FitPicture();
    Graphics::Attach();
    StartTrace::Mark("graphics attached");
}

void Window::PumpEvents(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) m_native->Handle(event, runtime);
}

void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Present() {
    Graphics::DrawFrame(m_native->letterbox.x, m_native->letterbox.y);
    StartTrace::Mark("first frame drawn");
    SDL_GL_SwapWindow(m_native->window);
    if (!std::exchange(m_native->pictureShown, true)) {
        StartTrace::FirstPictureShown();
        FirstPicture::Shown();
    }
    // Off screen a swap does nothing, and the driver would queue frame after frame without drawing any.
    if (SDL_GetWindowFlags(m_native->window) & SDL_WINDOW_HIDDEN) Graphics::Finish();
}

}  // namespace Engine
