/*
 * Turns an entry of data into a call that can be made again and again. `Read` checks the keys,
 * resolves the possible targets, gathers the operations of the given name and picks one, either by
 * the constants written in the data or by the types of the event's arguments. Constants are read
 * once, into storage made for each parameter. `Invoke` then hands the operation an array of
 * addresses, either of those constants or of the event's own arguments, never a mix of the two.
 */
#include "engine/core/bound_call.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

const std::array<std::string, 5> kKeys = {"target", "asset", "call", "arg", "args"};

/// What a call may be made on. Where nothing is made (`ReadContext::IsDry`), its type alone.
struct Target {
    Object* object;
    const TypeInfo* type;
};

struct Candidate {
    size_t target;  ///< in the targets
    const OperationInfo* operation;
};

// Walks up the base types, so a call may name a base of the target's type.
bool IsOfType(const TypeInfo& of, std::string_view typeName) {
    for (const TypeInfo* type = &of; type; type = type->base) {
        if (type->name == typeName) return true;
    }
    return false;
}

/// The operations that "Type.Operation", or just "Operation", can mean. Reported when there are none, or when an
/// unnamed operation is on targets of more than one type.
std::vector<Candidate> FindOperations(const Value& call, std::span<const Target> targets, ReadContext& context) {
    const std::string_view text = call.Text();
    // Splits at the last dot, so a type name may itself contain dots: "A.B.Go" is the operation
    // "Go" of "A.B".
    const size_t dot = text.rfind('.');
    const bool qualified = dot != std::string_view::npos;
    const std::string_view name = qualified ? text.substr(dot + 1) : text;

    std::vector<Candidate> candidates;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (qualified && !IsOfType(*targets[i].type, text.substr(0, dot))) continue;
        for (const OperationInfo* operation : targets[i].type->AllOperations()) {
            if (operation->name == name) candidates.push_back({i, operation});
        }
    }
    // Else the first component in the object's list would take a call meant for one of another type.
    const auto typeName = [&](const Candidate& candidate) -> const std::string& {
        return targets[candidate.target].type->name;
    };
    // With no candidates the predicate never runs, so `candidates[0]` is not touched. Several
    // targets of the same type are no conflict.
    const auto other =
        std::ranges::find_if(candidates, [&](const Candidate& c) { return typeName(c) != typeName(candidates[0]); });
    if (!qualified && other != candidates.end()) {
        context.Fail(call, fmt::format("both {} and {} have '{}': name one, as in '{}.{}'", typeName(candidates[0]),
                                       typeName(*other), text, typeName(*other), text));
        return {};
    }
    if (!candidates.empty()) return candidates;

    // Lists what every target offers, each with its type, to go with the report.
    std::vector<std::string> known;
    for (const Target& target : targets) {
        for (const OperationInfo* operation : target.type->AllOperations()) {
            known.push_back(target.type->name + "." + operation->name);
        }
    }
    context.FailUnknown(call, "operation", text, known);
    return {};
}

/// The operation that takes the most of the event's arguments, from the first on.
const Candidate* ChooseForEvent(std::span<const Candidate> candidates,
                                std::span<const std::type_info* const> arguments) {
    // Types must be identical; no conversion is tried, since `Invoke` passes the event's addresses
    // on as they are.
    const auto sameType = [](const ParameterInfo& parameter, const std::type_info* argument) {
        return *parameter.codec->type == *argument;
    };
    const Candidate* best = nullptr;
    for (const Candidate& candidate : candidates) {
        const auto& parameters = candidate.operation->parameters;
        // Must come before the comparison: `first` may not be asked for more arguments than there
        // are.
        if (parameters.size() > arguments.size()) continue;
        if (!std::ranges::equal(parameters, arguments.first(parameters.size()), sameType)) continue;
        // For an event of (int, float), an overload taking both beats one taking the int, which
        // beats one taking nothing. One that takes only a float does not fit. Of equals, the first
        // found stays.
        if (!best || parameters.size() > best->operation->parameters.size()) best = &candidate;
    }
    return best;
}

/// Tries a reading without reporting its mistakes.
class Trial : public ReadContext {
public:
    void Fail(const Value&, std::string) override { failed = true; }
    bool failed = false;
};

// Needs as many constants as the operation has parameters, which `ChooseForConstants` has made
// sure of. The values read here are thrown away; `Read` reads them again into the call.
bool ReadsAsPlainData(const OperationInfo& operation, std::span<const Value> constants) {
    Trial trial;
    for (size_t i = 0; i < constants.size(); ++i) {
        const ParameterInfo& parameter = operation.parameters[i];
        const std::shared_ptr<void> scratch(parameter.make(), parameter.destroy);
        parameter.codec->read(constants[i], scratch.get(), trial);
    }
    return !trial.failed;
}

