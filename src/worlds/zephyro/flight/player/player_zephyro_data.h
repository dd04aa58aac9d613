#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/modular/variables.h"
#include "worlds/zephyro/flight/player/player_movement_data.h"

namespace ZEPHYRO {

/// The look of a plane drawn as vector art: its body at rest and in the two frames of a turn, and its pilot.
class PlayerAnimationData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerAnimationData>& type);

    float bodyScaleMultiplier = 1;
    Engine::AssetRef<Engine::Sprite> bodySVGAsset;
    Engine::AssetRef<Engine::Sprite> bodyTurningFirstFrameSVGAsset;
    Engine::AssetRef<Engine::Sprite> bodyTurningSecondFrameSVGAsset;
    float turningAnimationFrameSwitchTime = 0.05f;  ///< seconds
    bool freeTrailsWhenTurning = true;
    std::string animationSkin = "plane";  ///< the pilot's skin
    Engine::Vec2 animationLocalPosition{0};
    bool hasHeliceAnimation = false;
    std::string heliceAnimationName;  ///< played on track 1
    Engine::Vec2 hatLocalPosition{0};
    float hatLocalScale = 1;
    float hatLocalRotationZ = -10;  ///< degrees
};

/// The look of a plane drawn as sprites. It has no propeller animation.
class PlayerAnimationSpriteData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerAnimationSpriteData>& type);

    float bodyScaleMultiplier = 1;
    Engine::AssetRef<Engine::Sprite> bodyAsset;
    Engine::AssetRef<Engine::Sprite> bodyTurningFirstFrameAsset;
    Engine::AssetRef<Engine::Sprite> bodyTurningSecondFrameAsset;
    float turningAnimationFrameSwitchTime = 0.05f;
    bool freeTrailsWhenTurning = true;
    std::string animationSkin = "plane";
    Engine::Vec2 animationLocalPosition{0};
    Engine::Vec3 animationLocalScale{1};
    Engine::Vec2 hatLocalPosition{0};
    float hatLocalScale = 1;
    float hatLocalRotationZ = -10;
};

/// One plane: its code, how it flies and how it looks. Loaded by address when the child picks it.
class PlayerZephyroData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerZephyroData>& type);

    /// Its runtime text, or empty without a code.
    std::string Code() const { return PlayerCode ? PlayerCode->text() : std::string(); }

    Engine::AssetRef<QY::Modular::StringVariable> PlayerCode;
    int Id = 0;
    Engine::AssetRef<PlayerMovementData> Movement;
    bool useSvgOld = true;  ///< vector art and `Animation`; else sprites and `SpriteAnimation`
    Engine::AssetRef<PlayerAnimationSpriteData> SpriteAnimation;
    Engine::AssetRef<PlayerAnimationData> Animation;
    Engine::AssetRef<QY::Modular::StringVariable> LavomaticAddress;
    bool isBalloon = false;
};

}  // namespace ZEPHYRO
