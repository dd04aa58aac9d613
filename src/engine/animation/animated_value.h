#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A described field of some component.
struct ComponentField {
    /// `name` is "Type.field", or a bare field that any of the object's components has. Empty when there is none.
    static ComponentField Find(const Node& object, std::string_view name);

    explicit operator bool() const { return bool(component); }
    /// Null when the field is of another type, or its component is gone.
    template <class T>
    T* As() const {
        return component && *info->codec->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    Ref<Component> component;
    const FieldInfo* info = nullptr;
    void* address = nullptr;
};

/// The number in a scene that a clip's track drives.
class AnimatedValue {
public:
    AnimatedValue(Ref<Transform> target, Clip::Channel channel, std::string_view field);

    /// False when the object has no such number, or is gone.
    bool Exists() const;
    float Get() const;
    void Set(float value) const;
    /// What a track's value comes to: transforms are keyed from their rest pose, all else outright.
    float Keyed(float rest, float key) const;
    float Blend(float from, float to, float share) const;

private:
    bool IsOfTransform() const { return m_channel < Clip::Channel::Alpha; }
    float* Number() const;

    Ref<Transform> m_target;
    Clip::Channel m_channel;
    ComponentField m_field;
};

}  // namespace Engine
