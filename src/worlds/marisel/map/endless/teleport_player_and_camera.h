#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace WX {

class BackgroundParallax;

/// Makes a map endless whose far end repeats its beginning: at the crossing line it carries the submarine, the camera,
/// the backdrop and the pooled objects back (or on) by one map length, all in one frame.
class TeleportPlayerAndCamera : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TeleportPlayerAndCamera>& type);

    static constexpr int kFramesToWait = 50000;
    static constexpr float kParallaxPause = 0.05f;  ///< seconds

    /// With true, the teleporter carries them from now on; with false it lets them go.
    void SetPlayerAndCamAsChild(bool child);

    Engine::Ref<Engine::Transform> teleportPosition;  ///< its x is the crossing line
    Engine::Ref<Engine::SceneObject> startPointOfMap;
    Engine::Ref<Engine::SceneObject> middlePointOfMap;
    Engine::Ref<Engine::SceneObject> endPointOfMap;
    Engine::Ref<BackgroundParallax> parallax;

private:
    void Start() override;
    void Update() override;
    Engine::Routine Initialize();
    void HoldPooledObjects(bool hold);
    void Carry(Engine::SceneObject& to);
    float CameraX() const;

    bool isInEndOfMap = false;
    bool playerIsInSecondHalfOfMap = false;
    bool lastPlayerIsInSecondHalfOfMap = false;
    bool initialized = false;
};

/// Makes a map endless by moving its pieces round the submarine: one that lies too far behind is put ahead.
class MapLooper : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapLooper>& type);

    std::vector<Engine::Ref<Engine::Transform>> mapPieces;  ///< left to right
    float playerMargins = 30;                               ///< world units; author it at half the loop or more

    /// A piece that has just been carried round, and how far along x.
    Engine::Event<Engine::Ref<Engine::Transform>, float> onPieceCarried;

private:
    void Start() override;
    void Update() override;

    float xMargin = 0;  ///< the loop's length
};

}  // namespace WX
