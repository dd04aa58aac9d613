/*
 * Drives one run from the source tree to the written output, with each pack's progress held in its
 * PackBuild. Stale packs are found first and their sources compiled to drafts in parallel; then
 * addresses and needs are settled pack by pack, the content is checked and the bundles are
 * written. Addresses come after all compiling because a rule may reach into another pack's drafts.
 * Mistakes gather in each pack's Diagnostics instead of ending the run, so one run can report
 * many.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/bundle.h"
#include "pack/addressing.h"
#include "pack/content_check.h"
#include "pack/documents.h"
#include "pack/parallel.h"
#include "pack/step_cache.h"
#include "pack/tune_set.h"

using namespace Engine;

namespace Pack {
namespace {

constexpr std::string_view kFilesFolder = "files";

std::string ManifestLabel(const PackBuild& build) { return fmt::format("{}/{}", build.sources.label, kManifestFile); }

// A registered step has the first claim on a source, then the documents, and only then does the
// folder alone decide. What is thrown here is caught by the caller's Attempt, under the source's
// label.
Compiled Compile(const Source& source, Documents& documents, const StepCache& cache, Diagnostics& diagnostics) {
    if (const RegisteredStep* step = FindStep(source)) return cache.Run(*step, source, diagnostics);
    if (Documents::Takes(source)) return documents.Compile(source, diagnostics);
    // These files give no drafts, because Output::Publish copies the server/ folders.
    if (source.folder == kServerFolder) return {};
    if (source.folder == kFilesFolder) {
        return {{Draft{.kind = std::string(kFileKind), .bytes = ReadFile(source.path), .source = &source}}};
    }
    std::vector<std::string> folders = StepFolders();
    std::ranges::copy(Documents::Folders(), std::back_inserter(folders));
    // In a folder that some step or document uses, only the file's ending can be at fault. Any
    // other folder name is unknown, and the two folders handled above join the list so that the
    // message can offer them too.
    if (std::ranges::count(folders, source.folder) > 0) {
        throw std::runtime_error(fmt::format("{}/ takes no files with this ending", source.folder));
    }
    folders.insert(folders.end(), {std::string(kFilesFolder), std::string(kServerFolder)});
    throw std::runtime_error(UnknownName("folder", source.folder, folders));
}

void DropNamesakes(PackBuild& build) {
    std::map<AssetId, const Source*> first;
    std::erase_if(build.drafts, [&](const Draft& draft) {
        // The first draft with an id stays. Drafts stand in the order of the sorted sources,
        // however the threads ran, so the same one is kept on each run.
        const auto [entry, isNew] = first.try_emplace(draft.Id(), draft.source);
        if (isNew) return false;
        build.diagnostics.Error({draft.source->label}, fmt::format("the {} '{}' is already in {}", draft.kind,
                                                                   draft.Id().key, entry->second->label));
        return true;
    });
}

void ListComponents(const Value& object, std::set<std::string>& types) {
    for (const std::string& key : object["components"].Keys()) types.insert(key.substr(0, key.find('#')));
    for (const Value& child : object["children"].Items()) ListComponents(child, types);
}

}  // namespace

// The order of the members matters: m_output keeps a reference to m_tree, and each build keeps one
// to its SourcePack. The stamp is that of the running program itself, so a rebuilt packer counts
// as changed.
Packer::Packer(const PackerOptions& options)
    : m_cacheFolder(options.cache),
      m_tree(options.project),
      m_output(options.out, m_tree, FileStamp("/proc/self/exe")) {
    for (const SourcePack& pack : m_tree.Packs()) m_builds.emplace_back(pack);
}

size_t Packer::Run(std::ostream& errors) {
    FindStalePacks();
    CompileSources();
    CheckTunes(m_builds);
    for (PackBuild& build : m_builds) {
        if (build.isStale) Link(build);
    }
    CheckAddressesAcrossPacks(m_builds);
    if (std::ranges::any_of(m_builds, &PackBuild::isStale)) CheckContent(m_builds, m_tree, m_output);
    ForEachInParallel(m_builds, [&](PackBuild& build) {
        // Attempt turns an exception into a mistake of this pack. One that left the thread would
        // end the whole program.
        if (build.isStale) build.diagnostics.Attempt(build.sources.label, [&] { m_output.WriteBundle(build); });
    });
    m_output.Publish(m_builds);

    size_t mistakes = 0;
    // Printing waits until the parallel work is over and goes in pack order, so messages of
    // different packs do not mix.
    for (const PackBuild& build : m_builds) {
        build.diagnostics.Print(errors);
        mistakes += build.diagnostics.Count();
    }
    return mistakes;
}

void Packer::FindStalePacks() {
    ForEachInParallel(m_builds, [&](PackBuild& build) {
        const auto readManifest = [&] { build.manifest = Manifest::Read(build.sources, m_tree); };
        // A pack whose manifest cannot be read is not recalled and so stays stale, as each build
        // starts out.
        if (build.diagnostics.Attempt(ManifestLabel(build), readManifest)) m_output.Recall(build);
    });
    // An address rule needs the drafts of the pack that it reaches into.
    for (bool changed = true; std::exchange(changed, false);) {
        // Passes go on until one marks nothing new. If A is stale and has a rule into B, and B has
        // one into C, then B becomes stale and C after it. std::exchange gives the old flag, so
        // only a pack that was fresh until now asks for another pass; no flag is reset here, so
        // the loop ends.
        for (const PackBuild& build : m_builds) {
            if (!build.isStale) continue;
            for (const AddressRule& rule : build.manifest.rules) {
                changed |= !std::exchange(BuildOf(m_builds, PackOfKey(rule.place)).isStale, true);
            }
        }
    }
}

void Packer::CompileSources() {
    struct Work {
        PackBuild& build;
        const Source& source;
        Compiled result;
    };
    std::vector<Work> works;
    for (PackBuild& build : m_builds) {
        if (!build.isStale) continue;
        // The sources of all packs form one list, so a pack with many files is shared among the
        // threads.
        for (const Source& source : build.sources.sources) works.push_back({build, source});
    }
    Documents documents(m_tree);
    const StepCache cache(m_tree, m_cacheFolder);
    // Each thread writes only its own item's result. Sources of one pack may run at once, though,
    // so its Diagnostics, `documents` and `cache` must bear calls from several threads.
    ForEachInParallel(works, [&](Work& work) {
        Diagnostics& diagnostics = work.build.diagnostics;
        diagnostics.Attempt(work.source.label,
                            [&] { work.result = Compile(work.source, documents, cache, diagnostics); });
    });
    for (Work& work : works) {
        std::ranges::move(work.result.drafts, std::back_inserter(work.build.drafts));
        work.build.packsRead.merge(work.result.packsRead);
    }
    for (PackBuild& build : m_builds) DropNamesakes(build);
}

void Packer::Link(PackBuild& build) {
    build.info.addresses.clear();  // Those of the last run, when only another pack's rule made it stale.
    AssignAddresses(build, m_builds);
    build.needs.insert(build.manifest.needs.begin(), build.manifest.needs.end());
    for (const std::string& name : build.needs) {
        // A pack of the catalogue "desert" may need an installed pack or another of "desert", but
        // not one of "ice" and not a fixture. A fixture may need any pack.
        if (build.MayUse(BuildOf(m_builds, name))) continue;
        build.diagnostics.Error({ManifestLabel(build)},
                                fmt::format("the pack '{}' is neither installed nor in this pack's catalogue", name));
    }
}

std::vector<std::string> Packer::UnusedComponents() const {
    std::set<std::string> held;
    for (const PackBuild& build : m_builds) {
        // The cartoons ship as the films that their scenes are played into.
        if (build.sources.isFixture && build.sources.name != kCartoonsPack) continue;
        // Reads the written bundles and not the drafts, because a pack that was not stale has no
        // drafts.
        const std::shared_ptr<const Bundle> bundle = Bundle::Open(m_output.BundleFile(build));
        for (const BundleEntry& entry : bundle->Entries()) {
            if (entry.id.kind == kSceneKind || entry.id.kind == kTemplateKind) ListComponents(Unpack(entry).data, held);
        }
    }
    std::vector<std::string> unused = RegisteredTypeNames(TypeInfo::Kind::Component);
    // Types without a `construct` are left out of the answer, whether held or not.
    std::erase_if(unused, [&](const std::string& name) { return held.contains(name) || !FindType(name)->construct; });
    return unused;
}

}  // namespace Pack
