#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Several things to be filmed together: have a virtual camera follow this object, which keeps to their middle.
class CameraTargetGroup : public Behaviour {
public:
    struct Member {
        static void Describe(Type<Member>& type);

        Ref<Transform> target;
        float weight = 1;  ///< a member that weighs less than the others counts as nearer to their middle
        float radius = 0;
    };

    static void Describe(Type<CameraTargetGroup>& type);

    void AddMember(Ref<Transform> target, float weight = 1, float radius = 0) {
        members.push_back({target, weight, radius});
    }
    /// Round the members that still exist; the object's position when there are none.
    Rect Extent() const;

    std::vector<Member> members;

private:
    void LateUpdate() override { GetTransform().SetPositionXY(Extent().Center()); }
};

}  // namespace Engine
