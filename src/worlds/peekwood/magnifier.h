#pragma once

#include <vector>

#include "engine/input/recognizers.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_raycast.h"
#include "framework/modular/variables.h"

namespace PEEKWOOD {

/// Moves the magnifying glass: a tap puts it under the finger, and a press drags it, at once when the press began
/// off the glass, or from the moment the finger leaves it when the press began on it.
class DragAndDropControllerPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DragAndDropControllerPKW>& type);

    Engine::AssetRef<QY::Modular::BoolVariable> gameHasStarted;
    Engine::Ref<Engine::SceneObject> magnifier;
    std::vector<Engine::Ref<Engine::SceneObject>> undraggableObjects;
    Engine::Ref<Engine::Collider> glassCollider;

private:
    static constexpr float kPressSeconds = 0.02f;

    void OnEnable() override;
    void OnDisable() override;
    void OnTap(Engine::TapGesture& gesture);
    void OnPress(Engine::LongPressGesture& gesture);
    Engine::Vec3 WorldPoint(const Engine::Gesture& gesture) const;
    bool IsInsideGlass(Engine::Vec3 point) const;
    bool BeganOnUndraggable() const;
    void MoveGlassTo(Engine::Vec3 point);

    Engine::Ref<Engine::LongPressGesture> m_longPress;
    Engine::Ref<Engine::TapGesture> m_tapGesture;
    bool m_isTouchingGlass = false;
    bool m_isOutOfGlass = false;
    std::vector<Engine::PointerHit> m_results;
    Engine::Vec3 m_previousGesturePos{0};
};

/// Keeps a picture of the canvas over the object that it follows in the world.
class MagnifyPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MagnifyPKW>& type);

    Engine::Ref<Engine::Image> MGRender;

private:
    void LateUpdate() override;
};

/// Puts the loupe's parts in front of everything, in their own order.
class CorrectSortingOrderLoupePeekwood : public Engine::Behaviour {
public:
    static constexpr int kFirstOrder = 210;

    static void Describe(Engine::Type<CorrectSortingOrderLoupePeekwood>& type);

private:
    void Wake() override;

    std::vector<Engine::Ref<Engine::Renderer>> m_childRends;
};

}  // namespace PEEKWOOD
