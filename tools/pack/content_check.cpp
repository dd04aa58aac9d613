/*
 * Mounts the packs in the content index and loads the stale packs' drafts from it, choosing a
 * reader for each entry: a reporting one for drafts, a silent one for assets built earlier. While
 * a draft loads, its reader notes the dependencies, the packs needed and the names that must be
 * written in full. `Finish` then puts those full names into the draft's data. Mounting comes
 * before loading, because names are looked up among the mounted packs.
 */
#include "pack/content_check.h"

#include <map>
#include <ranges>

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/scene/scene_object.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

/// Reads an asset of a pack that is up to date. It was checked before, so it only has to load.
class TrustingReader final : public AssetReader {
public:
    using AssetReader::AssetReader;

    void Fail(const Value&, std::string) override {}

private:
    PackedAsset UnpackEntry() override {
        return {.key = Entry().id.key, .data = Value::Decode(Entry().data).value(), .bytes = Entry().bytes};
    }
};

// Reads one draft and writes what it finds into the draft and its build. It keeps references to
// the draft, the builds and the tree, which must outlast it.
class CheckingReader final : public AssetReader {
public:
    CheckingReader(SharedEntry entry, Draft& draft, PackBuilds& builds, const SourceTree& tree)
        : AssetReader(std::move(entry)),
          m_draft(draft),
          m_build(BuildOf(builds, draft.source->pack)),
          m_builds(builds),
          m_tree(tree) {}

    bool IsChecking() const override { return true; }

    void Fail(const Value& where, std::string message) override {
        const std::string& file = m_draft.source->label;
        if (where.source.file.empty()) return m_build.diagnostics.Error({file}, message);
        // A mistake that shows only where a template is used would be a riddle without the user's name.
        if (where.source.file != file) message += fmt::format(" (as used in {})", file);
        m_build.diagnostics.Error(where.source, message);
    }

    std::string ResolveAddress(const Value& written) override {
        const std::vector<AssetId> ids = ContentIndex::Get().Resolve(written.Text());
        // Each pack that answers to the address is noted as read, not just one of them.
        for (const AssetId& id : ids) m_build.packsRead.emplace(PackOfKey(id.key));
        if (!ids.empty()) return written.Text();

        // What is no address may be an asset's name, tried first in the pack where it was written
        // and then in the global one. "card" written in pack "p" becomes "p/card", which is both
        // returned and kept for `SpellOut`.
        for (const std::string_view pack : {WritingPack(written), kGlobalPack}) {
            const std::string key = fmt::format("{}/{}", pack, written.Text());
            if (!ContentIndex::Get().Entries(key).empty()) return m_fullNames[&written] = key;
        }
        // Either form would have been accepted, so the hint draws on asset names and addresses
        // alike.
        std::vector<std::string> valid = NamesOf(TypeOf<Asset>(), written);
        for (const PackBuild& build : m_builds) {
            for (const AddressEntry& entry : build.info.addresses) valid.push_back(entry.address);
        }
        FailUnknown(written, "address", written.Text(), valid);
        return written.Text();
    }

private:
    // The data comes from the draft, as `BundleOfDrafts` puts none in its entries.
    PackedAsset UnpackEntry() override { return {.key = Entry().id.key, .data = m_draft.data, .bytes = Entry().bytes}; }

    // Null means that the mistake is already reported.
    SharedEntry ResolveEntry(const Value& name, const TypeInfo& type) override {
        if (!name.IsText()) {
            FailExpected(name, fmt::format("the name of a {}", type.name));
            return nullptr;
        }
        SharedEntry entry = Lookup(name.Text(), WritingPack(name), type);
        if (!entry) {
            FailUnknown(name, type.name, name.Text(), NamesOf(type, name));
            return nullptr;
        }
        const PackBuild& owner = BuildOf(m_builds, PackOfKey(entry->id.key));
        // A pack that may not be used is reported, but the entry is still returned and counted as
        // a dependency, so the rest of the draft gets its check.
        if (m_build.MayUse(owner)) {
            m_build.needs.insert(owner.Name());
        } else {
            Fail(name, fmt::format("the pack '{}' is neither installed nor in this pack's catalogue", owner.Name()));
        }
        m_draft.dependencies.insert(entry->id);
        // A short name in another pack's template was looked up from that pack. Read later as part
        // of this one, it would be looked up from here, so "button" written in pack "common" is
        // kept as "common/button".
        if (WritingPack(name) != m_build.Name()) m_fullNames[&name] = entry->id.key;
        return entry;
    }

