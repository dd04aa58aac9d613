#pragma once

#include <vector>

#include "framework/modular/variables.h"
#include "worlds/simmerly/kitchen_objects/simmerly_appear_animation.h"
#include "worlds/simmerly/kitchen_objects/simmerly_disappear_animation.h"

namespace SIMMERLY {

/// What a step shows, animates and deletes: its objects stay hidden until it is set up, come in when it appears, go
/// when it completes, and some are deleted once the next step has begun.
class SimmerlyAnimationsActivatorsController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyAnimationsActivatorsController>& type);

    void InitializeAppearAnimations();
    void HideStepGraphics();
    void ShowStepGraphics();
    /// Starts them, and gives the longest, in seconds.
    float PlayAppearAnimations();
    float PlayDisappearAnimations();
    void DestroyObjects();

    std::vector<Engine::Ref<Engine::SceneObject>> hiddenObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> stayHiddenOnStepLaunched;
    std::vector<Engine::Ref<Engine::SceneObject>> removeOnStepClosed;
    std::vector<Engine::Ref<SimmerlyAppearAnimation>> appearAnimations;
    std::vector<Engine::Ref<SimmerlyDisappearAnimation>> disappearAnimations;
    bool useTransformRefsAppearAnims = false;
    bool useTransformRefsDisapearAnims = false;
    std::vector<Engine::AssetRef<QY::Modular::TransformRefVariable>> transformRefs;

private:
    /// The animations of that kind on the transforms that the variables hold now.
    template <class Animation>
    std::vector<Engine::Ref<Animation>> OnTransformRefs(const char* emptyMessage, bool logEmpty) const;
};

}  // namespace SIMMERLY
