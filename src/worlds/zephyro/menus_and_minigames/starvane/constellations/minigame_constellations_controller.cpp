/*
 * Keeps the constellations coming: it draws an address at random, loads its template, spawns it
 * and starts over when that constellation reports OnDispose. runtimeList holds what is left of the
 * current round and m_failed the addresses that failed since the last successful load. Start fills
 * the line pool first, and the first load follows after a short wait.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellations_controller.h"

#include <set>

#include "engine/math/random.h"
#include "engine/pool/pools.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"

using namespace Engine;

void MinigameConstellationsController::Describe(Type<MinigameConstellationsController>& type) {
    using Self = MinigameConstellationsController;
    type.Field("lineTemplate", &Self::lineTemplate).Required();
    type.Field("constellationTemplates", &Self::constellationTemplates).Required();
    type.Field("endingParticles", &Self::endingParticles);
    type.Operation("LoadConstellation", &Self::LoadConstellation);
}
ENGINE_REGISTER(MinigameConstellationsController);

void MinigameConstellationsController::Start() {
    Pools::Prefill(lineTemplate, kPooledLines);
    StartRoutine(FirstLoad());
}

Routine MinigameConstellationsController::FirstLoad() {
    co_await Seconds(kFirstDelay);
    runtimeList.clear();
    LoadConstellation();
}

void MinigameConstellationsController::LoadConstellation() {
    // An empty list starts a new round. With three templates the fourth call refills it, and the
    // last one shown may then be drawn again straight away.
    if (runtimeList.empty()) runtimeList = constellationTemplates->strings();
    if (runtimeList.empty()) return;
    const size_t drawn = Random::Index(runtimeList.size());
    const std::string address = runtimeList[drawn] ? runtimeList[drawn]->text() : std::string();
    // Taken out before the load ends, so a failed address is not drawn again in this round.
    runtimeList.erase(runtimeList.begin() + drawn);
    // A completion that comes after the scene has closed goes quiet with this controller.
    QY::AddressablesManager::LoadTemplateAsync(address, {this, &MinigameConstellationsController::SpawnConstellation},
                                               {this, &MinigameConstellationsController::OnLoadFailed});
}

void MinigameConstellationsController::OnLoadFailed(std::string address) {
    Log::Error("Cannot load the constellation at {}", address);
    // Another one takes its place, until every one has failed in turn.
    m_failed.insert(std::move(address));
    // Counts distinct addresses, as m_failed does. With three entries but two different addresses,
    // the retries stop once both have failed; comparing with the list's length would never stop
    // them.
    std::set<std::string> all;
    for (const auto& entry : constellationTemplates->strings()) all.insert(entry ? entry->text() : std::string());
    if (m_failed.size() < all.size()) LoadConstellation();
}

void MinigameConstellationsController::SpawnConstellation(AssetRef<Template> found) {
    // A template has loaded, so the run of failures is over.
    m_failed.clear();
    const Ref<SceneObject> shown =
        Instantiate(found, {.parent = GetTransform(), .position = Vec3(0), .rotation = kNoRotation});
    constellation = shown ? shown->GetComponent<MinigameConstellation>() : nullptr;
    if (!constellation) {
        Log::Error("{} holds no constellation", shown ? shown->Name() : std::string("a template"));
        if (shown) Destroy(*shown);
        return;
    }
    constellation->OnDispose.Add(this, &MinigameConstellationsController::Constellation_OnDispose);
    constellation->OnFinished.Add(this, &MinigameConstellationsController::Constellation_OnFinished);
    // This is the template whose pool Start filled, so the constellation takes its lines from
    // there.
    constellation->Init(lineTemplate);
}

// Runs inside the constellation's own OnDispose, its last step. The reference is cleared before
// the next load, so Shown gives none until another has spawned.
void MinigameConstellationsController::Constellation_OnDispose() {
    constellation->OnDispose.Remove(this);
    constellation->OnFinished.Remove(this);
    Destroy(constellation->Owner());
    constellation = {};
    LoadConstellation();
}

// Called as the picture begins to fade in; the constellation itself stays until it is touched
// away.
void MinigameConstellationsController::Constellation_OnFinished() {
    for (const auto& particles : endingParticles) {
        if (particles) particles->Play();
    }
}
