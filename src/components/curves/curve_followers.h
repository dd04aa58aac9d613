#pragma once

#include "components/curves/follow_bezier_curve_base.h"
#include "framework/input/update_depends_on_player_distance.h"

/// Follows while it is enabled.
class FollowBezierCurveDefault : public FollowBezierCurveBase {
    void OnEnable() override { OnStartUpdating(); }
    void Update() override { OnUpdate(); }
    void OnDisable() override { OnEndedUpdating(); }
};

/// Follows while it is near the camera. Out of view it sleeps where it is, so give it a box that spans its curve.
class FollowBezierCurveOnDistanceUpdater : public FollowBezierCurveBase,
                                           public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<FollowBezierCurveOnDistanceUpdater>& type);

    void OnStartUpdating() override { FollowBezierCurveBase::OnStartUpdating(); }
    void OnUpdate() override { FollowBezierCurveBase::OnUpdate(); }
    void OnEndedUpdating() override { FollowBezierCurveBase::OnEndedUpdating(); }
    bool UseCustomBounds() const override { return useCustomBounds; }
    void GenerateCustomBounds();

    bool useCustomBounds = false;

private:
    void Start() override;
    void OnDestroy() override;
};
