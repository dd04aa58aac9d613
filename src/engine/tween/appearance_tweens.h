#pragma once

#include "engine/core/asset.h"
#include "engine/tween/tween_property.h"

namespace Engine {

class CanvasGroup;
class Material;
class Node;
class RectTransform;

/// A renderer, a UI graphic or anything else with a public `color`.
template <class T>
concept Colored = std::is_same_v<decltype(T::color), Color>;

namespace Tweens {

template <Colored T>
TweenProperty ColorProperty() {
    return TweenProperty::Of<T>([](T& subject) { return subject.color; },
                                [](T& subject, Color color) { subject.color = color; }, TweenKind::Tint);
}

template <Colored T>
TweenProperty AlphaProperty() {
    return TweenProperty::Of<T>([](T& subject) { return subject.color.a; },
                                [](T& subject, float alpha) { subject.color.a = alpha; }, TweenKind::Fade);
}

/// The whole colour, alpha included.
template <Colored T>
Tween Tint(Ref<T> subject, Color to, float seconds) {
    return Animate(subject, ColorProperty<T>(), to, seconds);
}

template <Colored T>
Tween Fade(Ref<T> subject, float alpha, float seconds) {
    return Animate(subject, AlphaProperty<T>(), alpha, seconds);
}
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);

/// Whatever shows the object itself: its canvas group (for fades), graphic or renderer.
Tween TintObject(const Node& object, Color to, float seconds);
Tween FadeObject(const Node& object, float alpha, float seconds);

// A material is shared: to animate one renderer alone, give its `OwnMaterial()`.
Tween MaterialFloat(const AssetRef<Material>& material, std::string_view name, float to, float seconds);
Tween MaterialVector(const AssetRef<Material>& material, std::string_view name, Vec4 to, float seconds);
Tween MaterialColor(const AssetRef<Material>& material, std::string_view name, Color to, float seconds);
Tween TextureOffset(const AssetRef<Material>& material, std::string_view texture, Vec2 to, float seconds);

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween MoveAnchored(Ref<RectTransform> rect, Vec3 to, float seconds);
Tween MoveAnchoredX(Ref<RectTransform> rect, float to, float seconds);
Tween MoveAnchoredY(Ref<RectTransform> rect, float to, float seconds);
/// Its size delta.
Tween Resize(Ref<RectTransform> rect, Vec2 to, float seconds);

}  // namespace Tweens

}  // namespace Engine
