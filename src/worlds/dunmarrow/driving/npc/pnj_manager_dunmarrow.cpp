/*
 * Keeps one NPC vehicle and hands it to whoever calls `AssignPNJ`. `SetPNJ` settles the character,
 * then asks for the vehicle itself, so that it is loading before a work site needs it. `pnjGO` and
 * `m_loading` tell three states apart: present, on its way, not yet asked for. In the first a
 * request is served at once; in the others its callback waits in `onCarRecuperated` for
 * `OnPnjLoaded`. `pnjInfo` points into `pnjs`, which must not be resized once a load has begun.
 */
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/road/map_generator2.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr Vec3 kParkingPlace{-18000, 18000, 0};
constexpr float kCarZ = -0.5f;
constexpr float kChoiceDelaySeconds = 0.05f;
constexpr char kParkCall[] = "Park";

// While the map is unknown the answer is yes, so that the character drawn can also serve a place
// with a load.
bool MapNeedsCache() {
    const Ref<MapGenerator2> generator = FindComponent<MapGenerator2>();
    return !generator || !generator->SelectedMap() || generator->SelectedMap()->needsPNJWithCache;
}

bool ShowSprite(const Ref<Transform>& part, bool shown) {
    const Ref<SpriteRenderer> renderer = part ? part->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer) renderer->SetEnabled(shown);
    return static_cast<bool>(renderer);
}

}  // namespace

void PNJManagerDunmarrow::Describe(Type<PNJManagerDunmarrow>& type) {
    type.Field("pnjs", &PNJManagerDunmarrow::pnjs).Required();
    type.Field("onEndingJumpSound", &PNJManagerDunmarrow::onEndingJumpSound);
    type.Field("onEndingTouchGroundSound", &PNJManagerDunmarrow::onEndingTouchGroundSound);
    type.Field("pnjIndex", &PNJManagerDunmarrow::pnjIndex);
}
ENGINE_REGISTER(PNJManagerDunmarrow);

// `pnjInfo` is set as a load begins, so a character can answer before its vehicle exists.
const PNJ_Dunmarrow& PNJManagerDunmarrow::Character() {
    static const PNJ_Dunmarrow kNobody;
    return Instance() && Instance()->pnjInfo ? *Instance()->pnjInfo : kNobody;
}

bool PNJManagerDunmarrow::PNJExists() { return Instance() && Instance()->pnjGO; }

bool PNJManagerDunmarrow::PlayingOnEventClip() { return Instance() && Instance()->onEventClip->Source; }

void PNJManagerDunmarrow::Start() {
    GetTransform().SetPosition(kParkingPlace);
    StartRoutine(SetPNJ());
}

Routine PNJManagerDunmarrow::SetPNJ() {
    if (!Instance()) co_return Log::Error("No PNJ Manager Instance in game");
    co_await Until([] { return static_cast<bool>(DataDunmarrow::Instance()); });

    // Anything below -1 counts as no choice yet: -3 leads to a draw, 2 is kept.
    pnjIndex = std::max(DataDunmarrow::Instance()->pnjIndex, -1);
    const bool needsCache = MapNeedsCache();
    if (needsCache && std::ranges::none_of(pnjs, &PNJ_Dunmarrow::hasCache)) {
        Log::Error("There are no cars with cache. Check to have at least one with it");
    }
    if (pnjIndex == -1) {
        co_await Seconds(kChoiceDelaySeconds);
        SetPnjIndex(DrawCharacter(needsCache));
    }
    // A request may have come in during the waits above. Asking again would then bring the vehicle
    // back to the manager.
    if (!pnjGO && !m_loading) AssignPNJ({GetTransform(), needsCache}, {this, &PNJManagerDunmarrow::OnPNJAssigned});
}

// The result is an index into `pnjs`, not into the candidates: if a load is needed and `hasCache`
// is false, true, true, the draw is between 1 and 2. If none qualifies it is 0.
int PNJManagerDunmarrow::DrawCharacter(bool needsCache) const {
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(pnjs); ++index) {
        if (!needsCache || pnjs[index].hasCache) candidates.push_back(index);
    }
    if (candidates.empty()) return 0;
    return candidates[QY::DataManager::GetRandomRange(0, static_cast<int>(candidates.size()))];
}

void PNJManagerDunmarrow::SetPnjIndex(int index) {
    pnjIndex = index;
    if (const Ref<DataDunmarrow> data = DataDunmarrow::Instance()) data->pnjIndex = index;
}

void PNJManagerDunmarrow::OnPNJAssigned(Ref<SceneObject> pnj) {
    pnjGO = pnj;
    // `MoveCarTo` makes the asked place the parent. If another request came in during the load,
    // the vehicle already stands there and has to stay active.
    const bool takenByGenerator = pnj->GetTransform().Parent() != &GetTransform();
    if (!takenByGenerator) pnj->SetActive(false);
}

// The callback runs before this returns if the vehicle exists, otherwise after the load. Requests
// made during a load replace each other's place: of two, both callbacks get the vehicle, but it
// stands where the second asked.
void PNJManagerDunmarrow::AssignPNJ(const Place& place, OnCar onCarRecuperated) {
    const Ref<PNJManagerDunmarrow> manager = Instance();
    if (!manager) return;
    if (onCarRecuperated) manager->onCarRecuperated.Add(onCarRecuperated);

    if (manager->pnjGO) {
        manager->onCarRecuperated.InvokeAndClear(manager->GetPNJAndPlaceIt(place));
    } else if (manager->m_loading) {
        manager->m_askedMeanwhile = place;
    } else {
        manager->LoadPNJCarFromAddressables(place);
    }
}

