/*
 * Writes bundles, catalogues and server files into the output folder, and finds out which bundles
 * of the last run still hold. For each pack, Recall either restores its bundle's info or leaves it
 * to be built and passed to WriteBundle. Publish comes last, since it needs the info of every pack
 * and removes each file that it did not register. The state folder links one run to the next with
 * a description and a stamp for each pack.
 */
#include "pack/output.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/assets/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/sha256.h"
#include "pack/step.h"
#include "pack/steps/pictures/raster.h"
#include "pack/steps/pictures/svg_sheet.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Pack {
namespace {

/// Where the app asks the content server for things, and for catalogues and bundles in particular.
constexpr std::string_view kServerRoot = "kestrova-bundles-v2/";
constexpr std::string_view kServerCatalogues = "kestrova-bundles-v2/Android/";
// Publish does not sweep this folder, so the stamps outlast the run.
constexpr std::string_view kStateFolder = "state";
/// A remote bundle's name holds this much of its hash, so that no web cache can serve an old one for a new one.
constexpr size_t kHashDigitsInName = 16;

struct ServerFile {
    fs::path path;
    std::string bytes;
};

/// As it is, but for a drawing, which is served as a PNG of its frame.
ServerFile ToServerFile(const fs::path& source, fs::path below) {
    std::string bytes = Pack::ReadFile(source);
    if (source.extension() != ".svg") return {std::move(below), std::move(bytes)};
    try {
        // Only the first drawing of a sheet is served.
        Drawing drawing = SvgSheet::Parse(bytes).drawings.at(0);
        drawing.alone = true;
        return {below.replace_extension(".png"), Raster::Of(drawing).pixels.EncodePng()};
    } catch (const ArtError& mistake) {
        // The error knows only its line, so the file is added here.
        throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), mistake.line, mistake.what()));
    }
}

std::string EncodeBundle(const std::vector<Draft>& drafts) {
    // A deque leaves its strings in place as it grows, so references to earlier ones stay valid
    // until the entries are encoded.
    std::deque<std::string> encoded;
    std::vector<BundleEntry> entries;
    for (const Draft& draft : drafts) {
        std::vector<PackedId> dependencies;
        for (const AssetId& id : draft.dependencies) dependencies.push_back({.kind = id.kind, .key = id.key});
        entries.push_back({.id = draft.Id(),
                           .name = draft.name,
                           .dependencies = std::move(dependencies),
                           .data = encoded.emplace_back(draft.data.Encode()),
                           .bytes = {draft.bytes}});
    }
    return Bundle::Encode(entries);
}

// An unchanged file keeps its modification time. A missing file never equals the bytes, so it is
// written even if they are empty.
void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (Engine::ReadFile(file) != bytes) WriteFile(file, bytes);
}

/// The files that the output should hold once a run is over.
class Inventory {
public:
    // Paths are compared by their text and not resolved, so they must be built from the same
    // output folder that RemoveOthersIn walks through.
    void Keep(const fs::path& file) { m_files.insert(file); }
    void Write(const fs::path& file, std::string_view bytes) {
        WriteIfChanged(file, bytes);
        Keep(file);
    }
    void Link(const fs::path& original, const fs::path& link) {
        std::error_code missing;
        // Also false when the link is missing or still leads to an older file that has since been
        // replaced. In both cases the link is made anew.
        if (!fs::equivalent(original, link, missing)) {
            fs::remove(link);
            fs::create_hard_link(original, link);
        }
        Keep(link);
    }
    void RemoveOthersIn(const fs::path& folder) const {
        // Collected first, because deleting files during the walk could disturb the iterator.
        // Folders stay, even when they end up empty.
        std::vector<fs::path> others;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_directory() && !m_files.contains(entry.path())) others.push_back(entry.path());
        }
        for (const fs::path& file : others) fs::remove(file);
    }

private:
    std::set<fs::path> m_files;
};

