/*
 * Keeps a record for each registered updater and decides whether it is in range, by its box
 * against the screen or by its distance from the camera. Update measures in one pass out of three
 * and writes the verdict to IsUpdating; Serve compares that with lastUpdating, the state last
 * acted on, and makes the start, update or end call. Updaters added before the manager exists wait
 * in a list that Start empties. Callbacks may add or remove updaters in the middle of a pass, so
 * removal only clears a record, and a later pass erases it.
 */
#include "framework/input/update_on_player_distance_manager.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/bounds_utility.h"

using namespace Engine;

namespace QY {
namespace {

namespace ScreenInfo = Functions::ScreenInfo;
using Manager = UpdateOnPlayerDistanceManager;

constexpr int kFramesPerMeasurement = 3;
// Half of the width and height, so a fallback box is 20 units across.
constexpr float kFallbackExtent = 10;  ///< world units

struct WaitingUpdaters {
    std::vector<Manager::Updater> addedBeforeInitializing;
};

// An updater without a transform counts as gone, because its position can't be read.
bool IsPresent(const Manager::Updater& updater) { return updater && updater->UpdaterTransform(); }

}  // namespace

void Manager::Describe(Type<Manager>& type) {
    type.Field("updateOnlyActiveInHierarchySceneObjects", &Manager::updateOnlyActiveInHierarchySceneObjects);
    type.Field("useOcclusion", &Manager::useOcclusion);
    type.Field("boundsExtraSize", &Manager::boundsExtraSize);
    type.Field("m_distanceToUpdate", &Manager::m_distanceToUpdate);
    type.Field("showGizmos", &Manager::showGizmos);
    type.Field("editorKeepObjectsActiveTrue", &Manager::editorKeepObjectsActiveTrue);
}
ENGINE_REGISTER(QY::UpdateOnPlayerDistanceManager);

// The values are matched by position, so their order must follow the fields of Settings: two
// swapped bools would still compile.
Manager::Settings Manager::CurrentSettings() const {
    return {m_distanceToUpdate, boundsExtraSize,
            useOcclusion,       updateOnlyActiveInHierarchySceneObjects,
            showGizmos,         editorKeepObjectsActiveTrue};
}

void Manager::Apply(const Settings& settings) {
    m_distanceToUpdate = settings.distanceToUpdate;
    boundsExtraSize = settings.boundsExtraSize;
    useOcclusion = settings.useOcclusion;
    updateOnlyActiveInHierarchySceneObjects = settings.updateOnlyActiveInHierarchySceneObjects;
    showGizmos = settings.showGizmos;
    editorKeepObjectsActiveTrue = settings.editorKeepObjectsActiveTrue;
}

void Manager::AddListener(Updater listener) {
    if (Instance()) return Instance()->AddListenerInternal(listener);
    State<WaitingUpdaters>().addedBeforeInitializing.push_back(listener);
}

// Clears all the records of a listener that was added more than once. It gets no OnEndedUpdating,
// and its object stays as active or inactive as it was.
void Manager::RemoveListener(Updater listener) {
    if (!Instance()) return;
    // The records themselves go in the next pass, because one may be under way.
    for (UpdatersWithDistance& record : Instance()->m_updaters) {
        if (record.iUpdater == listener) record.iUpdater = nullptr;
    }
}

bool Manager::CanUpdate() { return Instance() && Constants::Cam::Main(); }

void Manager::Start() {
    for (const Updater& updater : std::exchange(State<WaitingUpdaters>().addedBeforeInitializing, {})) {
        Guarded(updater.GetHandle(), [&] { AddListenerInternal(updater); });
    }
}

void Manager::Update() {
    const Ref<ScenesManager> scenes = ScenesManager::Instance();
    if (!CanUpdate() || (scenes && scenes->IsLoadingScene()) || m_updaters.empty()) return;

    const Camera& camera = *Constants::Cam::Main();
    m_camPosition = camera.GetTransform().Position();
    // The count runs 1, 2, 0, so the first measurement comes in the third pass. Frames that
    // returned above don't count.
    m_updateScreenCount = (m_updateScreenCount + 1) % kFramesPerMeasurement;
    const bool measuring = m_updateScreenCount == 0;
    if (measuring) {
        m_lastUpdaterZPosition = 0;
        ScreenInfo::Calculate(m_lastUpdaterZPosition);
    }

    std::erase_if(m_updaters, [](const UpdatersWithDistance& record) { return !IsPresent(record.iUpdater); });
    // Records that a callback adds go to the end, behind the index, and are first served in the
    // next pass. The null test catches an updater that was removed earlier in this one.
    for (size_t i = m_updaters.size(); i-- > 0;) {
        UpdatersWithDistance& record = m_updaters[i];
        if (!record.iUpdater) continue;
        Guarded(record.iUpdater.GetHandle(), [&] {
            if (measuring)
                record.iUpdater->IsUpdating =
                    record.iUpdater->KeepsUpdating() || IsInRange(record, camera.orthographic);
            Serve(record);
        });
    }
}

void Manager::AddListenerInternal(Updater listener) {
    if (!IsPresent(listener)) return;
    const Bounds box = BoxOf(*listener);
    AnnounceByDistance(listener);
    // The call just made may have destroyed the listener or its transform.
    if (!IsPresent(listener)) return;

    UpdatersWithDistance record{.iUpdater = listener, .hasBounds = box.extents.x > 0 || box.extents.y > 0};
    listener->UpdaterBounds = box;
    listener->IsUpdating =
        useOcclusion && record.hasBounds ? record.IsInsideScreen(false, 0) : IsNear(listener, m_camPosition);
    // So that the next pass sees a change, and activates or deactivates the object.
    record.lastUpdating = !listener->IsUpdating;
    m_updaters.push_back(record);
}

Bounds Manager::BoxOf(const Interfaces::IUpdateDependsOnPlayerDistance& updater) const {
    const Bounds box = updater.UseCustomBounds()
                           ? updater.UpdaterBounds
                           : Functions::BoundsUtility::GenerateCustomBounds(*updater.UpdaterTransform());
    // Extents of (2, 3, 5) with an extra size of 1 become (3, 4, 0).
    return {box.center, Vec3(Vec2(box.extents) + boundsExtraSize, 0)};
}

void Manager::AnnounceByDistance(Updater updater) const {
    if (!CanUpdate()) return Log::Error("Could not initialize object. Camera or Singleton missing!");
    updater->IsUpdating = IsNear(updater, Constants::Cam::Main()->GetTransform().Position());
    updater->IsUpdating ? updater->OnStartUpdating() : updater->OnEndedUpdating();
}

bool Manager::IsNear(Updater updater, Vec3 cameraPosition) const {
    // The limit itself is still near: with 100, an updater 60 away in x and 80 in y is in range,
    // whatever its depth.
    return glm::distance(Vec2(updater->UpdaterTransform()->Position()), Vec2(cameraPosition)) <= m_distanceToUpdate;
}

bool Manager::IsInRange(const UpdatersWithDistance& record, bool orthographic) {
    if (!useOcclusion || !record.hasBounds) return IsNear(record.iUpdater, m_camPosition);
    // A perspective camera shows another rectangle at each depth.
    const float z = record.iUpdater->UpdaterTransform()->Position().z;
    // With updaters at depths 5, 5 and 8 in that order, the first and the third recalculate the
    // rectangle, since the pass began at depth 0.
    return record.IsInsideScreen(!orthographic && std::exchange(m_lastUpdaterZPosition, z) != z, z);
}

void Manager::Serve(UpdatersWithDistance& record) const {
    // A copy, because a callback may remove the updater and so clear the one in the record.
    const Updater updater = record.iUpdater;
    const bool inRange = updater->IsUpdating;
    if (std::exchange(record.lastUpdating, inRange) == inRange) {
        if (inRange && UpdateOnlyIfActiveInHierarchy(record)) updater->OnUpdate();
        return;
    }
    // The end call comes before the object is deactivated, and the start call after it is
    // activated. The frame of a change brings no OnUpdate.
    const Ref<Transform> transform = updater->UpdaterTransform();
    if (!inRange) updater->OnEndedUpdating();
    if (useOcclusion && transform) transform->SetActive(inRange);
    if (inRange && updater) updater->OnStartUpdating();
}

bool Manager::UpdateOnlyIfActiveInHierarchy(const UpdatersWithDistance& record) const {
    return !updateOnlyActiveInHierarchySceneObjects || record.iUpdater->UpdaterTransform()->ActiveInHierarchy();
}

bool Manager::UpdatersWithDistance::IsInsideScreen(bool recalculateScreen, float fovZPlanePos) const {
    const Transform& transform = *iUpdater->UpdaterTransform();
    Bounds& box = iUpdater->UpdaterBounds;
    // One empty axis is enough to replace the whole box. The new one is kept in the updater, so
    // later tests find it filled.
    if (box.extents.x <= 0 || box.extents.y <= 0) {
        Log::Error("Empty bounds {}. Setting new", transform.Name());
        box = {Vec3(0), Vec3(kFallbackExtent, kFallbackExtent, 0)};
    }
    return ScreenInfo::IsInsideScreen(transform, box, recalculateScreen, fovZPlanePos);
}

}  // namespace QY
