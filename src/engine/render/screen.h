#pragma once

#include "engine/math/vector.h"

/// The picture that the app draws, in pixels, with the origin bottom left.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();

/// For the host and for tests. Until it is called the screen is 1280 by 720.
void SetSize(int width, int height);

}  // namespace Engine::Screen
