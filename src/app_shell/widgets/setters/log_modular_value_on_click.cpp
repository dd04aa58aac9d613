/*
 * Writes the initial and the runtime value of a set of shared variables to the trace log, for
 * checking their state while the program runs. A click leads to OnClick, which passes each
 * reference to Print, and Print uses the Printable overloads to turn values into something the
 * formatter accepts.
 */
#include "engine/ui/button.h"
#include "framework/core/logger.h"
#include "framework/modular/variables.h"

using namespace Engine;
using namespace QY::Modular;

namespace {

// Passes through the values that fmt can format by itself. For Vec3 and Color the plain functions
// below win over this template. They must stay above Print, because a lookup by argument type
// would not find them in this unnamed namespace.
template <class T>
const T& Printable(const T& value) {
    return value;
}
std::string Printable(const Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string Printable(const Color& c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

template <class Variable>
void Print(std::string_view kind, const AssetRef<Variable>& variable) {
    // Unset references are skipped, so a component needs to fill in only the variables of
    // interest.
    if (!variable) return;
    QY::Trace("Modular", "{} {} - Initial: {} - Runtime: {}", kind, variable->Name(), Printable(variable->InitialValue),
              Printable(variable->RuntimeValue()));
}

}  // namespace

/// Prints shared variables to the developer log when the button of its object is clicked.
class LogModularValueOnClick : public Behaviour {
public:
    static void Describe(Type<LogModularValueOnClick>& type) {
        type.Field("boolVariable", &LogModularValueOnClick::boolVariable);
        type.Field("intVariable", &LogModularValueOnClick::intVariable);
        type.Field("floatVariable", &LogModularValueOnClick::floatVariable);
        type.Field("v3Variable", &LogModularValueOnClick::v3Variable);
        type.Field("colorVariable", &LogModularValueOnClick::colorVariable);
        type.Field("stringVariables", &LogModularValueOnClick::stringVariables);
        // Offered to data as well, so the values can be printed without a click.
        type.Operation("OnClick", &LogModularValueOnClick::OnClick);
    }

    void OnClick() {
        Print("Bool", boolVariable);
        Print("Int", intVariable);
        Print("Float", floatVariable);
        Print("Vector3", v3Variable);
        Print("Color", colorVariable);
        for (const auto& variable : stringVariables) Print("String", variable);
    }

    AssetRef<BoolVariable> boolVariable;
    AssetRef<IntVariable> intVariable;
    AssetRef<FloatVariable> floatVariable;
    AssetRef<Vector3Variable> v3Variable;
    AssetRef<ColorVariable> colorVariable;
    std::vector<AssetRef<StringVariable>> stringVariables;

private:
    void Start() override { GetComponent<Button>()->onClick.Add(this, &LogModularValueOnClick::OnClick); }
};
ENGINE_REGISTER(LogModularValueOnClick);
