/*
 * Defines the concrete variables that components share through assets. The value types build on
 * `ModularObject`, so writes go to a runtime value that loading or `Reset` replaces with the
 * authored one. The reference types stand apart: they hold scene objects, and the transform and
 * collider ones have no authored value to return to.
 */
#pragma once

#include <string>

#include "framework/modular/modular_object.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace QY::Modular {

class BoolVariable : public ModularObject<bool> {
public:
    static void Describe(Engine::Type<BoolVariable>& type);

    bool IsTrue() const { return value(); }
    bool IsFalse() const { return !value(); }
    // The parameter lets a caller pass a computed flag: `SetTrue(false)` stores false, just as
    // `SetFalse` does.
    void SetTrue(bool toTrue = true) { SetRuntimeValue(toTrue); }
    void SetFalse() { SetRuntimeValue(false); }
};

class IntVariable : public ModularObject<int> {};
class FloatVariable : public ModularObject<float> {};

class StringVariable : public ModularObject<std::string> {
public:
    // Refers to the runtime value itself, so a reference that is kept reads the new text after
    // `SetRuntimeValue`. Copy it to keep the old one.
    const std::string& text() const { return value(); }
    bool IsNullOrEmpty() const { return value().empty(); }
};

class ColorVariable : public ModularObject<Engine::Color> {
public:
    Engine::Color Color() const { return value(); }
    void SetColor(Engine::Color color) { SetRuntimeValue(color); }
    float r() const { return value().r; }
    float g() const { return value().g; }
    float b() const { return value().b; }
    float a() const { return value().a; }
    // The channels under vector names: x, y and z read red, green and blue. Alpha is reached
    // through `a` alone.
    float x() const { return r(); }
    float y() const { return g(); }
    float z() const { return b(); }
};

/// A vector whose components can be read and written one by one: `variable->x() = 2`.
template <class Vector>
class VectorVariable : public ModularObject<Vector> {
public:
    // Hands out a reference into the runtime value, so a write goes around `SetRuntimeValue` and
    // leaves `InitialValue` as it was. `Reset` undoes it.
    float& x() { return this->m_runtimeValue.x; }
    float& y() { return this->m_runtimeValue.y; }
    // Members of a class template are compiled only when they are used, so a vector type without
    // this component can still be the argument, as long as nobody calls this on it.
    float& z() { return this->m_runtimeValue.z; }
    float& w() { return this->m_runtimeValue.w; }
};

class Vector2Variable : public VectorVariable<Engine::Vec2> {};
class Vector4Variable : public VectorVariable<Engine::Vec4> {};

class Vector3Variable : public VectorVariable<Engine::Vec3> {
public:
    static void Describe(Engine::Type<Vector3Variable>& type);

    void Set(Engine::Vec3 vector) { SetRuntimeValue(vector); }
    /// To its world position.
    void Set(Engine::Ref<Engine::Transform> transform);
};

/// Points to a transform of a scene until it is assigned again.
class TransformRefVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<TransformRefVariable>& type);

    Engine::Ref<Engine::Transform> Transform() const { return m_transfrom; }
    void Assign(Engine::Ref<Engine::Transform> transform) { m_transfrom = transform; }

private:
    // Not described as a field, so it is filled through `Assign` at run time.
    Engine::Ref<Engine::Transform> m_transfrom;
};

class Collider2DRefVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Collider2DRefVariable>& type);

    Engine::Ref<Engine::Collider> Collider2D() const { return m_collider2D; }
    void Assign(Engine::Ref<Engine::Collider> collider2D) { m_collider2D = collider2D; }

private:
    Engine::Ref<Engine::Collider> m_collider2D;
};

/// Starts as an asset, and may be pointed at any object.
class ObjectVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ObjectVariable>& type);

    Engine::Ref<Engine::Object> value() const { return RuntimeValue; }
    // Each load drops whatever object was assigned at run time and points back at the authored
    // asset, through a weak reference.
    void AfterLoad() override { RuntimeValue = InitialValue.Weak(); }

    Engine::AssetRef<Engine::Asset> InitialValue;
    Engine::Ref<Engine::Object> RuntimeValue;
};

}  // namespace QY::Modular
