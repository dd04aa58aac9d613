#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween_player.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

namespace ZEPHYRO {

class PlayerControllerZephyro;

/// The living title screen of either edition: the plane flies across again and again, each pass with another of the
/// vehicles listed, the decorations play their little tweens now and then, and the sky blends into other colours.
/// The child cannot steer while it shows; leaving hands the plane back to normal flight.
class ZephyroMainMenuSceneController : public Engine::Behaviour {
public:
    /// One pair of sky colours, read from the variables' runtime values.
    struct TwoModularColors {
        static void Describe(Engine::Type<TwoModularColors>& type);

        std::string id;  ///< a label for whoever sets the scene up
        Engine::AssetRef<QY::Modular::ColorVariable> colorTop;
        Engine::AssetRef<QY::Modular::ColorVariable> colorBottom;
    };

    static void Describe(Engine::Type<ZephyroMainMenuSceneController>& type);

    /// Sends the next vehicle across.
    void ResetPlane();
    void LaunchRandomAnimation();
    /// Now when the world is open, else as soon as it is.
    void InstantiatePlayer();
    void OnGameManagerInitAction();
    /// The end of a decoration's tween: every decoration goes back to where it started and stays shown.
    void SetOnAnimFalse();
    /// The end of one decoration's tween: it goes back to where it started and hides.
    void SetOnAnimFalse(Engine::Ref<Engine::Transform> animated);

    int LastIndex() const { return m_lastIndex; }
    bool ChangingSky() const { return m_changingSky; }
    bool PlayingAnimation() const { return m_playingAnimation; }

    Engine::AssetRef<PlayerZephyroModularData> planeData;
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> playerCodes;
    Engine::AssetRef<QY::Modular::BoolVariable> allowTouch;
    Engine::Ref<Engine::Transform> firstPosition;
    Engine::Ref<Engine::Transform> outsidePosition;
    Engine::Ref<Engine::Transform> targetPosition;
    std::vector<Engine::Ref<Engine::TweenPlayer>> animations;
    bool oneAnimationAtATime = false;
    float vehicleSpeed = 3;
    Engine::Vec2 minMaxRandomAnimationTime{2, 5};  ///< seconds between two decorations' tweens
    bool changeSky = true;
    Engine::AssetRef<QY::Modular::ColorVariable> colorTop;
    Engine::AssetRef<QY::Modular::ColorVariable> colorBottom;
    float skyTweenTime = 4;                        ///< seconds of one blend
    Engine::Vec2 minMaxRandomSkyChangeTime{4, 8};  ///< seconds between two blends
    std::vector<TwoModularColors> skyColors;       ///< the first is the sky at start

private:
    // How far a space craft's pass reaches beyond the others', in the target's local x.
    static constexpr float kSpaceCraftExtraReach = 7;
    // A balloon flies this much lower than the others.
    static constexpr float kBalloonDrop = 1;
    // A helicopter leans into its way, in degrees.
    static constexpr float kHelicopterLean = -20;
    static constexpr float kArrivalDistance = 1;
    static constexpr int kExtraDraws = 10;
    static constexpr int kFramesToWaitForData = 200;
    // The first blend comes this much later than the others, in seconds.
    static constexpr float kFirstSkyDelay = 3;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine Begin();

    void UndoVehicleChange(const std::string& code);
    void ApplyVehicleChange(const std::string& code);
    void BlendSky();
    static void ShiftLocal(Engine::Transform& transform, Engine::Vec2 offset);

    Engine::Ref<PlayerControllerZephyro> m_playerController;
    bool m_init = false;
    int m_lastIndex = -1;
    bool m_isFirstPlane = true;
    Engine::Ref<Engine::TweenPlayer> m_lastAnimation;
    bool m_playingAnimation = false;
    std::vector<Engine::Vec3> m_startAnimPositions;
    std::vector<Engine::Quat> m_startRotations;
    std::vector<Engine::Vec3> m_startScales;
    float m_timeToWait = 1;
    float m_animationTimer = 0;
    bool m_changingSky = false;
    float m_timerSky = 0;
    float m_skyTimeToWait = 1;
    const TwoModularColors* m_lastRandomColors = nullptr;
};

}  // namespace ZEPHYRO
