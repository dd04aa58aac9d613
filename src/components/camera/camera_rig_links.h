#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Gives the confiner on its object the collider that another scene or template is about to publish.
class AssignColRefAsCameraRigBoxConfiner : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignColRefAsCameraRigBoxConfiner>& type);

    Engine::AssetRef<QY::Modular::Collider2DRefVariable> confinerBoundingBoxRef;

private:
    void Start() override;
    Engine::Routine AssignWhenPublished();
};

/// Fills the target group on its object.
class CameraRigTargetGroupAddMembers : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraRigTargetGroupAddMembers>& type);

    void AddMembers();

    bool removePreviousMembers = false;
    bool addAtStart = false;
    std::vector<Engine::Ref<Engine::Transform>> membersToAdd;
    std::vector<Engine::AssetRef<QY::Modular::TransformRefVariable>> membersModularToAdd;

private:
    void Start() override;
};
