/*
 * Gives a pack's drafts their addresses and names, and finds addresses claimed twice.
 * `AssignAddresses` runs the manifest's rules first, then names each draft, and last enters the
 * draft's addresses in a book that fills `build.info.addresses`. That order matters, because a
 * name may come from an address and a scene's name becomes an address. `CheckAddressesAcrossPacks`
 * compares the finished lists, so it has to run after the packs have theirs.
 */
#include "pack/addressing.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/asset_id.h"
#include "engine/assets/content_index.h"
#include "pack/step_registry.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

// Pack "p", place "templates/card" and part "red" give "p/templates/card/red"; a draft that is a
// whole file has no part and ends at "card".
std::string PlaceOf(const Draft& draft) {
    const std::string file = fmt::format("{}/{}", draft.source->pack, draft.source->place);
    return draft.part.empty() ? file : fmt::format("{}/{}", file, draft.part);
}

/// The rule's address, followed by the way from the rule's place down to the draft.
std::optional<std::string> AddressByRule(const AddressRule& rule, const Draft& draft) {
    const std::string place = PlaceOf(draft);
    if (place == rule.place) return rule.address;
    // A part that starts with an underscore gets an address only from a rule that names it
    // exactly. The added slash keeps a rule for "p/card" from catching "p/cards".
    if (draft.part.starts_with('_') || !place.starts_with(rule.place + '/')) return std::nullopt;

    std::string below = place.substr(rule.place.size());
    const RegisteredStep* step = FindStep(*draft.source);
    // In a collection the file's own name drops out of the address. With the rule's place
    // "p/icons" and address "ui", the part "red" of "p/icons/set" has "/set/red" below; "/set" is
    // cut back to nothing, which leaves "/red" and gives "ui/red".
    if (step && step->step.isCollection && !draft.part.empty()) {
        const std::string_view toFile = std::string_view(below).substr(0, below.size() - draft.part.size() - 1);
        below = fmt::format("{}/{}", toFile.substr(0, toFile.rfind('/')), draft.part);
    }
    // Without a rule address the leading slash has to go: "/red" becomes "red".
    return rule.address.empty() ? below.substr(1) : rule.address + below;
}

void GiveName(Draft& draft) {
    // The first address decides: "menus/card" gives "card". With no slash, `rfind` returns `npos`,
    // and adding 1 wraps to 0, which keeps the whole address.
    if (draft.name.empty() && !draft.addresses.empty()) {
        const std::string_view address = WithoutAssetEnding(draft.addresses.front());
        draft.name = address.substr(address.rfind('/') + 1);
    }
    if (draft.name.empty()) draft.name = draft.part.empty() ? draft.source->path.stem().string() : draft.part;
    // A scene can also be reached by its bare name. This must happen before the caller enters the
    // draft's addresses in the book.
    if (draft.kind == kSceneKind) draft.addresses.push_back(draft.name);
    if (draft.kind == kSceneKind || draft.kind == kTemplateKind) {
        draft.data.Set("name", WrittenAt(draft.name, draft.data));
    }
}

/// What only one asset may have: a kind and an address. Case counts, since "Letter_a" is not "Letter_A".
using Slot = std::pair<std::string, std::string>;

Slot SlotOf(const std::string& kind, std::string_view address) {
    // The asset ending is left out, so two addresses that differ in nothing else clash within a
    // kind.
    return {kind, std::string(WithoutAssetEnding(address))};
}

class AddressBook {
public:
    explicit AddressBook(PackBuild& build) : m_build(build) {}

    void Add(const std::string& address, const Draft& draft) {
        // The first draft to claim a slot keeps it. The same draft may claim it again, for
        // instance through two rules, and is passed over. The book holds pointers, so the drafts
        // must not move while it is in use.
        const auto [entry, isNew] = m_owners.try_emplace(SlotOf(draft.kind, address), &draft);
        if (isNew) {
            m_build.info.addresses.push_back({address, draft.Id()});
        } else if (entry->second != &draft) {
            m_build.diagnostics.Error({draft.source->label}, fmt::format("the address '{}' already belongs to {}",
                                                                         address, entry->second->Id().key));
        }
    }

private:
    PackBuild& m_build;
    std::map<Slot, const Draft*> m_owners;
};

void ApplyRule(const AddressRule& rule, PackBuild& build, const PackBuild& target, AddressBook& book) {
    bool matched = false;
    std::vector<std::string> places;
    for (size_t i = 0; i < target.drafts.size(); ++i) {
        const std::optional<std::string> address = AddressByRule(rule, target.drafts[i]);
        // Collected for the hint in the error below. Places in the pack itself are listed without
        // its name and slash: "p/icons/red" as "icons/red".
        places.push_back(PlaceOf(target.drafts[i]).substr(&target == &build ? build.Name().size() + 1 : 0));
        if (!address) continue;
        matched = true;
        // A draft of this pack just gathers the address, as `GiveName` needs it before the book
        // does. A draft of another pack is left unchanged, and its address goes straight into this
        // pack's list.
        if (&target == &build) {
            build.drafts[i].addresses.push_back(*address);
        } else {
            book.Add(*address, target.drafts[i]);
        }
    }
    if (!matched) build.diagnostics.Error(rule.where, UnknownName("folder or asset", rule.place, places));
}

/// The app refuses a downloaded catalogue that names anything outside its own world, whose addresses and packs begin
/// with the catalogue's name.
void CheckOwnWorld(PackBuild& build) {
    // Both sides are lowered before they are compared, so case does not count here.
    const std::string world = LowerCase(build.manifest.catalogue);
    if (!LowerCase(build.Name()).starts_with(world)) {
        build.diagnostics.Error({build.sources.label},
                                fmt::format("a downloaded pack's name begins with its catalogue's, '{}'", world));
    }
    for (const auto& [address, asset] : build.info.addresses) {
        if (IsOwnAddress(world, address)) continue;
        build.diagnostics.Error({build.sources.label},
                                fmt::format("the address '{}' lies outside the world '{}': a downloaded catalogue's "
                                            "folders begin with its name",
                                            address, build.manifest.catalogue));
    }
}

}  // namespace

void AssignAddresses(PackBuild& build, const PackBuilds& builds) {
    AddressBook book(build);
    for (const AddressRule& rule : build.manifest.rules) {
        const PackBuild& target = BuildOf(builds, PackOfKey(rule.place));
        ApplyRule(rule, build, target, book);
        // Noted for each rule; a rule that points into the pack itself adds the pack's own name.
        build.needs.insert(target.Name());
    }
    for (Draft& draft : build.drafts) {
        GiveName(draft);
        for (const std::string& address : draft.addresses) book.Add(address, draft);
    }
}

void CheckAddressesAcrossPacks(PackBuilds& builds) {
    std::map<Slot, std::string> owners;
    for (PackBuild& build : builds) {
        // Fixture packs claim nothing here, so they can neither clash with another pack nor be
        // reported.
        if (build.sources.isFixture) continue;
        if (build.manifest.isRemote) CheckOwnWorld(build);
        for (const auto& [address, asset] : build.info.addresses) {
            // `try_emplace` leaves an earlier owner in place, so the later pack in the list gets
            // the error. Two packs that give one address to the same asset do not clash, since the
            // keys are equal.
            const std::string& owner = owners.try_emplace(SlotOf(asset.kind, address), asset.key).first->second;
            if (owner == asset.key) continue;
            build.diagnostics.Error({build.sources.label}, fmt::format("the address '{}' of {} already belongs to {}",
                                                                       address, asset.key, owner));
        }
    }
}

}  // namespace Pack
