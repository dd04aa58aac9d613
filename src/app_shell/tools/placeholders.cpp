/*
 * Moves an object upwards at a pace independent of the frame rate until it passes a set height,
 * and registers two components that remove their own objects.
 */
#include "app_shell/tools/placeholders.h"

using namespace Engine;

ENGINE_REGISTER(DestroyIfGameBuilded);

void SceneManagerLoader::Describe(Type<SceneManagerLoader>& type) {
    type.Field("KVLocalApp", &SceneManagerLoader::KVLocalApp);
}
ENGINE_REGISTER(SceneManagerLoader);

void translate::Describe(Type<translate>& type) { type.Field("speed", &translate::speed); }
ENGINE_REGISTER(translate);

void translate::Update() {
    constexpr float kHighestY = 6;
    GetTransform().Translate({0, speed * Time::Delta(), 0});
    // Deactivated, not destroyed, so it can be used again.
    if (GetTransform().Position().y > kHighestY) SetActive(false);
}
