/*
 * Passes calls from data on to a skeleton animation. The setters only store a name and a track,
 * which take effect at the next PlayStoredAnimation. Start keeps the renderer and the first
 * animation name, so the sorting calls and the return to idle depend on it having run.
 */
#include "app_shell/widgets/minigame_experiments_character_controller.h"

using namespace Engine;

void MinigameExperimentsCharacterController::Describe(Type<MinigameExperimentsCharacterController>& type) {
    using Self = MinigameExperimentsCharacterController;
    type.Field("skeletonAnimation", &Self::skeletonAnimation).Required();
    type.Field("animName", &Self::animName);
    type.Field("trackIndex", &Self::trackIndex);
    type.Operation("SetLayer", &Self::SetLayer);
    type.Operation("SetLayerOrder", &Self::SetLayerOrder);
    type.Operation("SetAnimName", &Self::SetAnimName);
    type.Operation("SetTrackIndex", &Self::SetTrackIndex);
    type.Operation("SetSkinName", &Self::SetSkinName);
    type.Operation("PlayStoredAnimation", &Self::PlayStoredAnimation);
    type.Operation("SetDefaultAnimOnComplete", &Self::SetDefaultAnimOnComplete);
    type.Check([](const Self& self, Checker& checker) {
        // The reference may be unset here, and then there is no skeleton to check the name
        // against.
        if (self.skeletonAnimation) self.skeletonAnimation->CheckAnimation(checker, self.animName);
    });
}
ENGINE_REGISTER(MinigameExperimentsCharacterController);

void MinigameExperimentsCharacterController::Start() {
    m_renderer = skeletonAnimation;
    // From here on SetAnimName changes what is played, but not what follows it.
    m_defaultAnim = animName;
}

void MinigameExperimentsCharacterController::SetLayer(const std::string& layer) {
    if (m_renderer) m_renderer->sortingLayer = SortingLayerNamed(layer);
}

void MinigameExperimentsCharacterController::SetLayerOrder(int order) {
    if (m_renderer) m_renderer->order = order;
}

void MinigameExperimentsCharacterController::PlayStoredAnimation(bool looping) {
    skeletonAnimation->SetAnimation(trackIndex, animName, looping);
    // Queued on the same track: with "idle" held at the start and "wave" stored since, "wave"
    // plays and "idle" then loops.
    skeletonAnimation->AddAnimation(trackIndex, m_defaultAnim, true);
}

RoutineHandle MinigameExperimentsCharacterController::SetDefaultAnimOnComplete(float time) {
    // The idle name is read when the delay ends, not when the call is made.
    return CallAfter(time, [this] { skeletonAnimation->SetAnimation(0, m_defaultAnim, true); });
}
