#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/road/block_address.h"

namespace DM {

class WheelJointCarMovement;

/// One layer of scenery: a row of pieces drawn at random, side by side, or scattered as clouds. With `loop` it lags
/// behind the camera, and moves the pieces that the player has left behind to the front.
class ParalaxLayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ParalaxLayer>& type);

    /// Tints all its pictures, now or once they are there. A layer without `loop` never takes it.
    void SetColor(Engine::Color color);
    /// `forceReposition` moves every piece forward by the layer's length.
    void RepositionAll(bool forceReposition);

    std::string addressablesPath = kBlocksAddressablesPath;
    int numberOfSpawns = 60;
    std::vector<std::string> parallaxObjectsPath;  ///< templates, below `addressablesPath`
    Engine::Vec3 startScale{1};
    Engine::Vec2 parallaxMovement{-0.75f, 0};  ///< 0 stands still in the world; 1 moves with the camera
    Engine::Vec3 parallaxOffset{0};
    bool fadeOutAfterLoading = false;  ///< it takes the loading screen down

    bool isCloud = false;
    Engine::Vec2 cloudYRange{0, 40};
    Engine::Vec2 cloudScaleRange{0.5f, 1.5f};
    Engine::Vec2 cloudDistanceRange{22, 40};
    bool moveWhenCarIsStopped = false;  ///< the clouds drift
    float cloudSpeed = 0.02f;

    bool loop = false;
    bool useCar = true;             ///< else distances count from x = 0
    bool invertedParallax = false;  ///< the pieces gain on the player
    float repositionIfDistanceFromCarIsBigerThan = 100;
    bool useTimeToCalculate = true;   ///< else by the distance driven
    float timeToUpdatePositions = 5;  ///< seconds
    float distanceTravelledToUpdatePositions = 10;

private:
    void Start() override { StartRoutine(Fill()); }
    /// Late, so that it does not trail the camera by a frame.
    void LateUpdate() override;

    Engine::Routine Fill();
    void AddPiece(const Engine::AssetRef<Engine::Template>& original);
    void InstantiateBG(Engine::Transform& piece);
    void InstantiateCloud(Engine::Transform& piece);
    void StartLooping();
    Engine::Routine PlaceStartOffsetDependingOnCar();
    void GatherRoundCar();
    void FollowCamera();
    void DriftClouds();
    bool RepositioningIsDue();

    std::vector<Engine::Ref<Engine::Transform>> listOfObjects;
    Engine::Ref<WheelJointCarMovement> car;
    Engine::Vec3 parallaxStartPos{0};
    float distanceBetweenAllBlocks = 0;  ///< the layer's length
    float xPosProgress = 0;              ///< of the next piece
    float previousXPos = -10000;         ///< the player's, at the last repositioning
    float timer = 0;
    std::optional<Engine::Color> m_newColor;
    bool m_init = false;
};

}  // namespace DM
