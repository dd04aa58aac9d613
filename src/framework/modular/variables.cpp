/*
 * Describes the shared variables to the engine, so that data can set their authored values and
 * call their operations by name. Operations registered twice under one name offer different
 * parameters for the same call.
 */
#include "framework/modular/variables.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace QY::Modular {

void BoolVariable::Describe(Type<BoolVariable>& type) {
    type.Base<ModularObject<bool>>();
    // A member pointer does not carry default arguments, so the form without a parameter needs a
    // lambda of its own, which passes true.
    type.Operation("SetTrue", [](BoolVariable& self) { self.SetTrue(); });
    type.Operation("SetTrue", &BoolVariable::SetTrue);
    type.Operation("SetFalse", &BoolVariable::SetFalse);
}

void Vector3Variable::Describe(Type<Vector3Variable>& type) {
    type.Base<ModularObject<Vec3>>();
    type.Operation("Set", [](Vector3Variable& self, Vec3 vector) { self.Set(vector); });
    type.Operation("Set", [](Vector3Variable& self, Ref<Transform> transform) { self.Set(transform); });
}

// Copies the position at the moment of the call; the variable does not follow the transform when
// it moves later.
void Vector3Variable::Set(Ref<Transform> transform) { Set(transform->Position()); }

void TransformRefVariable::Describe(Type<TransformRefVariable>& type) {
    type.Operation("Assign", &TransformRefVariable::Assign);
}

void Collider2DRefVariable::Describe(Type<Collider2DRefVariable>& type) {
    type.Operation("Assign", &Collider2DRefVariable::Assign);
}

// Data sets the initial value alone; `AfterLoad` derives the runtime one from it.
void ObjectVariable::Describe(Type<ObjectVariable>& type) { type.Field("InitialValue", &ObjectVariable::InitialValue); }

ENGINE_REGISTER(BoolVariable);
ENGINE_REGISTER(IntVariable);
ENGINE_REGISTER(FloatVariable);
ENGINE_REGISTER(StringVariable);
ENGINE_REGISTER(ColorVariable);
ENGINE_REGISTER(Vector2Variable);
ENGINE_REGISTER(Vector3Variable);
ENGINE_REGISTER(Vector4Variable);
ENGINE_REGISTER(TransformRefVariable);
ENGINE_REGISTER(Collider2DRefVariable);
ENGINE_REGISTER(ObjectVariable);

}  // namespace QY::Modular
