#pragma once

#include <span>
#include <vector>

#include "engine/input/recognizers.h"
#include "framework/core/singleton.h"
#include "framework/input/touch_interfaces.h"

namespace Engine {
class RigidBody;
class TargetJoint;
}  // namespace Engine

namespace QY {

/// Follows one finger, the newest, and tells tap targets, draggables and listeners of it in world space. Touches that
/// interactive UI captures, or that come while a scene loads, reach none of them.
class TouchManager : public Singleton<TouchManager> {
public:
    using Listener = Engine::Ref<Interfaces::ITouchLong>;

    /// The newest listener is called first. Both may be called before the manager exists, and from a listener.
    static void AddTouchListener(Listener listener);
    static void RemoveTouchListener(Listener listener);

    /// An all-zero touch when there is none.
    static Engine::Touch FirstTouch(std::span<const Engine::Touch> touches);
    static Engine::Touch LastTouch(std::span<const Engine::Touch> touches);

    /// UI named "PassThrough..." never keeps a touch from the world, and UI named "NoPass..." always does.
    static std::optional<bool> CaptureGestureHandler(const Engine::SceneObject& object);

    /// The touch under way is over, and nobody is told: no listener gets `OnTouchEnded`.
    void ForceEndLongTouch();
    /// Ends the drag, but leaves its target joint enabled. The touch goes on.
    void ForceDragEnd();

    /// Where the finger is in the world, or was last.
    Engine::Vec3 GetLongTouchPosition() const { return m_currentTouchPos; }
    bool IsUsingLongTouch() const { return m_longPressGesture && m_longPressGesture->IsActive(); }
    /// A new one after every scene load; none before the manager's first frame.
    Engine::Ref<Engine::LongPressGesture> LongGesture() const { return m_longPressGesture; }

private:
    using TapTarget = Engine::Ref<Interfaces::ITouchTapOnObject>;
    using Draggable = Engine::Ref<Interfaces::ITouchDraggable>;

    void Start() override;

    void InitializeTouches();
    void CreateLongPressGesture(float time);
    void LongPressGestureCallback(const Engine::Gesture& gesture);
    void BeginLongTouchInternal(Engine::Vec3 worldPos);
    void UpdateLongTouchInternal(Engine::Vec3 worldPos);
    void EndLongTouchInternal(Engine::Vec3 worldPos, Engine::Vec2 velocity);

    void BeginDrag(Draggable draggable);
    /// Gives the place that it was sent to.
    Engine::Vec3 MoveDraggedObject(Engine::Vec2 position);
    void ForgetDrag();

    void UnblockListeners();
    void Block(Listener listener);
    /// Calls `visit` for each active listener, newest first. With none, the touch is of no use and is ended.
    template <class Visit>
    void VisitListeners(Visit visit);

    std::vector<Listener> m_longTouchListeners;
    std::vector<Listener> m_longTouchListenersBlocked;  ///< found refusing touch
    Engine::Ref<Engine::LongPressGesture> m_longPressGesture;
    Engine::Vec3 m_currentTouchPos{0};
    Draggable m_draggingObject;
    Engine::Ref<Engine::RigidBody> m_currentMovingBody;
    Engine::Ref<Engine::TargetJoint> m_currentTargetJoint;
};

}  // namespace QY
