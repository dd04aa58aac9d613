// Components that publish something of their own object in a shared variable.

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

using namespace Engine;
using namespace QY::Modular;

class SetModularPositionSameAsTransform : public Behaviour {
public:
    static void Describe(Type<SetModularPositionSameAsTransform>& type) {
        using Self = SetModularPositionSameAsTransform;
        type.Field("setOnCreated", &Self::setOnCreated);
        type.Field("update", &Self::update);
        type.Field("useLocalPos", &Self::useLocalPos);
        type.Field("position", &Self::position);
        type.Field("positionV2", &Self::positionV2);
        type.Operation("Set", &Self::Set);
    }

    void Set() {
        const Vec3 place = useLocalPos ? GetTransform().LocalPosition() : GetTransform().Position();
        if (position) {
            position->SetRuntimeValue(place);
        } else if (positionV2) {
            positionV2->SetRuntimeValue(Vec2(place));
        }
    }

    bool setOnCreated = true;
    bool update = true;
    bool useLocalPos = false;
    AssetRef<Vector3Variable> position;
    AssetRef<Vector2Variable> positionV2;  ///< only without `position`

private:
    void Wake() override {
        if (setOnCreated) Set();
    }
    void Update() override {
        if (update) Set();
    }
};
ENGINE_REGISTER(SetModularPositionSameAsTransform);

class AssignModularColliderReferenceFromThis : public Behaviour {
public:
    static void Describe(Type<AssignModularColliderReferenceFromThis>& type) {
        using Self = AssignModularColliderReferenceFromThis;
        type.Field("collider2DRef", &Self::collider2DRef);
    }

    AssetRef<Collider2DRefVariable> collider2DRef;

private:
    void Wake() override {
        const Ref<Collider> collider = GetComponent<Collider>();
        if (collider && collider2DRef) collider2DRef->Assign(collider);
    }
};
ENGINE_REGISTER(AssignModularColliderReferenceFromThis);
