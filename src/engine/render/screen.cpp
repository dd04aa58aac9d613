/*
 * Keeps the picture's size in one shared state, which the getters read afresh at each call.
 */
#include "engine/render/screen.h"

#include "engine/core/service.h"

namespace Engine::Screen {
namespace {

struct ScreenState {
    Vec2Int size{1280, 720};
};

}  // namespace

int Width() { return State<ScreenState>().size.x; }

int Height() { return State<ScreenState>().size.y; }

Vec2 Size() { return State<ScreenState>().size; }

float Aspect() { return Size().x / Size().y; }

// Each side is at least 1, so `Aspect` never divides by zero: 0 by 0 becomes 1 by 1.
void SetSize(int width, int height) { State<ScreenState>().size = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace Engine::Screen
