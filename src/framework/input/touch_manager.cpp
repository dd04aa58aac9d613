/*
 * Turns one long-press gesture into taps on objects, drags and calls to listeners. When a finger
 * comes down, the nearest tap target or draggable is served first and may keep the touch from the
 * listeners; later updates and the end go to the drag and then, if it lets them pass, to the
 * listeners. Listeners move between an active and a blocked list, depending on whether they allow
 * touch. Every callback may remove listeners, end the drag or destroy objects, so the code works
 * on copies and checks its references again after calling out.
 */
#include "framework/input/touch_manager.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/target_joint.h"
#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

using Interfaces::DragType;
using Interfaces::ITouchDraggable;
using Interfaces::ITouchTapOnObject;

constexpr std::string_view kLogFilter = "Touch";
constexpr float kPressSeconds = 0.01f;
constexpr int kMostFingers = 4;
constexpr float kFingerRadius = 1;  ///< world units
constexpr float kFarthest = 1000;   ///< world units from the finger to an object's position

/// The long press that the manager listens to, whose finger may stray a little before it has begun.
class CustomLongPressGestureRecognizer : public LongPressGesture {
public:
    CustomLongPressGestureRecognizer() {
        moveThreshold = 0.35f;
        maxTouches = kMostFingers;
    }
};

// Keeps the closest candidate seen. The comparison is strict, so the first of two equally near
// ones stays, and one at `kFarthest` or beyond is not taken.
template <class T>
struct Nearest {
    Ref<T> found;
    float distance = kFarthest;

    void Consider(Ref<T> candidate, float candidateDistance) {
        if (candidateDistance < distance) *this = {candidate, candidateDistance};
    }
};

/// What answers a finger. At most one of the two is set.
struct Pick {
    Ref<ITouchTapOnObject> tapTarget;
    Ref<ITouchDraggable> draggable;
};

// Candidates are ranked by the distance to their object's position, not to the collider that was
// hit, so a large object touched at its rim can lose to a small one beside it. An object that is
// both a tap target and draggable counts as a tap target while it allows touch, and can be dragged
// only when it does not.
Pick PickNear(Vec2 point) {
    Nearest<ITouchTapOnObject> tap;
    Nearest<ITouchDraggable> drag;
    // A cast of zero length finds what overlaps the circle around the point.
    for (const PhysicsHit& hit : Physics::CircleCastAll(point, kFingerRadius, Vec2(0))) {
        const float distance = glm::distance(point, Vec2(hit.transform->Position()));
        if (const auto target = hit.transform->GetComponent<ITouchTapOnObject>(); target && target->AllowTouch()) {
            tap.Consider(target, distance);
        } else if (const auto object = hit.transform->GetComponent<ITouchDraggable>(); object && object->AllowDrag()) {
            drag.Consider(object, distance);
        }
    }
    // A tie goes to the draggable. When nothing was found both distances are still 1000, and the
    // empty draggable makes an empty pick.
    return tap.distance < drag.distance ? Pick{.tapTarget = tap.found} : Pick{.draggable = drag.found};
}

void TraceListener(std::string_view action, const TouchManager::Listener& listener) {
    Trace(kLogFilter, "{} touch listener: {}", action,
          listener ? listener.As<Object>()->GetType().name : "(destroyed)");
}

bool Holds(const std::vector<TouchManager::Listener>& listeners, const TouchManager::Listener& listener) {
    return std::ranges::find(listeners, listener) != listeners.end();
}

// Runs the step at once when there is a manager, and otherwise when one is initialized, so
// listeners may register before it exists. The step is copied into the handler because the
// caller's function may be gone by then.
void WhenManagerExists(const std::function<void(TouchManager&)>& step) {
    if (const Ref<TouchManager> manager = TouchManager::Instance()) return step(*manager);
    TouchManager::OnInitializedSingleton().Add(Lifetime::OfRuntime(), [step] { step(*TouchManager::Instance()); });
}

}  // namespace

void TouchManager::AddTouchListener(Listener listener) {
    WhenManagerExists([listener](TouchManager& manager) {
        // Adding also lifts a block, which keeps a listener out of both lists at once; adding it
        // twice changes nothing.
        std::erase(manager.m_longTouchListenersBlocked, listener);
        if (Holds(manager.m_longTouchListeners, listener)) return;
        manager.m_longTouchListeners.push_back(listener);
        TraceListener("Added", listener);
    });
}

void TouchManager::RemoveTouchListener(Listener listener) {
    WhenManagerExists([listener](TouchManager& manager) {
        TraceListener("Removed", listener);
        std::erase(manager.m_longTouchListeners, listener);
        std::erase(manager.m_longTouchListenersBlocked, listener);
    });
}

