#include "framework/input/distance_manager_loan.h"

using namespace Engine;

namespace QY {

void DistanceManagerLoan::Take(Ref<Transform> borrower, float distanceToUpdate, float extraSize) {
    UpdateOnPlayerDistanceManager::Init();
    const Ref<UpdateOnPlayerDistanceManager> manager = UpdateOnPlayerDistanceManager::Instance();
    if (!manager) return;
    if (!m_found) m_found = Found{manager, manager->GetTransform().Parent(), manager->CurrentSettings()};
    if (borrower) manager->GetTransform().SetParent(borrower, Keep::Local);
    // Occlusion wakes what is on the screen; inactive objects are spared their every-frame call.
    manager->Apply({.distanceToUpdate = distanceToUpdate,
                    .boundsExtraSize = extraSize,
                    .useOcclusion = true,
                    .updateOnlyActiveInHierarchySceneObjects = true,
                    .showGizmos = true,
                    .editorKeepObjectsActiveTrue = false});
}

void DistanceManagerLoan::GiveBack() {
    if (!m_found) return;
    const Found found = *std::exchange(m_found, std::nullopt);
    if (!found.manager) return;
    // A manager that was a root, or whose parent has gone, becomes a root of the scene that kept the world.
    found.manager->GetTransform().SetParent(found.parent, Keep::Local);
    found.manager->Apply(found.settings);
}

}  // namespace QY
