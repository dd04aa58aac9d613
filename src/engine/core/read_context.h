#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/value.h"

namespace Engine {

/// What reading a `Value` into a field needs from its surroundings. The base class serves plain records.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Reports a mistake at `where`; reading goes on. The base logs an error.
    virtual void Fail(const Value& where, std::string message);
    /// The asset of that type, or of a derived one, which `name` stands for. Reports it when there is none.
    virtual AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type);
    /// What a path in scene data leads to: the scene object, then its components. With a ":Type" suffix, only that
    /// component. Empty, and reported, when it leads nowhere.
    virtual std::vector<Object*> ResolvePath(const Value& path);
    /// The types of what `ResolvePath` gives, in its order, for a context that makes nothing (`IsDry`) and so has no
    /// objects to give. The base gives those of `ResolvePath`'s objects.
    virtual std::vector<const TypeInfo*> ResolvePathTypes(const Value& path);
    /// The type of the asset that `ResolveAsset` gives, for a context that makes nothing. The base gives that of
    /// `ResolveAsset`'s asset.
    virtual const TypeInfo* ResolveAssetType(const Value& name, const TypeInfo& type);

    /// What an `AssetReference` is to hold for the address or asset name written in it.
    virtual std::string ResolveAddress(const Value& written) { return written.Text(); }

    /// Our own content, where an unknown key is a mistake. Otherwise a record from outside, where it is ignored.
    virtual bool IsAuthored() const { return true; }
    /// True in the packer alone, which also runs the types' `Check` functions.
    virtual bool IsChecking() const { return false; }
    /// True where what is read goes into a scratch that is then dropped, maybe on a worker (`TypeInfo::Check`): a
    /// codec makes no object and loads nothing, this context's `ResolveAsset` and `ResolvePath` give nothing, and what
    /// a name or a path leads to is known by its type alone.
    virtual bool IsDry() const { return false; }

    void FailExpected(const Value& found, std::string_view expected);
    /// "there is no `type` 'name'": the name leads to no asset of that type.
    void FailNoAsset(const Value& name, const TypeInfo& type);
    /// "unknown `what` 'name'", with the nearest valid name.
    void FailUnknown(const Value& where, std::string_view what, std::string_view name,
                     std::span<const std::string> valid);
};

/// Where the first mistake ends the read: it throws the message, with where it was, and logs nothing. For the checks
/// that run on a worker, whose caller reports what was refused.
class StrictReadContext : public ReadContext {
public:
    void Fail(const Value& where, std::string message) override;
};

/// The candidate that takes the fewest edits to reach; empty when there are none.
std::string NearestName(std::string_view name, std::span<const std::string> candidates);

/// Given to a type's `Check` function, which the packer runs once the whole file has been read.
class Checker {
public:
    Checker(ReadContext& context, const Value& where) : m_context(context), m_where(where) {}

    void Fail(std::string message) { m_context.Fail(m_where, std::move(message)); }
    /// Fails unless `name` is empty or among `valid`.
    void ExpectName(std::string_view what, std::string_view name, std::span<const std::string> valid);

    ReadContext& Context() const { return m_context; }
    const Value& Where() const { return m_where; }

private:
    ReadContext& m_context;
    const Value& m_where;
};

}  // namespace Engine
