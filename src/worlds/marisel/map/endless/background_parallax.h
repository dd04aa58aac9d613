#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// Slides each layer of a map's backdrop by its share of the camera's sideways movement, so that the layers seem to lie
/// at different depths, and brings pieces that have fallen far behind round to the front.
class BackgroundParallax : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BackgroundParallax>& type);

    struct ForceAndBackgrounds {
        static void Describe(Engine::Type<ForceAndBackgrounds>& type);

        std::string name;
        Engine::Ref<Engine::Transform> parallaxParent;
        float effectForce = 0;  ///< 0 keeps the layer still in the world; 1 keeps it with the camera
        bool loop = true;
        bool isSprite = true;  ///< each piece is one sprite; otherwise a group of them
        bool moveOnlyWhenPlayerIsNear = false;

        std::vector<Engine::Ref<Engine::Transform>> pieces;
        float xMargin = 0;  ///< how far a looping piece is carried round
    };

    static constexpr float kLoopPeriod = 2;      ///< seconds of camera movement between rearrangements
    static constexpr float kGroupPieceGap = 15;  ///< world units added to a group piece's width

    void PlayParallax(bool playing) { play = playing; }
    void PauseParallaxXTime(float time);
    void RepositionLoopPieces();

    Engine::Ref<Engine::Transform> parent;
    bool useTeleporterAsParent = true;
    float smoothing = 1;                 ///< a second
    float playerMinDistanceToMove = 50;  ///< world units
    std::vector<ForceAndBackgrounds> parallaxEffects;
    bool play = true;
    float distanceToReplace = 300;  ///< world units

private:
    void Wake() override;
    void Start() override;
    void LateUpdate() override;
    static float MeasureLoop(const ForceAndBackgrounds& layer);

    std::vector<float> parallaxScales;
    Engine::Ref<Engine::Transform> cam;
    Engine::Vec3 previousCamPos{0};
    float pausedTimeToWait = 0;
    bool pausedForXTime = false;
    float timer = 0;
    float loopTimer = 0;
    float lastPlayerXPosition = 0;
};

}  // namespace WX