Touch TouchManager::FirstTouch(std::span<const Touch> touches) { return touches.empty() ? Touch{} : touches.front(); }
Touch TouchManager::LastTouch(std::span<const Touch> touches) { return touches.empty() ? Touch{} : touches.back(); }

// The prefix decides: false for "PassThrough", true for "NoPass", and no answer for other names.
std::optional<bool> TouchManager::CaptureGestureHandler(const SceneObject& object) {
    if (object.Name().starts_with("PassThrough")) return false;
    if (object.Name().starts_with("NoPass")) return true;
    return std::nullopt;
}

void TouchManager::ForceEndLongTouch() {
    if (m_longPressGesture) m_longPressGesture->Reset();
}

void TouchManager::ForceDragEnd() {
    if (!m_longPressGesture || !m_draggingObject) return;
    const Draggable dragged = m_draggingObject;
    const Vec2 velocity = m_longPressGesture->Velocity();
    // The drag is forgotten before the callback, so an `OnDragEnded` that calls `ForceDragEnd`
    // again finds nothing to end and is not told twice.
    ForgetDrag();
    dragged->OnDragEnded(velocity.x, velocity.y);
}

void TouchManager::Start() {
    InitializeTouches();
    ScenesManager::OnSceneLoaded().Add(this, &TouchManager::InitializeTouches);
}

void TouchManager::InitializeTouches() {
    Trace(kLogFilter, "Initializing Touches");
    CreateLongPressGesture(kPressSeconds);
    Gestures::SetCaptureRule(&CaptureGestureHandler);
}

void TouchManager::CreateLongPressGesture(float time) {
    // Initialization runs again after scene loads; without this removal, the old recognizer would
    // be left beside the new one.
    Gestures::Remove(m_longPressGesture);
    m_longPressGesture =
        Gestures::Add<CustomLongPressGestureRecognizer>({this, &TouchManager::LongPressGestureCallback});
    m_longPressGesture->minimumDuration = time;
}

void TouchManager::LongPressGestureCallback(const Gesture& gesture) {
    const Ref<ScenesManager> scenes = ScenesManager::Instance();
    const Ref<Camera> camera = Constants::Cam::Main();
    // Touches are ignored while a scene loads or no main camera exists, since no world position
    // could be trusted to mean anything to the receivers.
    if ((scenes && scenes->IsLoadingScene()) || !camera || gesture.State() == GestureState::Failed) return;

    const Vec2 point = LastTouch(gesture.Touches()).position;
    m_currentTouchPos = camera->orthographic ? camera->ScreenToWorld({point, 0}) : camera->ScreenToPlane(point);
    if (gesture.State() == GestureState::Began) {
        BeginLongTouchInternal(m_currentTouchPos);
    } else if (gesture.State() == GestureState::Executing) {
        UpdateLongTouchInternal(m_currentTouchPos);
    } else {
        // Any state other than began, executing or failed ends the touch.
        EndLongTouchInternal(m_currentTouchPos, gesture.Velocity());
    }
}

// Calls the listeners from the newest to the oldest. With none active there is nobody to serve, so
// the gesture is reset instead.
template <class Visit>
void TouchManager::VisitListeners(Visit visit) {
    if (m_longTouchListeners.empty()) return ForceEndLongTouch();
    // A copy, because a visit may add, remove or block listeners. One removed by an earlier visit
    // is skipped by the check below, and one added meanwhile waits for the next event.
    const std::vector<Listener> listeners(m_longTouchListeners.rbegin(), m_longTouchListeners.rend());
    for (const Listener& listener : listeners) {
        if (!listener) {
            RemoveTouchListener(listener);
        } else if (Holds(m_longTouchListeners, listener)) {
            Guarded(listener.GetHandle(), [&] { visit(listener); });
        }
    }
}

void TouchManager::BeginLongTouchInternal(Vec3 worldPos) {
    // Clears what is left of a drag whose end was not delivered, for instance because a scene was
    // loading.
    ForgetDrag();
    const auto [tapTarget, draggable] = PickNear(Vec2(worldPos));
    // A tap target that returns false ends the whole touch here, before the listeners hear of it.
    if (tapTarget && !tapTarget->OnTapOnObject(worldPos)) return ForceEndLongTouch();
    if (draggable) {
        BeginDrag(draggable);
        // `OnDragBegan` may have destroyed the object; the touch then stops here, as it does for
        // one that keeps it to itself.
        if (!draggable || !draggable->AllowLongTouchToPass()) return;
    }
    // Must come before the visit, so that listeners which allow touch again hear of this very
    // touch.
    UnblockListeners();
    VisitListeners(
        [&](const Listener& listener) { listener->AllowTouch() ? listener->OnTouchBegan(worldPos) : Block(listener); });
}

