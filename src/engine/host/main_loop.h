#pragma once

namespace Engine {

class Runtime;
class Window;

/// Runs sixty frames for each second that passes, until the app or the user quits. Sleeps while minimised.
void RunMainLoop(Window& window, Runtime& runtime);

}  // namespace Engine
