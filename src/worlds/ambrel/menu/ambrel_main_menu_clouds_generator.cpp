/*
 * Fills the sky with randomly chosen clouds and moves them each frame. SetUp starts the loads,
 * waits for them, and lines the clouds up to the right of the generator, each a random gap after
 * the last. Once m_init is set, Update places the generator by the camera, drifts each cloud by
 * its scale, and from time to time has RepositionAll shift back those too far right. SetColor may
 * be called before the clouds exist, as the colour is kept until they do.
 */
#include "worlds/ambrel/menu/ambrel_main_menu_clouds_generator.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"

using namespace Engine;
using QY::AddressablesManager;

namespace {

constexpr float kFarRight = 50;  // world units right of the generator where a cloud starts over
constexpr float kSmallestAlpha = 0.3f;

}  // namespace

void AmbrelMainMenuCloudsGenerator::Describe(Type<AmbrelMainMenuCloudsGenerator>& type) {
    using Self = AmbrelMainMenuCloudsGenerator;
    type.Field("addressablesPath", &Self::addressablesPath);
    type.Field("numberOfSpawns", &Self::numberOfSpawns);
    type.Field("parallaxObjectsPath", &Self::parallaxObjectsPath).Required();
    type.Field("startScale", &Self::startScale);
    type.Field("parallaxMovement", &Self::parallaxMovement);
    type.Field("parallaxOffset", &Self::parallaxOffset);
    type.Field("cloudYRange", &Self::cloudYRange);
    type.Field("cloudScaleRange", &Self::cloudScaleRange);
    type.Field("cloudDistanceRange", &Self::cloudDistanceRange);
    type.Field("cloudSpeed", &Self::cloudSpeed);
    type.Field("loop", &Self::loop);
    type.Field("timeToUpdatePositions", &Self::timeToUpdatePositions);
    type.Field("m_init", &Self::m_init);
    type.Operation("SetColor", &Self::SetColor);
}
ENGINE_REGISTER(AmbrelMainMenuCloudsGenerator);

Task<> AmbrelMainMenuCloudsGenerator::SetUp() {
    // Update stays idle while the loads are pending.
    m_init = false;
    GetTransform().SetLocalScale(1);
    if (const Ref<Camera> camera = Camera::Main()) cameraTransform = camera->GetTransform();
    parallaxStartPos = GetTransform().Position();

    std::vector<AssetHandle<Template>> loads;
    // An empty list of names starts no loads, which also keeps the random pick below from indexing
    // into nothing.
    for (int i = 0; i < numberOfSpawns && !parallaxObjectsPath.empty(); ++i) {
        const std::string& name =
            parallaxObjectsPath[QY::DataManager::GetRandomRange(0, static_cast<int>(parallaxObjectsPath.size()))];
        loads.push_back(
            AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(addressablesPath + name + ".template"));
    }
    // Every load has been started by now, so they run side by side and the wait is about that of
    // the slowest.
    for (const auto& load : loads) co_await load;
    // A failed load gives no cloud, yet its handle is released like the others. A handle is
    // released only after its cloud has been made from the result.
    for (auto load = loads.rbegin(); load != loads.rend(); ++load) {
        if (load->Succeeded()) InstantiateCloud(load->Result());
        AddressablesManager::ReleaseOperation(*load);
    }
    if (listOfObjects.empty()) co_return;
    // The span from the first cloud to the last: four clouds with gaps of 3, 4 and 5 give 12.
    // RepositionInstance moves by this amount.
    distanceBetweenAllBlocks = std::abs(listOfObjects.front()->Position().x - listOfObjects.back()->Position().x);
    // Without loop, m_init stays false, so Update moves neither the clouds nor the generator.
    if (!loop) co_return;
    distances.assign(numberOfSpawns, 0);
    m_init = true;
    if (m_changeColor) ApplyColor();
}

void AmbrelMainMenuCloudsGenerator::InstantiateCloud(const AssetRef<Template>& cloud) {
    // The progress is read before it grows, so the first cloud stands at the generator's own x.
    const Vec3 at = GetTransform().Position() + Vec3(xPosProgress, 0, 0);
    const Ref<SceneObject> instance = Instantiate(cloud, {.parent = GetTransform(), .position = at});
    xPosProgress += Random::Range(cloudDistanceRange);
    Transform& placed = instance->GetTransform();
    placed.Move({0, Random::Range(cloudYRange), 0});
    m_randomScale = Random::Range(cloudScaleRange);
    // With the default values the scale on x lies between 0.75 * 0.1 = 0.075 and 0.75 * 0.4 = 0.3.
    placed.SetLocalScale(startScale * m_randomScale);
    if (const Ref<SpriteRenderer> sprite = instance->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->color.a = Random::Range(kSmallestAlpha, 1.f);
    }
    listOfObjects.push_back(placed);
}

void AmbrelMainMenuCloudsGenerator::Update() {
    if (!m_init) return;
    if (cameraTransform) {
        const Vec3 cameraAt = cameraTransform->Position();
        // A movement of 1 follows the camera fully and 0 ignores it. From a start of 0 with offset
        // -20 and the camera at 5, movement 1 gives 0 - 20 + 5 = -15.
        finalParallax = {parallaxStartPos.x + parallaxOffset.x - (parallaxStartPos.x - cameraAt.x) * parallaxMovement.x,
                         parallaxStartPos.y + parallaxOffset.y - (parallaxStartPos.y - cameraAt.y) * parallaxMovement.y,
                         parallaxStartPos.z};
        GetTransform().SetPosition(finalParallax);
    }
    for (const Ref<Transform>& cloud : listOfObjects) {
        if (!cloud) continue;
        // Smaller clouds get the larger factor: 0.775 at scale 0.075 against 0.55 at scale 0.3.
        // The added 0.1 keeps a cloud as large as startScale moving.
        const float drift = cloudSpeed * Time::Delta() * (startScale.x - cloud->LocalScale().x + 0.1f);
        cloud->Move({-parallaxMovement.x * drift, -parallaxMovement.y * drift, 0});
    }
    timer += Time::Delta();
    if (loop && timer >= timeToUpdatePositions) {
        timer = 0;
        RepositionAll();
    }
}

void AmbrelMainMenuCloudsGenerator::RepositionAll() {
    const float x = GetTransform().Position().x;
    for (const Ref<Transform>& cloud : listOfObjects) {
        // With the generator at -15 the limit is 35, so a cloud at 36 and a span of 40 lands at
        // -4.
        if (cloud && cloud->Position().x > x + kFarRight) RepositionInstance(*cloud, false);
    }
}

void AmbrelMainMenuCloudsGenerator::RepositionInstance(Transform& cloud, bool goingForward) {
    cloud.Move({goingForward ? distanceBetweenAllBlocks : -distanceBetweenAllBlocks, 0, 0});
}

void AmbrelMainMenuCloudsGenerator::SetColor(Color color) {
    m_newColor = color;
    m_changeColor = true;
    if (m_init) ApplyColor();
}

void AmbrelMainMenuCloudsGenerator::ApplyColor() {
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // The whole colour is replaced, including the random alpha given by InstantiateCloud.
        sprite->color = m_newColor;
    }
}
