#pragma once

#include <vector>

#include "engine/input/recognizers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_raycast.h"
#include "framework/modular/variables.h"

namespace PEEKWOOD {

/// A thing of the picture that the child can pick up and carry: a little larger and in front while it is held, kept
/// below a line and out of a house, and set down at a depth that follows its height.
class DragAndDropPKW : public Engine::Behaviour {
public:
    enum class Mode { RequireIntersect, AllowAny };

    static void Describe(Engine::Type<DragAndDropPKW>& type);

    virtual void LongPressGestureUpdated(Engine::LongPressGesture& gesture);
    /// The object that a press at the gesture begins on, among this one and the things in front of it.
    Engine::Ref<Engine::SceneObject> GestureIntersectsObject(const Engine::Gesture& gesture,
                                                             const Engine::SceneObject& object, Mode mode);
    /// Whether `a` lies in front of `b`.
    static bool RaycastResultCompare(const Engine::PointerHit& a, const Engine::PointerHit& b);

    Engine::AssetRef<QY::Modular::BoolVariable> gameHasStarted;
    Engine::AssetRef<QY::Modular::BoolVariable> isDragging;
    Engine::AssetRef<QY::Modular::BoolVariable> loupeIsAnimating;
    Engine::AssetRef<QY::Modular::BoolVariable> modelFound;
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Renderer> meshRenderer;
    bool bringToFront = true;
    float dragScale = 1.1f;
    float distanceForDrag = 0.5f;  ///< screen pixels
    bool useLimit = false;
    Engine::Ref<Engine::Transform> limit;
    bool useHouseLimit = false;
    Engine::Ref<Engine::Renderer> houseMesh;

private:
    static constexpr int kFrontOrder = 1000;
    static constexpr float kHeldInFrontOfCamera = 0.3f;  ///< units

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Began(const Engine::Gesture& gesture);
    void Executing(const Engine::Gesture& gesture);
    void Ended();

    bool m_isDragging = false;
    bool m_isComingFromRight = false;
    bool m_isComingFromBottom = false;
    float m_rightHouseLimit = 0;
    float m_bottomHouseLimit = 0;
    float m_panZ = 0;
    float m_meshSizeX = 0;
    float m_meshSizeY = 0;
    Engine::Vec3 m_panOffset{0};
    Engine::Vec3 m_targetScale{1};
    Engine::Vec3 m_firstTouchPosition{0};
    Engine::Vec3 m_gestureWorldPoint{0};
    Engine::Vec3 m_panStartPos{0};
    Engine::Ref<Engine::RigidBody> m_rigidBody;
    Engine::Ref<Engine::SpriteRenderer> spriteRend;
    Engine::Ref<Engine::LongPressGesture> m_longPressGesture;
    std::vector<Engine::PointerHit> captureRaycastResults;
};

}  // namespace PEEKWOOD
