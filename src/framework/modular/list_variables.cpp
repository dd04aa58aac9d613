/*
 * Registers the shared list assets with the engine and defines element access for them. Reading a
 * text at an index outside the list ends in one logged error and an empty text, while a write
 * there is dropped without a word.
 */
#include "framework/modular/list_variables.h"

#include "engine/scene/transform.h"

using namespace Engine;

namespace QY::Modular {
namespace {

std::string MissingString() {
    Log::Error("string out of range or null");
    return {};
}

}  // namespace

void BoolListVariable::Describe(Type<BoolListVariable>& type) {
    type.Base<ListVariable<bool>>();
    type.Operation("SetTrue", &BoolListVariable::SetTrue);
    type.Operation("SetFalse", &BoolListVariable::SetFalse);
}

// `GetValue` clamps the index: with three transforms, 7 reads entry 2 and -1 reads entry 0.
Vec3 TransformListVariable::GetWorldPosition(int index) const { return GetValue(index)->Position(); }

std::string StringListVariable::GetStringAt(int index) const {
    return index >= 0 && index < Count() ? RuntimeValue()[index] : MissingString();
}

void StringListVariable::SetStringAt(std::string value, int index) {
    if (index >= 0 && index < Count()) List()[index] = std::move(value);
}

std::string StringVariableArrayVariable::GetString(int index) const {
    return Holds(index) ? strings()[index]->text() : MissingString();
}

void StringVariableArrayVariable::SetString(std::string value, int index) {
    // Changes the variable that the entry refers to, so whoever else uses that variable sees the
    // new text.
    if (Holds(index)) strings()[index]->SetRuntimeValue(std::move(value));
}

ENGINE_REGISTER(BoolListVariable);
ENGINE_REGISTER(TransformListVariable);
ENGINE_REGISTER(StringListVariable);
ENGINE_REGISTER(StringVariableArrayVariable);

}  // namespace QY::Modular