    void Finish(PackedAsset& packed) override {
        if (m_fullNames.empty()) return;
        // Runs on the very tree that the loader read, since `m_fullNames` finds values by their
        // place in memory. The draft takes the result afterwards.
        SpellOut(packed.data);
        m_draft.data = packed.data;
    }

    /// The packed form forgets which file a name was written in.
    void SpellOut(Value& value) const {
        if (const auto found = m_fullNames.find(&value); found != m_fullNames.end()) {
            value = WrittenAt(found->second, value);
        }
        for (Value& item : value.Items()) SpellOut(item);
    }

    // Goes by the file that the value was written in, which for a nested template may lie in
    // another pack. A value from no known source file counts as this pack's own.
    std::string_view WritingPack(const Value& value) const {
        const SourcePack* pack = m_tree.PackOfFile(value.source.file);
        return pack ? pack->name : m_build.Name();
    }

    /// The assets of a type, spelled as they could be written in place of `written`.
    std::vector<std::string> NamesOf(const TypeInfo& type, const Value& written) const {
        // For a bare name in pack "p", the entry "p/card" is offered as "card" but "q/card" in
        // full. Once the written text has a slash, full keys are offered throughout.
        const bool isBare = written.Text().find('/') == std::string::npos;
        std::vector<std::string> names;
        for (const KnownPack* pack : ContentIndex::Get().Mounted()) {
            const std::string& name = pack->info.pack;
            const bool isNear = isBare && (name == WritingPack(written) || name == kGlobalPack);
            for (const BundleEntry& entry : pack->bundle->Entries()) {
                // Given a single id, `Choose` serves as a test of whether that asset fits the
                // type.
                if (Choose({&entry.id, 1}, type)) names.push_back(entry.id.key.substr(isNear ? name.size() + 1 : 0));
            }
        }
        return names;
    }

    Draft& m_draft;
    PackBuild& m_build;
    const PackBuilds& m_builds;
    const SourceTree& m_tree;
    // Keyed by the address of the value in the data being read, so an entry means something only
    // while that tree stays where it is.
    std::map<const Value*, std::string> m_fullNames;
};

std::shared_ptr<const Bundle> BundleOfDrafts(const PackBuild& build) {
    std::vector<BundleEntry> entries;
    for (const Draft& draft : build.drafts)
        entries.push_back({.id = draft.Id(), .name = draft.name, .bytes = {draft.bytes}});
    return std::make_shared<Bundle>(std::move(entries));
}

// A stale pack is mounted from its drafts in memory, an up-to-date one from the bundle file
// written earlier.
void Mount(const PackBuild& build, const Output& output) {
    ContentIndex::Get().AddPack(build.info, build.manifest.catalogue,
                                build.isStale ? BundleOfDrafts(build) : Bundle::Open(output.BundleFile(build)));
}

void Load(const Draft& draft, Diagnostics& diagnostics) {
    // Errors that the loaders log become diagnostics against the draft's file for as long as this
    // capture lives, which is to the end of the function.
    const Log::Capture capture([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) diagnostics.Error({draft.source->label}, text);
    });
    const AssetId id = draft.Id();
    const SharedEntry entry = ContentIndex::Get().Entry(id.kind, id.key);
    if (draft.kind == kSceneKind) {
        AssetReader::ReadScene(entry);
    } else {
        AssetReader::Load(entry);
    }
}

}  // namespace

void CheckContent(PackBuilds& builds, const SourceTree& tree, const Output& output) {
    // Holds pointers into the builds' draft lists, so no draft may be added or removed until the
    // loading is over.
    std::map<AssetId, Draft*> drafts;
    for (PackBuild& build : builds) {
        for (Draft& draft : build.drafts) drafts[draft.Id()] = &draft;
    }
    const Runtime runtime;
    AssetReader::SetFactory([&](SharedEntry entry) -> std::unique_ptr<AssetReader> {
        // Goes by id, so a draft that is loaded in passing, because another one names it, is
        // checked as well.
        const auto found = drafts.find(entry->id);
        if (found == drafts.end()) return std::make_unique<TrustingReader>(std::move(entry));
        return std::make_unique<CheckingReader>(std::move(entry), *found->second, builds, tree);
    });
    // The fixtures come last, so that nothing that ships can lean on their addresses.
    for (const bool fixtures : {false, true}) {
        auto group =
            builds | std::views::filter([=](const PackBuild& build) { return build.sources.isFixture == fixtures; });
        // The whole group is mounted before its first draft loads, so its packs can name each
        // other in either direction.
        for (const PackBuild& build : group) Mount(build, output);
        for (PackBuild& build : group) {
            for (const Draft& draft : build.drafts) Load(draft, build.diagnostics);
        }
    }
}

}  // namespace Pack