void PNJManagerDunmarrow::LoadPNJCarFromAddressables(const Place& place) {
    pnjInfo = &pnjs.at(std::max(pnjIndex, 0));
    // `pnjIndex` keeps the original choice when the first entry steps in, so `pnjInfo` is what
    // tells the character in use.
    if (place.withCache && !pnjInfo->hasCache) pnjInfo = &pnjs.front();

    m_loading = true;
    // A place left over from a load that did not finish must not be applied to this one.
    m_askedMeanwhile.reset();
    QY::AddressablesManager::LoadTemplateAsync(
        DataDunmarrow::kPnjFolder + pnjInfo->carName + ".prefab",
        {this, [this, place](const AssetRef<Template>& vehicle) { OnPnjLoaded(vehicle, place); }},
        {this, [this] { m_loading = false; }});
}

// The state is settled before the callbacks run, since one of them may call `AssignPNJ` again. A
// place asked for meanwhile is applied second and so wins.
void PNJManagerDunmarrow::OnPnjLoaded(const AssetRef<Template>& vehicle, const Place& place) {
    m_loading = false;
    pnjGO = Instantiate(vehicle, {.position = kParkingPlace});
    MoveCarTo(place);
    if (pnjInfo->hasCache) ShowLoadCover(place.withCache);
    if (m_askedMeanwhile) GetPNJAndPlaceIt(*m_askedMeanwhile);
    onCarRecuperated.InvokeAndClear(pnjGO);
}

// With a trailer the whole child is switched, otherwise just the sprites on the body. `Body/Cache
// terre` may be missing without an error, `Body/Cache` may not.
void PNJManagerDunmarrow::ShowLoadCover(bool shown) {
    if (pnjInfo->carWithRemorque) {
        if (const Ref<Transform> trailer = pnjGO->FindChild("Remorque")) return trailer->SetActive(shown);
        return Log::Error("Remorque gameObject couldn't be retrieved from PNJ car {}", pnjGO->Name());
    }
    ShowSprite(pnjGO->FindChild("Body/Cache terre"), shown);
    if (!ShowSprite(pnjGO->FindChild("Body/Cache"), shown)) {
        Log::Error("Cache gameObject couldn't be retrieved from PNJ car {}", pnjGO->Name());
    }
}

Ref<SceneObject> PNJManagerDunmarrow::GetPNJAndPlaceIt(const Place& place) {
    // A `ParkAfter` still pending from the last place would otherwise take the vehicle off the
    // road at the new one.
    CancelCalls(kParkCall);
    StopCar();
    MoveCarTo(place);
    pnjGO->GetComponent<RigidBody>()->SetKinematic(false);
    if (place.withCache) {
        if (const Ref<DynamicGroundMesh> load = pnjGO->GetComponentInChildren<DynamicGroundMesh>(Inactive::Include)) {
            load->ResetGround();
        } else {
            Log::Info("no dynamic ground mesh to reset");
        }
    }
    pnjGO->SetActive(true);
    return pnjGO;
}

// The multiplier's sign mirrors the vehicle in x while its height stays positive: a `carSize` of
// 1.2 and a multiplier of -1 give (-1.2, 1.2, 1). The parent is set before the local scale, which
// is relative to it.
void PNJManagerDunmarrow::MoveCarTo(const Place& place) {
    const PNJ_Dunmarrow& character = Character();
    const bool atTrailerPlace = place.carWithRemorquePos && character.carWithRemorque;
    const Vec2 position = (atTrailerPlace ? place.carWithRemorquePos : place.transformPosition)->Position();
    const float scale = character.carSize * place.scaleMultiplier;

    Transform& car = pnjGO->GetTransform();
    car.SetParent(place.transformPosition);
    car.SetRotation(kNoRotation);
    car.SetLocalScale({scale, std::abs(scale), 1});
    car.SetPosition({position, kCarZ});
}

void PNJManagerDunmarrow::StopCar() {
    WheelJointCarMovement& vehicle = *pnjGO->GetComponent<WheelJointCarMovement>();
    vehicle.SetAutomaticDrive(false, 0);
    vehicle.Halt();
}

// Passing the vehicle already held keeps it; passing null destroys it and leaves the manager
// without one.
void PNJManagerDunmarrow::SetPNJCar(Ref<SceneObject> go) {
    const Ref<PNJManagerDunmarrow> manager = Instance();
    if (!manager) return;
    if (manager->pnjGO && manager->pnjGO != go) Destroy(manager->pnjGO);
    manager->pnjGO = go;
}

void PNJManagerDunmarrow::SetPNJCarActive(bool active) {
    if (!PNJExists()) return;
    const Ref<PNJManagerDunmarrow> manager = Instance();
    if (!active) {
        // Under the manager again, the vehicle no longer belongs to the piece of road where it
        // stood.
        manager->pnjGO->GetTransform().SetParent(manager->GetTransform());
        manager->StopCar();
    }
    manager->pnjGO->SetActive(active);
}

void PNJManagerDunmarrow::ParkAfter(float seconds) {
    if (Instance()) Instance()->CallAfter(kParkCall, seconds, [] { SetPNJCarActive(false); });
}

}  // namespace DM
