/*
 * Finds the number that an animation track drives, and reads, writes and blends it. Transform
 * channels go straight to the target, while all others go through a component field that is looked
 * up once, in the constructor. `Get` follows its pointers unchecked, so `Exists` must have been
 * true before it is called.
 */
#include "engine/animation/animated_value.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

using Channel = Clip::Channel;

namespace {

// Walks up the chain of base types, so a name that belongs to a base type also matches the
// components derived from it.
bool IsOfType(const Component& component, std::string_view name) {
    for (const TypeInfo* type = &component.GetType(); type; type = type->base) {
        if (type->name == name) return true;
    }
    return false;
}

/// A rectangle is moved from its anchors, so that it keeps its place when the screen's shape changes.
Vec2 PositionOf(const Transform& transform) {
    const Ref<RectTransform> rect = RectTransform::Of(transform);
    return rect ? rect->AnchoredPosition() : Vec2(transform.LocalPosition());
}

void Place(Transform& transform, Vec2 position) {
    // This makes the same choice as `PositionOf`, so that a value is written to the same position
    // it was read from.
    if (const Ref<RectTransform> rect = RectTransform::Of(transform)) return rect->SetAnchoredPosition(position);
    transform.SetLocalPositionXY(position);
}

}  // namespace

// The first component that has the field wins. "Image.color" is split at its last dot into the
// type "Image" and the field "color".
ComponentField ComponentField::Find(const Node& object, std::string_view name) {
    const size_t dot = name.rfind('.');
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (dot != name.npos && !IsOfType(*component, name.substr(0, dot))) continue;
        // Without a dot, `npos + 1` wraps to 0 and the whole name is the field. The cast to
        // `void*` gives the start of the complete object, which may differ from the address of its
        // `Component` part.
        const auto [info, address] =
            component->GetType().FindField(name.substr(dot + 1), dynamic_cast<void*>(component.Get()));
        if (info) return {component, info, address};
    }
    return {};
}

AnimatedValue::AnimatedValue(Ref<Transform> target, Channel channel, std::string_view field)
    : m_target(target), m_channel(channel) {
    if (!target || IsOfTransform()) return;
    if (channel == Channel::Alpha) m_field = ComponentField::Find(*target, "alpha");
    // Alpha gets here only if no component has an "alpha" field, and then uses the colour's own
    // alpha.
    if (!m_field) m_field = ComponentField::Find(*target, channel == Channel::Field ? field : "color");
}

// Null for a whole colour on the `Field` channel, because that is not a single number.
float* AnimatedValue::Number() const {
    Color* color = m_field.As<Color>();
    if (!color) return m_field.As<float>();
    switch (m_channel) {
        case Channel::Red:
            return &color->r;
        case Channel::Green:
            return &color->g;
        case Channel::Blue:
            return &color->b;
        default:
            return m_channel == Channel::Alpha ? &color->a : nullptr;
    }
}

bool AnimatedValue::Exists() const { return IsOfTransform() ? bool(m_target) : Number() || m_field.As<int>(); }

float AnimatedValue::Get() const {
    switch (m_channel) {
        case Channel::X:
            return PositionOf(*m_target).x;
        case Channel::Y:
            return PositionOf(*m_target).y;
        case Channel::Rotation:
            return m_target->LocalEulerAngles().z;
        case Channel::ScaleX:
            return m_target->LocalScale().x;
        case Channel::ScaleY:
            return m_target->LocalScale().y;
        default:
            return Number() ? *Number() : float(*m_field.As<int>());
    }
}

void AnimatedValue::Set(float value) const {
    switch (m_channel) {
        case Channel::X:
            return Place(*m_target, WithX(PositionOf(*m_target), value));
        case Channel::Y:
            return Place(*m_target, WithY(PositionOf(*m_target), value));
        case Channel::Rotation:
            return m_target->SetLocalEulerAngles(WithZ(m_target->LocalEulerAngles(), value));
        case Channel::ScaleX:
            return m_target->SetLocalScale(WithX(m_target->LocalScale(), value));
        case Channel::ScaleY:
            return m_target->SetLocalScale(WithY(m_target->LocalScale(), value));
        default:
            // The field has one type, so at most one of these two lines writes. Whole numbers are
            // rounded: 2.6 is stored as 3.
            if (float* number = Number()) *number = value;
            if (int* whole = m_field.As<int>()) *whole = RoundToInt(value);
    }
}

// With a rest of 2 and a key of 1.5, a factor channel gives 3 and any other transform channel 3.5.
// A colour or field gives 1.5, whatever its rest.
float AnimatedValue::Keyed(float rest, float key) const {
    if (!IsOfTransform()) return key;
    return Clip::IsFactor(m_channel) ? rest * key : rest + key;
}

// Angles wrap round: half way from 350 to 10 degrees lies at 0, where a plain blend would pass
// through 180.
float AnimatedValue::Blend(float from, float to, float share) const {
    return m_channel == Channel::Rotation ? LerpAngle(from, to, share) : Lerp(from, to, share);
}

}  // namespace Engine
