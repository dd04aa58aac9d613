/*
 * Puts a randomly picked skin on a skeleton, when its operation is called or once after start.
 */
#include "components/characters/set_skeleton_random_skin.h"

#include "engine/math/random.h"

using namespace Engine;

namespace {

constexpr float kStartDelaySeconds = 1;

}  // namespace

void SetSkeletonRandomSkin::Describe(Type<SetSkeletonRandomSkin>& type) {
    type.Field("skeleton", &SetSkeletonRandomSkin::skeleton).Required();
    type.Field("randomSkins", &SetSkeletonRandomSkin::randomSkins);
    type.Field("setAtStart", &SetSkeletonRandomSkin::setAtStart);
    type.Operation("SetRandomSkin", &SetSkeletonRandomSkin::SetRandomSkin);
    type.Check([](const SetSkeletonRandomSkin& self, Checker& checker) {
        if (!self.skeleton) return;
        // Each name in the list is checked, because any of them may be the one picked.
        for (const std::string& skin : self.randomSkins) self.skeleton->CheckSkin(checker, skin);
    });
}
ENGINE_REGISTER(SetSkeletonRandomSkin);

void SetSkeletonRandomSkin::SetRandomSkin() {
    // An empty list has nothing to pick from, so the skeleton keeps its skin.
    if (randomSkins.empty()) return;
    skeleton->SetSkin(Random::Pick(randomSkins));
    // Comes after the skin, so that the slots are reset with the new one already in place.
    skeleton->ResetSlots();
}

void SetSkeletonRandomSkin::Start() {
    if (setAtStart) CallAfter(kStartDelaySeconds, [this] { SetRandomSkin(); });
}
