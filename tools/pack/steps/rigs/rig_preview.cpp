/*
 * Draws a rig into one PNG as two grids, the skins above and the animations below. Each frame is
 * posed first, then all frames of a grid are measured together to find one area and zoom for them,
 * and then they are drawn. Measuring and drawing walk the pictures through the same function, so
 * they agree on what is visible and where. Rasters are looked up by sprite index, so the rig must
 * have been assembled from the same source.
 */
#include "pack/steps/rigs/rig_preview.h"

#include <fmt/format.h>

#include "engine/skeleton/pose.h"
#include "pack/steps/pictures/preview_canvas.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr int kFramesInStrip = 9;  ///< odd, so that waves of 2, 4 or 8 cycles are not caught at rest in every frame
constexpr float kWidth = 1500, kGap = 4, kLabelHeight = 18;
constexpr float kTallestSkin = 340, kTallestFrame = 200;
constexpr int kSkinsInRow = 4;
constexpr float kTellingPhase = 0.3f;  ///< where a lone frame is taken

struct Frame {
    std::string label;
    std::vector<Pose::Placement> placements;
    int skin = 0;
    bool showsJoints = false;
};

/// Frames of one size, in rows.
struct Grid {
    std::vector<Frame> frames;
    int columns = 1;
    Rect area;  ///< what each shows, in world units
    float zoom = 1;

    // The step from one cell to the next: the zoomed area, the gap and the room for a label.
    Vec2 Pitch() const { return area.Size() * zoom + Vec2(kGap, kGap + kLabelHeight); }
    // Rounds up to whole rows: nine frames in four columns take three rows, and no frames take no
    // height.
    float Height() const { return Pitch().y * ((frames.size() + columns - 1) / columns); }
};

class RigPreview {
public:
    RigPreview(const Rig& rig, const RigSource& source) : m_rig(rig), m_source(source) {
        // One raster for each drawing, in the same order, because a picture's sprite is used as an
        // index into this list.
        for (const Drawing& drawing : source.art.drawings) m_rasters.push_back(Raster::Of(drawing));
    }

    void Write(const std::filesystem::path& png) const {
        const Grid skins = Fitted(SkinFrames(), kSkinsInRow, kTallestSkin);
        const Grid strips = Fitted(AnimationFrames(), kFramesInStrip, kTallestFrame);
        // Each column takes up to its share of `kWidth`, gap included. The extra gap is the margin
        // on the left.
        PreviewCanvas canvas({kWidth + kGap, skins.Height() + strips.Height()});
        DrawGrid(canvas, skins, 0);
        DrawGrid(canvas, strips, skins.Height());
        canvas.Save(png);
    }

private:
    // Starts from the set-up pose, and without an animation stays there. The phase is a fraction
    // of the animation's length, not seconds.
    Frame Posed(std::string label, const Clip* animation, float phase) const {
        Pose pose;
        pose.Reset(m_rig);
        if (animation) pose.Apply(*animation, phase);
        Frame frame{.label = std::move(label)};
        pose.Place(m_rig, frame.placements);
        return frame;
    }

    std::vector<Frame> SkinFrames() const {
        // The joints are shown on skin 0, so this grid has one frame more than there are skins.
        std::vector<Frame> frames = {Posed("joints", nullptr, 0)};
        frames[0].showsJoints = true;
        for (size_t skin = 0; skin < m_rig.skins.size(); ++skin) {
            frames.emplace_back(Posed(m_rig.skins[skin], nullptr, 0)).skin = int(skin);
        }
        return frames;
    }

    std::vector<Frame> AnimationFrames() const {
        std::vector<Frame> frames;
        // The rig's own animations come first. Each fills exactly one row, as the grid has as many
        // columns as a strip has frames; the single inherited frames then share the rows below.
        for (const Clip& animation : m_rig.animations) {
            if (!m_source.Keys(animation.name)) continue;
            for (int i = 0; i < kFramesInStrip; ++i) {
                // Runs from 0 to 8/9 and leaves out 1, where a loop would show its first frame
                // again. Frame 3 of a 1.8 second animation is labelled 0.60.
                const float phase = float(i) / kFramesInStrip;
                const std::string label = i == 0 ? animation.name : fmt::format("{:.2f}", phase * animation.duration);
                frames.push_back(Posed(label, &animation, phase));
            }
        }
        for (const Clip& animation : m_rig.animations) {
            if (!m_source.Keys(animation.name)) frames.push_back(Posed(animation.name, &animation, kTellingPhase));
        }
        return frames;
    }

