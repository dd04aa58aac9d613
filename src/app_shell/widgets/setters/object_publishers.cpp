// Components that publish something of their own object in a shared variable.

#include "app_shell/widgets/setters/set_modular_position_same_as_transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

using namespace Engine;
using namespace QY::Modular;

// The class is defined wholly in its header, so it is registered here, in one source file, and not
// in each one that includes the header.
ENGINE_REGISTER(SetModularPositionSameAsTransform);

// Hands the collider of its object to a shared variable, once, when it wakes. A collider that is
// added later is not picked up.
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
        // Without a collider the variable keeps what it held.
        if (collider && collider2DRef) collider2DRef->Assign(collider);
    }
};
ENGINE_REGISTER(AssignModularColliderReferenceFromThis);
