#pragma once

#include <deque>

#include "framework/core/singleton.h"
#include "framework/input/update_depends_on_player_distance.h"

namespace QY {

/// Wakes scenery as the camera nears it and puts it to sleep behind. It measures every third frame.
class UpdateOnPlayerDistanceManager : public Singleton<UpdateOnPlayerDistanceManager> {
public:
    using Updater = Engine::Ref<Interfaces::IUpdateDependsOnPlayerDistance>;

    static void Describe(Engine::Type<UpdateOnPlayerDistanceManager>& type);

    /// Before the manager exists, the updater waits for its first frame, and cannot be removed.
    static void AddListener(Updater listener);
    static void RemoveListener(Updater listener);
    /// The manager and the main camera both exist.
    static bool CanUpdate();

    /// Everything that a world may tune, together, so that it can be put back as it was.
    struct Settings {
        float distanceToUpdate;
        float boundsExtraSize;
        bool useOcclusion;
        bool updateOnlyActiveInHierarchySceneObjects;
        bool showGizmos;
        bool editorKeepObjectsActiveTrue;

        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings() const;
    void Apply(const Settings& settings);

    void SetDistanceFromPositionToUpdate(float distance) { m_distanceToUpdate = distance; }
    /// For those that register from now on.
    void SetBoundsExtraSize(float extraSize) { boundsExtraSize = extraSize; }

    /// Spares inactive objects their `OnUpdate`; they still start and end.
    bool updateOnlyActiveInHierarchySceneObjects = false;
    /// An updater with a box is in range while that is on the screen, and every updater's object is activated and
    /// deactivated with its range. Off, only the distance counts and no object is touched.
    bool useOcclusion = true;
    float boundsExtraSize = 1;       ///< world units added to each side of a box
    float m_distanceToUpdate = 100;  ///< world units from the camera, in x and y
    /// Settings of an editor's view of the boxes, which worlds write with the rest; the running app reads neither.
    bool showGizmos = true;
    bool editorKeepObjectsActiveTrue = true;

private:
    struct UpdatersWithDistance {
        /// Gives an empty box a usable size first.
        bool IsInsideScreen(bool recalculateScreen, float fovZPlanePos) const;

        Updater iUpdater;
        bool lastUpdating = true;  ///< the state last acted on
        bool hasBounds = false;
    };

    void Start() override;
    void Update() override;

    void AddListenerInternal(Updater listener);
    Engine::Bounds BoxOf(const Interfaces::IUpdateDependsOnPlayerDistance& updater) const;
    void AnnounceByDistance(Updater updater) const;
    bool IsNear(Updater updater, Engine::Vec3 cameraPosition) const;
    bool IsInRange(const UpdatersWithDistance& record, bool orthographic);
    void Serve(UpdatersWithDistance& record) const;
    bool UpdateOnlyIfActiveInHierarchy(const UpdatersWithDistance& record) const;

    /// A deque keeps a record in place while its updater registers others.
    std::deque<UpdatersWithDistance> m_updaters;
    Engine::Vec3 m_camPosition{0};  ///< as of the last pass
    int m_updateScreenCount = 0;
    float m_lastUpdaterZPosition = 0;  ///< the depth at which the visible rectangle was last calculated
};

}  // namespace QY
