#pragma once

#include "engine/ui/graphic.h"
#include "engine/video/video_player.h"

namespace Engine {

/// How one video gives way to the next. `None` cuts, `Circle` opens a hole, and all the others are drawn as `Fade`.
enum class VideoTransition {
    // clang-format off
    None, Fade, Black, White, Transparent, Horiz, Vert, Diag, MirrorH, MirrorV, MirrorD,
    ScrollV, ScrollH, Circle, Diamond, Blinds, Arrows, SlideH, SlideV, Zoom, RectV, Random,
    // clang-format on
};

/// A video on a canvas, as large as its rectangle allows in its own shape. It draws nothing while there is no picture.
class VideoImage : public Graphic {
public:
    static void Describe(Type<VideoImage>& type);

    Ref<VideoPlayer> player;
    /// The video that `player` is taking over from, which shows until `blend` has gone from 0 to 1.
    Ref<VideoPlayer> outgoing;
    float blend = 1;
    VideoTransition transition = VideoTransition::Fade;

    /// A film's pictures have no clear pixels: drawn whole, as they are, each puts its own pixels in place of what is
    /// behind it, which then needs neither blending with nor drawing where it is hidden.
    void Draw(DrawList& list, const Mat4& matrix, const Paint& paint) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void BuildMesh(GraphicMesh& mesh) override;

    AssetRef<Texture> m_picture;
    AssetRef<Material> m_blendMaterial;
};

}  // namespace Engine
