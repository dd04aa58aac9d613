#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/core/read_context.h"
#include "engine/core/routine.h"

namespace Engine {

class SceneObject;
struct LoadOperation;

/// Reads one bundle entry into an asset or a scene's tree, loading what it refers to on the way. The packer puts a
/// subclass in its place, and so checks content by the very code that loads it.
class AssetReader : public ReadContext {
public:
    using Factory = std::function<std::unique_ptr<AssetReader>(SharedEntry)>;

    explicit AssetReader(SharedEntry entry) : m_entry(std::move(entry)) {}

    /// The shared asset of an entry, read now unless it is loaded. Empty, and reported, when it cannot be made.
    /// `unpacked` saves the decoding when a worker has done it.
    static AssetRef<Asset> Load(const SharedEntry& entry, std::optional<PackedAsset> unpacked = {});
    static AssetRef<Asset> FindLoaded(const AssetId& id);
    /// The sleeping objects of a scene's entry; null, and reported, when it is damaged.
    static std::unique_ptr<SceneObject> ReadScene(const SharedEntry& entry, std::optional<PackedAsset> unpacked = {});
    /// The same, a share of the objects in each frame, so that a large scene holds up none; in half shares for an
    /// `operation` read ahead of its use, behind what is shown. Nothing of it wakes meanwhile. The fetches of its
    /// pictures are noted in the operation's.
    static Task<std::unique_ptr<SceneObject>> ReadSceneOverFrames(SharedEntry entry, PackedAsset unpacked,
                                                                  std::shared_ptr<LoadOperation> operation);
    /// A template's entry read ahead of its use in the same half shares, with what it names decoded on a worker, and
    /// then kept as `Load` keeps it: a later `Load` finds it made. Null, and reported, when it cannot be read.
    static Task<AssetRef<Asset>> LoadTemplateOverFrames(SharedEntry entry);

    /// Where a name's entries are looked for: by default in the bundles mounted now.
    using KeyEntries = std::function<BundleEntries(std::string_view key)>;
    static BundleEntries MountedEntries(std::string_view key);

    /// The entry that can give an asset of `type`, among those that `ids` name and that `entriesOf` finds.
    static SharedEntry Choose(std::span<const AssetId> ids, const TypeInfo& type,
                              const KeyEntries& entriesOf = MountedEntries);
    /// The entry that a name means when `pack` writes it: a key as it stands, else the pack's own asset of that name,
    /// else the global pack's.
    static SharedEntry Lookup(std::string_view name, std::string_view pack, const TypeInfo& type,
                              const KeyEntries& entriesOf = MountedEntries);

    /// The reader at work, if any.
    static AssetReader* Current();
    static void SetFactory(Factory factory);

    /// The pack whose asset is being read.
    std::string_view PackName() const { return PackOfKey(m_entry->id.key); }

    void Fail(const Value& where, std::string message) override;
    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override;

protected:
    const BundleEntry& Entry() const { return *m_entry; }

    virtual PackedAsset UnpackEntry() { return Unpack(*m_entry); }
    /// The entry that a field's asset name means; reported when there is none.
    virtual SharedEntry ResolveEntry(const Value& name, const TypeInfo& type);
    virtual void Finish(PackedAsset&) {}

private:
    /// False when what it read is refused.
    static bool Read(const SharedEntry& entry, std::optional<PackedAsset> unpacked,
                     const std::function<void(PackedAsset&, AssetReader&)>& read);
    /// Whether it has met a mistake in an entry that came from a server. The packer checked every entry that it made,
    /// so such an entry was damaged on the way, and what was read of it is not used: a scene whose home button lost
    /// its button would trap a child.
    bool Refuses() const;

    SharedEntry m_entry;
    bool m_failed = false;
};

}  // namespace Engine
