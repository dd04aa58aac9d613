/*
 * Gives the engine the names and members of the three assets that make up a plane, and registers
 * each type. PlayerZephyroData is the entry point: it refers to the movement data and to the two
 * possible looks. A new member has to be added to its Describe as well as to the class, or the
 * engine is not told of it here.
 */
#include "worlds/zephyro/flight/player/player_zephyro_data.h"

namespace ZEPHYRO {

void PlayerAnimationData::Describe(Engine::Type<PlayerAnimationData>& type) {
    using Self = PlayerAnimationData;
    type.Field("bodyScaleMultiplier", &Self::bodyScaleMultiplier);
    type.Field("bodySVGAsset", &Self::bodySVGAsset);
    type.Field("bodyTurningFirstFrameSVGAsset", &Self::bodyTurningFirstFrameSVGAsset);
    type.Field("bodyTurningSecondFrameSVGAsset", &Self::bodyTurningSecondFrameSVGAsset);
    type.Field("turningAnimationFrameSwitchTime", &Self::turningAnimationFrameSwitchTime);
    type.Field("freeTrailsWhenTurning", &Self::freeTrailsWhenTurning);
    type.Field("animationSkin", &Self::animationSkin);
    type.Field("animationLocalPosition", &Self::animationLocalPosition);
    type.Field("hasHeliceAnimation", &Self::hasHeliceAnimation);
    type.Field("heliceAnimationName", &Self::heliceAnimationName);
    type.Field("hatLocalPosition", &Self::hatLocalPosition);
    type.Field("hatLocalScale", &Self::hatLocalScale);
    type.Field("hatLocalRotationZ", &Self::hatLocalRotationZ);
}
ENGINE_REGISTER(PlayerAnimationData);

// Differs from the vector look in more than its picture names: it has a scale for the pilot's
// animation and no propeller fields. Code that handles both looks cannot assume the same set of
// members.
void PlayerAnimationSpriteData::Describe(Engine::Type<PlayerAnimationSpriteData>& type) {
    using Self = PlayerAnimationSpriteData;
    type.Field("bodyScaleMultiplier", &Self::bodyScaleMultiplier);
    type.Field("bodyAsset", &Self::bodyAsset);
    type.Field("bodyTurningFirstFrameAsset", &Self::bodyTurningFirstFrameAsset);
    type.Field("bodyTurningSecondFrameAsset", &Self::bodyTurningSecondFrameAsset);
    type.Field("turningAnimationFrameSwitchTime", &Self::turningAnimationFrameSwitchTime);
    type.Field("freeTrailsWhenTurning", &Self::freeTrailsWhenTurning);
    type.Field("animationSkin", &Self::animationSkin);
    type.Field("animationLocalPosition", &Self::animationLocalPosition);
    type.Field("animationLocalScale", &Self::animationLocalScale);
    type.Field("hatLocalPosition", &Self::hatLocalPosition);
    type.Field("hatLocalScale", &Self::hatLocalScale);
    type.Field("hatLocalRotationZ", &Self::hatLocalRotationZ);
}
ENGINE_REGISTER(PlayerAnimationSpriteData);

void PlayerZephyroData::Describe(Engine::Type<PlayerZephyroData>& type) {
    using Self = PlayerZephyroData;
    // Marked as required, yet Code() still copes with a missing variable by returning an empty
    // text.
    type.Field("PlayerCode", &Self::PlayerCode).Required();
    type.Field("Id", &Self::Id);
    type.Field("Movement", &Self::Movement).Required();
    type.Field("useSvgOld", &Self::useSvgOld);
    // Neither look is required, because useSvgOld selects one of them: a plane with useSvgOld set
    // needs Animation and can leave this one empty.
    type.Field("SpriteAnimation", &Self::SpriteAnimation);
    type.Field("Animation", &Self::Animation);
    type.Field("LavomaticAddress", &Self::LavomaticAddress);
    type.Field("isBalloon", &Self::isBalloon);
}
ENGINE_REGISTER(PlayerZephyroData);

}  // namespace ZEPHYRO
