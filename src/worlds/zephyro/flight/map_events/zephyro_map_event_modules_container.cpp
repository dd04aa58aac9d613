/*
 * Registers one bundle of shared variables, signals and a sound, so that a mission and its
 * animations reach them through a single reference. It has no behaviour of its own: others read
 * and write the fields directly.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_modules_container.h"

namespace ZEPHYRO {

void ZephyroMapEventModulesContainer::Describe(Engine::Type<ZephyroMapEventModulesContainer>& type) {
    using Self = ZephyroMapEventModulesContainer;
    type.Field("CustomCamPosition", &Self::CustomCamPosition);
    type.Field("CurrentPlayerPosition", &Self::CurrentPlayerPosition);
    type.Field("CamIsFollowingPlayer", &Self::CamIsFollowingPlayer);
    type.Field("CamCustomTargetSize", &Self::CamCustomTargetSize);
    type.Field("PlayerSpeedMultiplier", &Self::PlayerSpeedMultiplier);
    // ZephyroMapEventAnimation::Play writes this and the size time below, each at no less than 0.5
    // seconds, and skips whichever is not assigned.
    type.Field("CameraSmoothTime", &Self::CameraSmoothTime);
    type.Field("CameraSmoothSizeTime", &Self::CameraSmoothSizeTime);
    type.Field("GoingToCustomPosition", &Self::GoingToCustomPosition);
    type.Field("PlayerInEvent", &Self::PlayerInEvent);
    type.Field("CharactersMainPath", &Self::CharactersMainPath);
    type.Field("CharactersArray", &Self::CharactersArray);
    type.Field("PlayIdleAnimationEvent", &Self::PlayIdleAnimationEvent);
    type.Field("OnEventFinishedAnimationToPlayEvent", &Self::OnEventFinishedAnimationToPlayEvent);
    type.Field("OnGoodFeedbackEvent", &Self::OnGoodFeedbackEvent);
    type.Field("GoodFeedbackSound", &Self::GoodFeedbackSound);
}
ENGINE_REGISTER(ZephyroMapEventModulesContainer);

}  // namespace ZEPHYRO