/// A fixture's catalogue brings along the packs that it needs and that are not installed.
std::vector<const PackBuild*> Companions(const PackBuild& fixture, const PackBuilds& builds) {
    // The list is also the queue: packs found on the way are appended and then searched for their
    // own needs. The count below keeps packs that need each other from being added forever.
    std::vector<const PackBuild*> packs = {&fixture};
    for (size_t next = 0; next < packs.size(); ++next) {
        for (const std::string& name : packs[next]->info.needs) {
            const PackBuild& needed = BuildOf(builds, name);
            if (!needed.IsInstalled() && std::ranges::count(packs, &needed) == 0) packs.push_back(&needed);
        }
    }
    // Drops the fixture itself and reverses the rest. If the fixture needs A and A needs B, the
    // result is B, A.
    return {packs.rbegin(), packs.rend() - 1};
}

}  // namespace

Output::Output(fs::path folder, const SourceTree& tree, std::string packerStamp)
    : m_folder(std::move(folder)), m_tree(tree), m_packerStamp(std::move(packerStamp)) {
    // Publish walks through the first three, and walking through a missing folder would throw.
    for (const std::string_view name : {kAppFolder, kServerFolder, kFixturesFolder, kStateFolder}) {
        fs::create_directories(m_folder / name);
    }
}

fs::path Output::CatalogueFolder(const PackBuild& build) const {
    // Asked first, so a fixture stays among the fixtures even if its manifest makes it remote.
    if (build.sources.isFixture) return m_folder / kFixturesFolder;
    return build.manifest.isRemote ? m_folder / kServerFolder / kServerCatalogues : m_folder / kAppFolder;
}

// Holds only once Recall or WriteBundle has set the file name in the build's info.
fs::path Output::BundleFile(const PackBuild& build) const { return CatalogueFolder(build) / build.info.file; }

fs::path Output::StateFile(const PackBuild& build, std::string_view ending) const {
    return m_folder / kStateFolder / fmt::format("{}{}", build.Name(), ending);
}

// The packer's own stamp on the first line, then a line with name and stamp for each pack. The set
// keeps the names sorted, so equal inputs give equal text. A pack that is gone counts as "absent",
// so its loss changes the stamp too.
std::string Output::Stamp(const std::set<std::string>& packs) const {
    std::string stamp = m_packerStamp + '\n';
    for (const std::string& name : packs) {
        const SourcePack* pack = m_tree.FindPack(name);
        stamp += fmt::format("{} {}\n", name, pack ? pack->stamp : "absent");
    }
    return stamp;
}

// Takes the pack names from the old stamp and builds a new stamp for them from the present
// sources. Equal texts mean that neither the packer nor a pack that was read has changed.
// Otherwise the build stays as it was.
void Output::Recall(PackBuild& build) const {
    const std::string stamp = Engine::ReadFile(StateFile(build, ".stamp")).value_or("");
    // Without a stamp, find gives npos, and adding 1 wraps it to 0, so the list of packs is simply
    // empty. The comparison below then fails, as a built stamp has at least its line break.
    std::istringstream words(stamp.substr(stamp.find('\n') + 1));
    std::set<std::string> packs;
    for (std::string pack, hash; words >> pack >> hash;) packs.insert(pack);
    if (stamp != Stamp(packs)) return;
    try {
        BundleInfo info = Catalogue::FromJson(Pack::ReadFile(StateFile(build, ".json"))).bundles.at(0);
        // Compares only the size, without hashing the bundle again. A missing file throws and ends
        // in the handler below.
        if (fs::file_size(CatalogueFolder(build) / info.file) != info.size) return;
        build.info = std::move(info);
        build.isStale = false;
    } catch (const std::exception&) {
        // Something of the last run is gone: the pack is made anew.
    }
}

