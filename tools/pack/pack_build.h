#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/assets/catalogue.h"
#include "pack/diagnostics.h"
#include "pack/draft.h"
#include "pack/manifest.h"

namespace Pack {

/// One pack on its way through a run of the packer.
struct PackBuild {
    explicit PackBuild(const SourcePack& sources) : sources(sources) { info.pack = sources.name; }

    const std::string& Name() const { return sources.name; }
    bool IsInstalled() const { return !sources.isFixture && manifest.catalogue.empty(); }
    /// Whether `other` is sure to be within the app's reach whenever this pack is.
    bool MayUse(const PackBuild& other) const {
        if (sources.isFixture || &other == this || other.IsInstalled()) return true;
        return !other.sources.isFixture && other.manifest.catalogue == manifest.catalogue;
    }

    const SourcePack& sources;
    Manifest manifest;
    /// Its bundle is out of date. Otherwise `info` is that of the last run, and there are no drafts.
    bool isStale = true;
    std::vector<Draft> drafts;
    Engine::BundleInfo info;
    std::set<std::string> needs;      ///< the packs that must be mounted with it
    std::set<std::string> packsRead;  ///< the packs whose change makes it stale
    Diagnostics diagnostics;
};

using PackBuilds = std::deque<PackBuild>;

/// The pack must exist.
template <class Builds>
auto& BuildOf(Builds& builds, std::string_view pack) {
    return *std::ranges::find(builds, pack, &PackBuild::Name);
}

}  // namespace Pack