void TouchManager::UpdateLongTouchInternal(Vec3 worldPos) {
    if (const Draggable dragged = m_draggingObject) {
        if (!dragged->AllowDrag()) return ForceDragEnd();
        // From here on, listeners receive the dragged object's place, with its own z, instead of
        // the finger's.
        if (dragged->MoveDrag()) worldPos = MoveDraggedObject(Vec2(worldPos));
        dragged->OnDragUpdated();
        if (!dragged || !dragged->AllowLongTouchToPass()) return;
    }
    VisitListeners([&](const Listener& listener) {
        if (listener->AllowTouch()) return listener->OnTouchUpdated(worldPos);
        // Blocked first, so that it stays away if it answers by removing itself.
        Block(listener);
        listener->OnTouchEnded(worldPos, 0, 0);
    });
}

void TouchManager::EndLongTouchInternal(Vec3 worldPos, Vec2 velocity) {
    if (const Draggable dragged = m_draggingObject) {
        // Kept aside because `ForceDragEnd` clears the member, and the joint has to be switched
        // off or it would go on pulling at its last target.
        const Ref<TargetJoint> joint = m_currentTargetJoint;
        ForceDragEnd();
        if (joint) joint->SetEnabled(false);
        if (!dragged || !dragged->AllowLongTouchToPass()) return;
    }
    VisitListeners([&](const Listener& listener) {
        listener->AllowTouch() ? listener->OnTouchEnded(worldPos, velocity.x, velocity.y) : Block(listener);
    });
}

void TouchManager::BeginDrag(Draggable draggable) {
    // Set before the callback, so that `OnDragBegan` can already call `ForceDragEnd`. The check
    // after it then finds no drag and leaves the body and joint unset.
    m_draggingObject = draggable;
    draggable->OnDragBegan();
    if (!m_draggingObject) return;

    Transform& transform = *draggable->DraggedTransform();
    if (draggable->DraggingType() == DragType::rigidbody2D) {
        m_currentMovingBody = transform.GetComponent<RigidBody>();
        if (!m_currentMovingBody)
            Log::Error("{}: Drag Object without rb2d component. Please assign!", transform.Path());
    } else if (draggable->DraggingType() == DragType::targetJoint) {
        // An object without a joint gets one, which stays on it after the drag.
        m_currentTargetJoint = transform.GetOrAddComponent<TargetJoint>();
        if (!m_currentTargetJoint) {
            return Log::Error("{}: Drag Object without targetJoint component. Please assign!", transform.Path());
        }
        m_currentTargetJoint->SetEnabled(true);
    }
}

Vec3 TouchManager::MoveDraggedObject(Vec2 position) {
    Transform& transform = *m_draggingObject->DraggedTransform();
    if (m_draggingObject->DraggingType() == DragType::transform) {
        transform.SetPositionXY(position);
    } else if (m_currentMovingBody) {
        m_currentMovingBody->MovePosition(position);
    } else if (m_currentTargetJoint) {
        m_currentTargetJoint->SetTarget(position);
    }
    // A finger at (3, 2) and an object at z = -5 give (3, 2, -5). For a body or joint this is the
    // target, which the object may not have reached yet.
    return {position, transform.Position().z};
}

void TouchManager::ForgetDrag() {
    m_draggingObject = nullptr;
    m_currentMovingBody = nullptr;
    m_currentTargetJoint = nullptr;
}

void TouchManager::UnblockListeners() {
    // Visiting blocks the newest first, so reversing restores the order: A, B, C are blocked as C,
    // B, A and return as A, B, C. The copy is needed because the loop erases from the list.
    const std::vector<Listener> blocked(m_longTouchListenersBlocked.rbegin(), m_longTouchListenersBlocked.rend());
    for (const Listener& listener : blocked) {
        // Those that still refuse touch stay blocked, while destroyed ones fall through to be
        // erased and are not put back.
        if (listener && !listener->AllowTouch()) continue;
        std::erase(m_longTouchListenersBlocked, listener);
        if (listener) m_longTouchListeners.push_back(listener);
    }
}

void TouchManager::Block(Listener listener) {
    std::erase(m_longTouchListeners, listener);
    m_longTouchListenersBlocked.push_back(listener);
}

}  // namespace QY
ENGINE_REGISTER(QY::TouchManager);
