#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite on a canvas, or without one a rectangle of plain colour. A pixel of art is one canvas unit, and a sprite
/// counts with its empty margins. Just assign the fields.
///
///     Image: buttons#home
///     Image: {sprite: bar, fill: Horizontal, fillAmount: 0.3}
class Image : public Graphic {
public:
    /// How `fillAmount` uncovers the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    std::optional<Vec2> NaturalSize() const override;
    bool IsPlainRectangle() const override { return !Shown() && fill == Fill::None; }
    /// Shown in place of `sprite` while a control is in a state that has a picture of its own; none gives it back.
    void SetStateSprite(AssetRef<Sprite> stateSprite) { m_stateSprite = std::move(stateSprite); }
    /// The state's picture, else `sprite`.
    const AssetRef<Sprite>& Shown() const { return m_stateSprite ? m_stateSprite : sprite; }

    AssetRef<Sprite> sprite;
    /// The largest undistorted picture that fits, in place of a stretched one.
    bool preserveAspect = false;
    /// A sprite with a border keeps its corners, at `borderScale` times their size, unless this is turned off.
    bool sliced = true;
    float borderScale = 1;
    /// Off for a frame whose middle is clear: a sliced sprite's middle is then not drawn, and costs no pixels.
    bool fillCenter = true;
    /// Repeats the middle instead of stretching it.
    bool tiled = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    bool IsMeshStale() const override { return m_built != CurrentShape(); }

private:
    /// All that the mesh depends on, but for the rectangle.
    using Shape = std::tuple<Handle, bool, bool, float, bool, bool, Fill, float, bool>;

    Shape CurrentShape() const;
    Rect PictureRect() const;
    void AddPicture(GraphicMesh& mesh, const Rect& target) const;

    Shape m_built;
    AssetRef<Sprite> m_stateSprite;
};

}  // namespace Engine
