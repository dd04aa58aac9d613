/*
 * Switches a step's objects on and off and starts its animations in bulk. HideStepGraphics and
 * ShowStepGraphics set which objects are active, and the play methods start everything at once and
 * return the longest time, so the caller does the waiting. Animations come from the fixed lists
 * and, if the matching flag is set, from transforms held in shared variables, which
 * OnTransformRefs looks up afresh at each call.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

#include <algorithm>

using namespace Engine;

namespace SIMMERLY {

void SimmerlyAnimationsActivatorsController::Describe(Type<SimmerlyAnimationsActivatorsController>& type) {
    using Self = SimmerlyAnimationsActivatorsController;
    type.Field("hiddenObjects", &Self::hiddenObjects);
    type.Field("stayHiddenOnStepLaunched", &Self::stayHiddenOnStepLaunched);
    type.Field("removeOnStepClosed", &Self::removeOnStepClosed);
    type.Field("appearAnimations", &Self::appearAnimations);
    type.Field("disappearAnimations", &Self::disappearAnimations);
    type.Field("useTransformRefsAppearAnims", &Self::useTransformRefsAppearAnims);
    type.Field("useTransformRefsDisapearAnims", &Self::useTransformRefsDisapearAnims);
    type.Field("transformRefs", &Self::transformRefs);
}
ENGINE_REGISTER(SimmerlyAnimationsActivatorsController);

// The template can be defined here because it is private and its uses are all below. It skips
// variables that are unset or hold no transform without a word, and logs only a transform that
// lacks the animation. The result keeps the order of transformRefs and does not drop duplicates.
template <class Animation>
std::vector<Ref<Animation>> SimmerlyAnimationsActivatorsController::OnTransformRefs(const char* emptyMessage,
                                                                                    bool logEmpty) const {
    std::vector<Ref<Animation>> found;
    for (size_t i = 0; i < transformRefs.size(); ++i) {
        const auto& variable = transformRefs[i];
        if (!variable || !variable->Transform()) continue;
        if (const auto animation = variable->Transform()->template GetComponent<Animation>()) {
            found.push_back(animation);
        } else if (logEmpty) {
            Log::Error("{}{} ({})", emptyMessage, i, Path());
        }
    }
    return found;
}

// Logs empty entries and goes on, so one missing reference does not stop the others from being
// initialized.
void SimmerlyAnimationsActivatorsController::InitializeAppearAnimations() {
    for (size_t i = 0; i < appearAnimations.size(); ++i) {
        if (!appearAnimations[i]) {
            Log::Error("appearAnimations empty element at {} ({})", i, Path());
            continue;
        }
        appearAnimations[i]->Initialize();
    }
    if (!useTransformRefsAppearAnims) return;
    for (const auto& animation : OnTransformRefs<SimmerlyAppearAnimation>("appearAnimations empty element at ", true)) {
        animation->Initialize();
    }
}

// Switches off both lists. ShowStepGraphics later brings back only hiddenObjects.
void SimmerlyAnimationsActivatorsController::HideStepGraphics() {
    for (size_t i = 0; i < hiddenObjects.size(); ++i) {
        if (hiddenObjects[i]) {
            hiddenObjects[i]->SetActive(false);
        } else {
            Log::Error("Missing hidden object at: {} ({})", i, Path());
        }
    }
    for (size_t i = 0; i < stayHiddenOnStepLaunched.size(); ++i) {
        if (stayHiddenOnStepLaunched[i]) {
            stayHiddenOnStepLaunched[i]->SetActive(false);
        } else {
            Log::Error("Missing stay hidden object at: {} ({})", i, Path());
        }
    }
}

void SimmerlyAnimationsActivatorsController::ShowStepGraphics() {
    for (size_t i = hiddenObjects.size(); i-- > 0;) {
        if (hiddenObjects[i]) {
            hiddenObjects[i]->SetActive(true);
        } else {
            Log::Error("hiddenObjects empty element at {} ({})", i, Path());
        }
    }
    // Runs after hiddenObjects have been switched on, so an object that is in both lists ends up
    // hidden.
    for (size_t i = stayHiddenOnStepLaunched.size(); i-- > 0;) {
        if (stayHiddenOnStepLaunched[i]) {
            stayHiddenOnStepLaunched[i]->SetActive(false);
        } else {
            Log::Error("Stay hidden on launch empty element at {} ({})", i, Path());
        }
    }
    // Initializes the animations once the objects have their new active state. Empty entries are
    // passed over silently here, while InitializeAppearAnimations logs them.
    for (const auto& animation : appearAnimations) {
        if (animation) animation->Initialize();
    }
    if (!useTransformRefsAppearAnims) return;
    for (const auto& animation : OnTransformRefs<SimmerlyAppearAnimation>("transform ref empty element at ", true)) {
        animation->Initialize();
    }
}

float SimmerlyAnimationsActivatorsController::PlayAppearAnimations() {
    float longest = 0;
    auto play = [&longest](const Ref<SimmerlyAppearAnimation>& animation) {
        animation->PlayAnimation();
        longest = std::max(longest, animation->GetTotalTime());
    };
    for (const auto& animation : appearAnimations) {
        if (animation) play(animation);
    }
    if (useTransformRefsAppearAnims) {
        // An animation that is in the list and also sits on one of these transforms is played
        // twice.
        for (const auto& animation :
             OnTransformRefs<SimmerlyAppearAnimation>("transform refs empty element at ", true)) {
            play(animation);
        }
    }
    return longest;
}

// Works like PlayAppearAnimations, with the transforms under a flag of their own, but also logs
// the empty entries of its list.
float SimmerlyAnimationsActivatorsController::PlayDisappearAnimations() {
    float longest = 0;
    auto play = [&longest](const Ref<SimmerlyDisappearAnimation>& animation) {
        animation->PlayAnimation();
        longest = std::max(longest, animation->GetTotalTime());
    };
    for (size_t i = 0; i < disappearAnimations.size(); ++i) {
        if (disappearAnimations[i]) {
            play(disappearAnimations[i]);
        } else {
            Log::Error("disappearAnimations empty element at {} ({})", i, Path());
        }
    }
    if (useTransformRefsDisapearAnims) {
        for (const auto& animation :
             OnTransformRefs<SimmerlyDisappearAnimation>("transform refs empty element at ", true)) {
            play(animation);
        }
    }
    return longest;
}

// Empty entries are skipped without a log. The list itself is not cleared.
void SimmerlyAnimationsActivatorsController::DestroyObjects() {
    for (const Ref<SceneObject>& object : removeOnStepClosed) {
        if (object) Destroy(object);
    }
}

}  // namespace SIMMERLY
