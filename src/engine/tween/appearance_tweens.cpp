/*
 * Builds tweens for colours, opacity, material properties and the layout of UI rectangles. Each
 * one pairs a subject with a TweenProperty, which reads and writes one value, and passes both to
 * Animate. The functions that take a whole object first pick one of its components at run time,
 * then call the typed Tint or Fade for it. No state is kept here between calls.
 */
#include "engine/tween/appearance_tweens.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stroke_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine::Tweens {
namespace {

/// Gives `start` the first of these kinds of component that the object has; the last kind even if it has none.
template <class T, class... Others, class Start>
Tween StartOnFirst(const Node& object, Start start) {
    // Tries the kinds one at a time, calling itself with the rest of the list. `start` must accept
    // a Ref to each kind, hence the generic lambdas below.
    const Ref<T> component = object.GetComponent<T>();
    // Has to be decided at compile time: for the last kind, the call inside would have no type
    // left for T and would not compile.
    if constexpr (sizeof...(Others) > 0) {
        if (!component) return StartOnFirst<Others...>(object, start);
    }
    return start(component);
}

template <class Start>
Tween StartOnColored(const Node& object, Start start) {
    // The order matters when an object has several of these: with both a SpriteRenderer and a
    // TextRenderer, only the sprite is animated. A new kind with a public `color` must be listed
    // here to be found.
    return StartOnFirst<SpriteRenderer, Graphic, VectorRenderer, TextRenderer, SkeletonAnimation, MeshRenderer,
                        StrokeRenderer>(object, start);
}

template <class Get, class Set>
Tween AnimateMaterial(const AssetRef<Material>& material, PropertyId id, Get get, Set set, TweenValue to,
                      float seconds) {
    // Both accessors copy the member pointers and the id, so they do not depend on this call's
    // locals once it has returned.
    const auto read = [=](Material& subject) { return (subject.*get)(id); };
    // The value is `auto` so that one template serves the float, vector, colour and offset
    // setters.
    const auto write = [=](Material& subject, auto value) { (subject.*set)(id, value); };
    return Animate(material.Weak(), TweenProperty::Of<Material>(read, write), to, seconds);
}

TweenProperty AnchoredPosition() {
    return TweenProperty::Of<RectTransform>(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                            TweenKind::MoveAnchored);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Animate(group, TweenProperty::Of(&CanvasGroup::alpha, TweenKind::FadeGroup), alpha, seconds);
}

Tween TintObject(const Node& object, Color to, float seconds) {
    // Capturing by reference is fine, since StartOnFirst calls the lambda before it returns.
    return StartOnColored(object, [&](auto component) { return Tint(component, to, seconds); });
}

Tween FadeObject(const Node& object, float alpha, float seconds) {
    // A canvas group comes before the object's own graphic or renderer: its alpha is faded and
    // their colours are left alone.
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return Fade(group, alpha, seconds);
    return StartOnColored(object, [&](auto component) { return Fade(component, alpha, seconds); });
}

Tween MaterialFloat(const AssetRef<Material>& material, std::string_view name, float to, float seconds) {
    // The name becomes a PropertyId once, in this call, and the accessors then use the id. The
    // next three functions work the same way with other getters and setters.
    return AnimateMaterial(material, name, &Material::GetFloat, &Material::SetFloat, to, seconds);
}

Tween MaterialVector(const AssetRef<Material>& material, std::string_view name, Vec4 to, float seconds) {
    return AnimateMaterial(material, name, &Material::GetVector, &Material::SetVector, to, seconds);
}

Tween MaterialColor(const AssetRef<Material>& material, std::string_view name, Color to, float seconds) {
    return AnimateMaterial(material, name, &Material::GetColor, &Material::SetColor, to, seconds);
}

Tween TextureOffset(const AssetRef<Material>& material, std::string_view texture, Vec2 to, float seconds) {
    return AnimateMaterial(material, texture, &Material::GetTextureOffset, &Material::SetTextureOffset, to, seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return Animate(rect, AnchoredPosition(), to, seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, Vec3 to, float seconds) {
    // Has the same kind as the two-dimensional move, so the kind alone does not tell the two
    // apart.
    const auto position = TweenProperty::Of<RectTransform>(
        &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, TweenKind::MoveAnchored);
    return Animate(rect, position, to, seconds);
}

Tween MoveAnchoredX(Ref<RectTransform> rect, float to, float seconds) {
    // Takes one channel, the first, so that y is left to other tweens. Its own kind distinguishes
    // it from a move in y or in both.
    return Animate(rect, AnchoredPosition().Part(0, 1, TweenKind::MoveAnchoredX), to, seconds);
}

Tween MoveAnchoredY(Ref<RectTransform> rect, float to, float seconds) {
    return Animate(rect, AnchoredPosition().Part(1, 1, TweenKind::MoveAnchoredY), to, seconds);
}

Tween Resize(Ref<RectTransform> rect, Vec2 to, float seconds) {
    const auto size =
        TweenProperty::Of<RectTransform>(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, TweenKind::Resize);
    return Animate(rect, size, to, seconds);
}

}  // namespace Engine::Tweens
