#pragma once

#include <bitset>
#include <vector>

#include "engine/input/touch.h"
#include "framework/core/singleton.h"
#include "worlds/dunmarrow/driving/input/touch_info_dm.h"

namespace Engine {
class Camera;
}

namespace DM {
class Physicstouch;
}

namespace DM::Managers {

/// Keeps a record of every finger, and drives the `IInteractable` that holds it. Objects ask through `VBTouchInfo`.
class TouchManagerDM : public Singleton<TouchManagerDM> {
public:
    using Interactable = Engine::Ref<Interfaces::IInteractable>;
    using Colliders = std::vector<Engine::Ref<Engine::Collider>>;

    static void Describe(Engine::Type<TouchManagerDM>& type);

    /// The first that accepts touches, else whatever the last collider leads to. `transform` gets that collider's.
    static Interactable GetIInteractableFromColliders(const Colliders& colliders,
                                                      Engine::Ref<Engine::Transform>& transform,
                                                      bool checkChildrenAndParent);
    /// The first, whether or not it accepts touches.
    static Interactable GetIInteractableFromColliders(const Colliders& colliders, bool checkChildrenAndParent);
    static Interactable GetIInteractableFromCollider(const Engine::Collider& collider);
    /// A free record that is on no list.
    static TouchRecord AssignTouchInfoToInteractable(int touchID);

    int NumberOfTouches() const { return static_cast<int>(currentTouches.size()); }
    Engine::Vec3 ActiveTouchPos() const { return activeTouchPosition; }
    void SetActiveTouchPos(Engine::Vec3 position) { activeTouchPosition = position; }

    bool allowTouch = true;
    /// Off, one object is held at a time, there are no records, and objects only hear `OnTouchBegan`.
    bool allowMultitouch = true;
    Engine::LayerMask interactableObjectsLayer = Engine::LayerMask::All();
    bool allowToTakeObjects = true;                       ///< whether loose props can be picked up
    std::vector<Engine::Ref<Physicstouch>> objectsTaken;  ///< the props add and remove themselves

    std::vector<Engine::Touch> touchStates;    ///< the fingers as of the last update
    std::vector<TouchRecord> currentTouches;   ///< oldest first
    Interactable currentInteractableSelected;  ///< under the latest new finger
    int CurrentSingleTouchID = -1;
    bool isUsingTool = false;  ///< that object is held
    Engine::Vec3 activeTouchPosition{0};

private:
    static constexpr int kMaxFingers = 25;

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void NewLevelLoaded() { usingTouch.reset(); }
    void ReleaseSingleTouch();
    void FollowSingleTouch(const Engine::Touch& touch, const Engine::Camera& camera);
    void BeginSingleTouch(int finger, Engine::Vec3 point);
    void BeginTouch(int finger, Engine::Vec3 point);
    /// Looks under the point. Gives the foremost collider if something there accepts touches.
    Engine::Ref<Engine::Collider> SelectAt(Engine::Vec3 point, Engine::Ref<Engine::Transform>& reachedBy);
    void Hold(int finger);
    /// A finger that was already down when the scene opened touches nothing, but it can drive.
    void AdoptIfUnknown(const Engine::Touch& touch);
    /// False when the records did not match the fingers, which ends this frame's work.
    bool KeepUpRecord(const Engine::Touch& touch, const Engine::Camera& camera);
    Engine::Vec3 WorldPoint(const Engine::Touch& touch, const Engine::Camera& camera) const;

    std::bitset<kMaxFingers> usingTouch;
    float zPosition = 0;  ///< of the object last touched; every finger is given this depth
    bool lastAllowMultiTouch = true;
    size_t lastCurrentTouches = 0;
};

}  // namespace DM::Managers