/// Among the first target's overloads of the right length, the first whose parameters the constants plainly are; else
/// the last.
const Candidate* ChooseForConstants(std::vector<Candidate>& candidates, std::span<const Value> constants) {
    std::erase_if(candidates, [&](const Candidate& c) { return c.operation->parameters.size() != constants.size(); });
    if (candidates.empty()) return nullptr;
    // The first target is copied into the capture before anything is erased, as erasing moves the
    // elements about.
    std::erase_if(candidates, [target = candidates[0].target](const Candidate& c) { return c.target != target; });
    for (const Candidate& candidate : candidates) {
        // The last one is taken untried, so that when no overload fits, the real reading in `Read`
        // reports what is wrong with the constants.
        if (&candidate == &candidates.back() || ReadsAsPlainData(*candidate.operation, constants)) return &candidate;
    }
    return nullptr;
}

bool HasValidKeys(const Value& call, ReadContext& context) {
    if (!call["call"].IsText()) {
        context.FailExpected(call, "{target: PATH, call: OPERATION}");
        return false;
    }
    return std::ranges::all_of(call.Keys(), [&](const std::string& key) {
        if (std::ranges::find(kKeys, key) != kKeys.end()) return true;
        context.FailUnknown(call, "key of a call", key, kKeys);
        return false;
    });
}

}  // namespace

std::optional<BoundCall> BoundCall::Read(const Value& from, std::span<const std::type_info* const> eventArguments,
                                         ReadContext& context) {
    if (!HasValidKeys(from, context)) return std::nullopt;

    BoundCall call;
    std::vector<Target> targets;
    if (const Value* asset = from.Find("asset")) {
        if (context.IsDry()) {
            if (const TypeInfo* type = context.ResolveAssetType(*asset, TypeOf<DataAsset>()))
                targets = {{nullptr, type}};
        } else {
            call.m_asset = context.ResolveAsset(*asset, TypeOf<DataAsset>());
            if (call.m_asset) targets = {{call.m_asset.Get(), &call.m_asset->GetType()}};
        }
    } else {
        // Without a target the path is ".", and it takes over the entry's source so that a report
        // about it can point there.
        Value self(".");
        self.source = from.source;
        const Value& path = from.Find("target") ? from["target"] : self;
        if (context.IsDry()) {
            for (const TypeInfo* type : context.ResolvePathTypes(path)) targets.push_back({nullptr, type});
        } else {
            for (Object* object : context.ResolvePath(path)) targets.push_back({object, &object->GetType()});
        }
    }
    if (targets.empty()) return std::nullopt;
    std::vector<Candidate> candidates = FindOperations(from["call"], targets, context);
    if (candidates.empty()) return std::nullopt;

    const Value* arg = from.Find("arg");
    // A lone `arg` is viewed as a list of one, and wins over `args` if both are written.
    const std::span<const Value> constants = arg ? std::span(arg, 1) : from["args"].Items();
    // An `args` that is present but empty still goes by constants, and so picks an operation
    // without parameters.
    const Candidate* chosen = arg || from.Find("args") ? ChooseForConstants(candidates, constants)
                                                       : ChooseForEvent(candidates, eventArguments);
    if (!chosen) {
        context.Fail(from, fmt::format("the arguments do not fit '{}': check `arg` or `args`", from["call"].Text()));
        return std::nullopt;
    }

    // Null in a dry reading, which makes `Invoke` do nothing; the operation and its constants are
    // still checked.
    call.m_target = targets[chosen->target].object;
    call.m_operation = chosen->operation;
    for (size_t i = 0; i < constants.size(); ++i) {
        const ParameterInfo& parameter = call.m_operation->parameters[i];
        // Storage must exist before the codec reads into it, and goes in parameter order, so index
        // i is the same in constants, addresses and parameters.
        call.AddConstant(parameter);
        parameter.codec->read(constants[i], call.m_constantAddresses[i], context);
    }
    return call;
}

BoundCall BoundCall::Clone() const {
    BoundCall clone;
    CopyValue(clone.m_target, m_target);
    clone.m_asset = m_asset;
    clone.m_operation = m_operation;
    for (size_t i = 0; i < m_constants.size(); ++i) {
        const ParameterInfo& parameter = m_operation->parameters[i];
        // Gives the clone constants of its own; copying the vector would share them through the
        // `shared_ptr`s.
        clone.AddConstant(parameter);
        parameter.codec->copy(clone.m_constantAddresses[i], m_constantAddresses[i]);
    }
    return clone;
}

void BoundCall::Invoke(void* const* eventArguments) const {
    if (!m_target) return;
    // Without constants the operation takes the event's leading arguments, or none at all, so the
    // event's array serves in both cases.
    void* const* arguments = m_constants.empty() ? eventArguments : m_constantAddresses.data();
    Guarded(*m_target, [&] { m_operation->invoke(m_operation->callable, *m_target, arguments); });
}

void BoundCall::AddConstant(const ParameterInfo& parameter) {
    // The address is that of the value itself, not of its `shared_ptr`, so it stays good when the
    // vector grows.
    m_constantAddresses.push_back(m_constants.emplace_back(parameter.make(), parameter.destroy).get());
}

}  // namespace Engine