    /// Calls `visit(raster, matrix, colour)`; the matrix leads from the drawing's pixels to world units.
    template <class Function>
    void ForEachPicture(const Frame& frame, Function visit) const {
        for (const Rig::Layer& layer : m_rig.layers) {
            const Pose::Placement& part = frame.placements[layer.part];
            const Rig::Picture* picture = layer.Find(part.attachment, frame.skin);
            if (!picture || part.color.a <= 0) continue;
            // The columns are one pixel to the right, one pixel down and the place of the
            // picture's pivot. Pixels count downwards, so the second goes against the part's up:
            // at 50 pixels a unit, 25 pixels down is half a unit.
            const glm::mat3 matrix(Vec3(part.right / m_rig.pixelsPerUnit, 0), Vec3(-part.up / m_rig.pixelsPerUnit, 0),
                                   Vec3(part.Apply(picture->offset), 1));
            visit(m_rasters[picture->sprite], matrix, part.color);
        }
    }

    Grid Fitted(std::vector<Frame> frames, int columns, float tallest) const {
        // Starts with a box one pixel in size, so that the divisions below work even if no picture
        // is visible.
        Bounds reach = Bounds::FromSize({}, Vec3(1 / m_rig.pixelsPerUnit));
        for (const Frame& frame : frames) {
            ForEachPicture(frame, [&](const Raster& raster, const glm::mat3& matrix, Color) {
                // A part may be turned, so all four corners are needed to find its reach.
                for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                    reach.Encapsulate(matrix * Vec3(raster.trimmed.PointAt(corner), 1));
                }
            });
        }
        const Rect area = reach.ToRect();
        // The tighter of the two limits wins. Four columns leave 371 pixels of width each, so an
        // area of 2 by 4 units with a limit of 340 is zoomed by 85, not 185.5.
        return {std::move(frames), columns, area,
                std::min((kWidth / columns - kGap) / area.width, tallest / area.height)};
    }

    void DrawGrid(PreviewCanvas& canvas, const Grid& grid, float top) const {
        for (size_t i = 0; i < grid.frames.size(); ++i) {
            const Frame& frame = grid.frames[i];
            // The panel's top left corner, below its label. In four columns, frame 5 is in column
            // 1 of row 1, both counted from 0.
            const Vec2 corner =
                Vec2(kGap, top + kLabelHeight) + grid.Pitch() * Vec2(i % grid.columns, i / grid.columns);
            // Where the world's origin lands. With a left edge at -1, a top at 3 and a zoom of
            // 100, it is 100 pixels right of the corner and 300 below it.
            const Vec2 origin = corner + Vec2(-grid.area.x, grid.area.Top()) * grid.zoom;
            // The negative zoom turns y over, since the canvas counts downwards.
            const glm::mat3 view(grid.zoom, 0, 0, 0, -grid.zoom, 0, origin.x, origin.y, 1);
            canvas.Label(corner - Vec2(0, kGap), frame.label);
            canvas.Panel(Rect::FromMinMax(corner, corner + grid.area.Size() * grid.zoom));
            ForEachPicture(frame, [&](const Raster& raster, const glm::mat3& matrix, Color color) {
                canvas.Draw(raster, view * matrix, color);
            });
            if (!frame.showsJoints) continue;
            // The crosses come after the pictures, which would otherwise cover them.
            for (const Pose::Placement& part : frame.placements) canvas.Cross(view * Vec3(part.position, 1));
        }
    }

    const Rig& m_rig;
    const RigSource& m_source;
    std::vector<Raster> m_rasters;
};

}  // namespace

void WriteRigPreview(const Rig& rig, const RigSource& source, const std::filesystem::path& png) {
    RigPreview(rig, source).Write(png);
}

}  // namespace Pack
