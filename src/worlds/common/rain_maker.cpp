/*
 * Keeps a fixed pool of drops and lets them fall in turn. Start builds the whole pool, switched
 * off, under one parent object; while animate is set, Update counts the time and hands the next
 * drop of the ring to Release, which places, tilts and arms it. From there the drop moves itself,
 * and calls ResetDrop once it is off the screen.
 */
#include "worlds/common/rain_maker.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"
#include "worlds/common/spawned_drop.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kGrowSeconds = 0.1f;

}  // namespace

void RainMaker::Describe(Type<RainMaker>& type) {
    type.Field("rainTemplate", &RainMaker::rainTemplate).Required();
    type.Field("animate", &RainMaker::animate);
    type.Field("maxNumberOfDrops", &RainMaker::maxNumberOfDrops);
    type.Field("timeToInstantiate", &RainMaker::timeToInstantiate);
    type.Field("angle", &RainMaker::angle);
    type.Field("randomPosForce", &RainMaker::randomPosForce);
    type.Field("dropSpeed", &RainMaker::dropSpeed);
}
ENGINE_REGISTER(RainMaker);

void RainMaker::Start() {
    animate = false;
    rainParent = SceneObject::Create("RainParent");
    for (int i = 0; i < maxNumberOfDrops; ++i) {
        rainDrops.push_back(
            Instantiate(rainTemplate, {.parent = rainParent->GetTransform()})->GetComponent<SpawnedDrop>());
        ResetDrop(*rainDrops.back());
        m_dropTransforms.emplace_back(rainDrops.back()->GetTransform());
    }
    QY::Functions::ScreenInfo::Calculate();
}

void RainMaker::OnDestroy() { Destroy(rainParent); }

void RainMaker::Update() {
    if (!animate || rainDrops.empty()) return;
    timer += Time::Delta();
    if (timer <= timeToInstantiate) return;
    timer = 0;
    Release(*rainDrops[currIndex]);
    // The ring goes round without asking whether the drop is still falling: 200 drops at 0.2
    // seconds each bring its turn again after some 40 seconds, so it has that long to leave the
    // screen.
    currIndex = (currIndex + 1) % rainDrops.size();
}

void RainMaker::Release(SpawnedDrop& drop) {
    QY::Functions::ScreenInfo::Calculate();  // the drops go by this, and the camera may have moved on
    Transform& transform = drop.GetTransform();
    drop.SetActive(true);
    transform.SetPosition(GetTransform().Position() + Random::OnUnitSphere() * randomPosForce);
    transform.SetEulerAngles(GetTransform().EulerAngles() + Vec3(0, 0, Random::Range(-angle / 2, angle / 2)));
    Tweens::Scale(transform, rainTemplate->Root().GetTransform().LocalScale(), kGrowSeconds).From(0.f);
    // Until this is set the drop has no pool to go back to and skips its screen test.
    drop.rainMaker = this;
    drop.speed = dropSpeed;
    drop.index = static_cast<int>(currIndex);
}

void RainMaker::ResetDrop(SpawnedDrop& drop) const {
    drop.SetActive(false);
    drop.GetTransform().SetPosition(GetTransform().Position());
}

}  // namespace DM
