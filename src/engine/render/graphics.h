#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/render/pixels.h"

namespace Engine {

class Material;
class Renderer;
class Texture;

/// What the last drawing cost.
struct DrawStats {
    int drawCalls = 0;
    /// Those drawn in the frame: not those shown from the picture of what stays the same.
    int triangles = 0;
    /// The processor time of sorting and batching, without the time spent inside OpenGL.
    double cpuMilliseconds = 0;
    /// The main thread's processor time making pixels for the card as the frame was drawn (see `Texture`).
    double picturesMilliseconds = 0;
    /// Of the draw calls, those that recolour through weight masks.
    int recolouringDrawCalls = 0;
};

/// The entry points of drawing. Without `Attach` nothing touches OpenGL: frames are still culled and batched, and
/// captures come out black.
namespace Graphics {

/// Says that an OpenGL ES 3 context is current and stays so until the runtime has ended. It needs no depth buffer,
/// stencil buffer or multisampling.
void Attach();
bool IsAttached();

/// Draws every camera and overlay into the window, as they stand. The host swaps buffers afterwards. `corner` is where
/// the screen's bottom left lies in a window of another shape; the rest of the window is black.
void DrawFrame(int cornerX = 0, int cornerY = 0);
/// Waits until all that was drawn is there.
void Finish();
/// Sorts and batches a frame without drawing it, so that `Stats` can be read at little cost. It changes nothing that a
/// later frame shows or does: a run measured so draws what it would draw unmeasured.
void MeasureFrame();
DrawStats Stats();

/// What a frame's draw calls may come to where drawing pictures apart makes them cheaper (see `DrawStats`): a scene
/// that can take more than `kMostDrawCalls` may allow them.
inline constexpr int kMostDrawCalls = 30;
void AllowDrawCalls(int most);

/// Draws the frame anew, off screen, at `scale` times the screen's size.
Pixels Capture(int scale = 1);

/// Replaces the render target `target` with `source`, stretched, through `material` if there is one.
void Blit(Texture& source, Texture& target, const Material* material = nullptr);

/// Has `renderers` draw into the render target `target` at once, in the order given, over what it holds unless `clear`
/// is given. `viewProjection` leads from the world into the target's clip space. For a picture that is built up over
/// many frames and then shown in place of what it was made of. Renderers may be disabled; masks are ignored.
void DrawInto(Texture& target, std::span<Renderer* const> renderers, const Mat4& viewProjection,
              std::optional<Color> clear = std::nullopt);

}  // namespace Graphics
}  // namespace Engine
