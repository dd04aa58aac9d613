#pragma once

#include "engine/render/trail_renderer.h"
#include "engine/slicing/trail_slicer.h"
#include "framework/input/touch_interfaces.h"

namespace SIMMERLY {

/// The knife: it goes where the finger goes, or where a demonstration takes it, and cuts what it crosses.
class SimmerlySlicerCustomController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlySlicerCustomController>& type);

    /// The knife moves here.
    void UpdatePosition(Engine::Vec3 worldPosition);
    /// The knife is put here: the way from where it was cuts nothing.
    void PlacePosition(Engine::Vec3 worldPosition);
    void UpdateSlicer(Engine::Vec3 worldPos);
    /// 0: every slice layer; n: only layer n - 1.
    void SetLayerType(int type);
    void AddResultEvent(Engine::Callback<Engine::Ref<Engine::SceneObject>, int> handler);
    bool BlockedByUI() const { return false; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override { UpdatePosition(worldPos); }

    Engine::Ref<Engine::TrailSlicer> linearTrailControllerObject;  ///< by default the one on its object
    Engine::Ref<Engine::TrailRenderer> trail;

private:
    void Start() override;
    void LateUpdate() override { UpdateSlicer(m_worldPos); }
    void OnDestroy() override;

    Engine::Vec3 m_worldPos{0};
    bool m_restart = true;
};

}  // namespace SIMMERLY
