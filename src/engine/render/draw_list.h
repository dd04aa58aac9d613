#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Engine {

class Camera;

/// How triangles look, apart from their picture. Everything is optional.
struct Paint {
    Color tint;
    const Material* material = nullptr;
    /// Holds over the material's values.
    const PropertyBlock* properties = nullptr;
    /// Replaces colours of the sprite that is drawn.
    std::span<const ColorSubstitution> substitutions;
    /// Holds over the material's blend mode, unless it is `Normal`.
    BlendMode blend = BlendMode::Normal;
};

/// Triangles with their picture. Nothing has to outlive the call that adds them, but for the texture.
struct Triangles {
    std::span<const Vertex> vertices;
    std::span<const uint16_t> indices;
    /// None: the material's "_MainTex", else white.
    Texture* texture = nullptr;
    /// In place of `texture`, when the vertices show this sprite and its colours may be replaced.
    const Sprite* sprite = nullptr;
    /// The rectangle that gradients and reveals run across. Empty: the sprite's frame, else the vertices' extent.
    Rect frame{};
    /// Edges to be smoothed by a one-pixel fade, as `FindOutline` (mesh_outline.h) gives them.
    std::span<const uint16_t> outline;
    /// In the vertices' space, an upright rectangle that they fill, for triangles of opaque colours without a picture:
    /// what is drawn before them there is hidden. Empty where that is not known.
    Rect opaque{};
    /// In the vertices' space, for a sprite drawn in a shape of its own (sliced, or stretched): where its opaque areas
    /// fall, as `Sprite::AppendSlicedOpaqueAreas` gives them.
    std::span<const Rect> opaqueAreas;
    /// Nonzero where what the spans hold stays the same while this does (`NewTrianglesVersion`): it is then read once
    /// for each version, not in every frame, to tell the drawing from the last frame's.
    uint64_t version = 0;
};

/// A value that no `Triangles::version` has had before: to be taken anew whenever what they hold changes.
uint64_t NewTrianglesVersion();

/// Takes what renderers draw, back to front, and batches it. Matrices lead from local space into the world, or into
/// screen pixels for an overlay. Neighbouring calls share a draw call wherever they can, so add small pieces freely.
class DrawList {
public:
    virtual void Add(const Triangles& triangles, const Mat4& matrix, const Paint& paint = {}) = 0;
    /// A sprite at its own size.
    void Add(const Sprite& sprite, const Mat4& matrix, const Paint& paint = {}) {
        Add({.vertices = sprite.Vertices(), .indices = sprite.Indices(), .sprite = &sprite}, matrix, paint);
    }

    /// Until `PopClip`, draws only inside the upright screen rectangle round `rect`. Clips nest.
    virtual void PushClip(const Rect& rect, const Mat4& matrix) = 0;
    virtual void PopClip() = 0;

    /// What is added between `BeginMask` and `EndMask` is not seen; its alpha, soft edges included, masks all that is
    /// added from then until `PopMask`. Masks nest. Dearer than a clip.
    virtual void BeginMask() = 0;
    virtual void EndMask() = 0;
    virtual void PopMask() = 0;

    /// The camera that is being drawn; none for overlays.
    virtual const Camera* CurrentCamera() const = 0;

protected:
    ~DrawList() = default;
};

}  // namespace Engine
