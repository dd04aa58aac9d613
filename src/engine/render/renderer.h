#pragma once

#include "engine/math/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// The base of everything that is drawn. Renderers are drawn by sorting layer, then order, then from far (high z) to
/// near, and in the order in which they woke where all that is equal.
///
/// A subclass gives `LocalBounds` and `Draw`. `Draw` is called only for frames that are drawn or measured, so it must
/// change nothing that the game can notice, nor anything that a later frame draws. One that overrides `OnEnable` or
/// `OnDisable` calls this class's too.
class Renderer : public Behaviour {
public:
    static void Describe(Type<Renderer>& type);

    /// Round all that is drawn, in the object's space.
    virtual Bounds LocalBounds() const = 0;
    /// Right at any time, also straight after a move and while inactive.
    virtual Bounds WorldBounds() const;
    /// Whether an enabled camera sees it now, or it is an overlay. Where a component of its object hears of it, a
    /// change seen at the end of a frame calls `OnBecameVisible` or `OnBecameInvisible` on the object's components.
    bool IsVisible() const;

    /// A material of this renderer alone: the first call puts a copy in place of `material`.
    const AssetRef<Material>& OwnMaterial();
    /// When this device cannot draw the material's shader, a copy that draws the picture as it is takes its place, so
    /// that it shows at all. True when it did.
    bool ReplaceUnsupportedMaterial();

    /// Puts it in front of the renderers that sort equal to it, as if it had woken last.
    void DrawAfterEquals();

    virtual void Draw(DrawList& list) = 0;
    /// For a frame in which it lies just past the edge of a camera's view, and it or the view has moved, so that it
    /// may come into view: makes what it will draw ready ahead of its drawing, and keeps it so, so that the frame that
    /// first shows it does not wait. Like `Draw`, it must change nothing that the game can notice.
    virtual void PrepareAhead() {}
    /// An overlay is drawn after all cameras, in screen pixels, and is never culled.
    virtual bool IsOverlay() const { return false; }
    /// Whether `IsOverlay` can ever be true for this kind of renderer: the frame asks only those.
    virtual bool MayBeOverlay() const { return false; }
    /// The only camera that draws this, whatever its layer mask. None: every camera whose mask has the object's layer.
    virtual const Camera* OnlyCamera() const { return nullptr; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

private:
    // Here, in the bytes that the field above leaves free ahead of the material's pointer: a sprite renderer then takes
    // 192 bytes, three cache lines, rather than 208.
    bool m_visible = false;  ///< as last told, where its object hears of it

public:
    /// Shared with whoever else uses it. None draws the picture as it is.
    AssetRef<Material> material;
    /// This renderer's values for the shader; they hold over the material's.
    PropertyBlock properties;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The material and the properties, with a tint.
    Paint MakePaint(const Color& tint = {}) const { return {tint, material.Get(), &properties}; }

private:
    friend class RenderWorld;

    Ref<Material> m_ownMaterial;
    uint32_t m_slot = 0;  ///< in the render world's list, while enabled
    uint32_t m_wakeNumber = 0;
};

}  // namespace Engine
