#pragma once

#include "engine/math/vector.h"

/// An entry of a strip that scrolls: where it is and how large.
class ISelectorItem {
public:
    virtual Engine::Vec3 Position() const = 0;
    virtual void SetPosition(Engine::Vec3 position) = 0;
    virtual Engine::Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Engine::Vec3 position) = 0;
    virtual Engine::Vec3 LocalScale() const = 0;
    virtual void SetLocalScale(Engine::Vec3 scale) = 0;

protected:
    virtual ~ISelectorItem() = default;
};
