#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/type.h"

namespace Engine {

/// One entry of an event in data: an operation of an object, a component or a data asset.
class BoundCall {
public:
    /// Nothing, and reported, when the target has no such operation for the constants or the event's arguments.
    static std::optional<BoundCall> Read(const Value& from, std::span<const std::type_info* const> eventArguments,
                                         ReadContext& context);

    /// While a tree is being cloned: the same call, pointed into the clone.
    BoundCall Clone() const;

    /// Does nothing once the target is gone.
    void Invoke(void* const* eventArguments) const;

private:
    void AddConstant(const ParameterInfo& parameter);

    Ref<Object> m_target;
    AssetRef<Asset> m_asset;  ///< keeps a target that is an asset loaded
    const OperationInfo* m_operation = nullptr;
    std::vector<std::shared_ptr<void>> m_constants;
    std::vector<void*> m_constantAddresses;
};

}  // namespace Engine