void Output::WriteBundle(PackBuild& build) const {
    const std::string bytes = EncodeBundle(build.drafts);
    const bool isRemote = build.manifest.isRemote && !build.sources.isFixture;
    BundleInfo& info = build.info;
    info.size = bytes.size();
    info.sha256 = Sha256(bytes);
    // With the pack hub and a hash that starts with 0123456789abcdef, the file is
    // hub_0123456789abcdef.bundle.
    info.file = isRemote ? fmt::format("{}_{}.bundle", info.pack, info.sha256.substr(0, kHashDigitsInName))
                         : info.pack + ".bundle";
    info.serverFolder = isRemote ? kServerCatalogues : "";
    // References within the pack itself are no need.
    build.needs.erase(build.Name());
    info.needs.assign(build.needs.begin(), build.needs.end());

    // The old stamp goes before the bundle is touched, and the new one is written last. A run that
    // breaks off in between leaves no stamp, so the next one builds the pack again.
    fs::remove(StateFile(build, ".stamp"));
    WriteIfChanged(BundleFile(build), bytes);
    WriteIfChanged(StateFile(build, ".json"), Catalogue{build.Name(), {info}}.ToJson());
    build.packsRead.insert(build.needs.begin(), build.needs.end());
    build.packsRead.insert({build.Name(), std::string(kGlobalPack)});
    // A pack with mistakes gets no stamp, so the next run builds it again and reports them again.
    if (build.diagnostics.Count() == 0) WriteFile(StateFile(build, ".stamp"), Stamp(build.packsRead));
}

void Output::Publish(const PackBuilds& builds) const {
    Inventory inventory;
    std::map<fs::path, Catalogue> catalogues;
    // Packs that name the same catalogue share one entry, which the first of them creates.
    const auto catalogueIn = [&](const fs::path& folder, const std::string& name) -> Catalogue& {
        return catalogues.try_emplace(folder / (name + ".json"), Catalogue{name}).first->second;
    };
    const std::string installed(kInstalledCatalogue);
    // Created up front, so the app gets its catalogue even if no pack is installed.
    catalogueIn(m_folder / kAppFolder, installed);

    for (const PackBuild& build : builds) {
        const fs::path folder = CatalogueFolder(build);
        const bool isFixture = build.sources.isFixture;
        Catalogue& catalogue = catalogueIn(
            folder, isFixture ? build.Name() : (build.IsInstalled() ? installed : build.manifest.catalogue));
        for (const PackBuild* companion : isFixture ? Companions(build, builds) : std::vector<const PackBuild*>()) {
            inventory.Link(BundleFile(*companion), folder / companion->info.file);
            // The fixture's catalogue gets a copy of the info without a server folder, because the
            // linked bundle lies beside it. The companion's own info stays as it is.
            catalogue.bundles.emplace_back(companion->info).serverFolder.clear();
        }
        catalogue.bundles.push_back(build.info);
        inventory.Keep(BundleFile(build));
        for (const Source& source : build.sources.sources) {
            if (source.folder != kServerFolder || isFixture) continue;
            // A drawing at news/a.svg below the pack's server folder is written as news/a.png
            // below the server root.
            const fs::path below = source.path.lexically_relative(build.sources.folder / kServerFolder);
            const ServerFile file = ToServerFile(source.path, below);
            inventory.Write(m_folder / kServerFolder / kServerRoot / file.path, file.bytes);
        }
    }
    for (const auto& [file, catalogue] : catalogues) {
        const std::string json = catalogue.ToJson();
        inventory.Write(file, json);
        // The hash file lies beside the catalogue, so extras.json gets extras.hash. Catalogues
        // without a remote bundle get none.
        if (std::ranges::any_of(catalogue.bundles, &BundleInfo::IsRemote)) {
            inventory.Write(fs::path(file).replace_extension(".hash"), Sha256(json));
        }
    }
    // Must come after all writing. This also clears away remote bundles whose names hold an
    // earlier hash.
    for (const std::string_view name : {kAppFolder, kServerFolder, kFixturesFolder}) {
        inventory.RemoveOthersIn(m_folder / name);
    }
}

}  // namespace Pack
