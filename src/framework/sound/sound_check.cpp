/*
 * Checks clip names in content against the catalogues of the mounted packs. It gathers the names
 * that the pack being read could use, and hands a name not found among them to the checker
 * together with that list. Sounds and music differ only in folder and label.
 */
#include "framework/sound/sound_check.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/audio/audio_clip.h"
#include "framework/sound/sound_address.h"

using namespace Engine;

namespace QY {
namespace {

/// The names by which content of the pack `user` can play clips. What is in `global` runs under every app in turn.
std::vector<std::string> ClipNamesFor(const KnownPack& user, std::string_view folder) {
    std::vector<std::string> names;
    for (const KnownPack* pack : ContentIndex::Get().Mounted()) {
        // Content in the global pack may use the folder names of every mounted pack.
        const bool isOfSameApp = pack->catalogue == user.catalogue || user.info.pack == kGlobalPack;
        for (const AddressEntry& entry : pack->info.addresses) {
            if (entry.asset.kind != AudioClip::kKind) continue;
            const std::size_t place = entry.address.find(folder);
            // Keeps what follows the folder: "demo/Sounds/door.ogg" becomes "door.ogg".
            if (isOfSameApp && place != std::string::npos) names.push_back(entry.address.substr(place + folder.size()));
            // Global clips also go by their whole address, in whatever folder they are.
            if (pack->info.pack == kGlobalPack) names.push_back(entry.address);
        }
    }
    return names;
}

void CheckClipName(Checker& checker, std::string_view what, std::string_view folder, std::string_view name) {
    const AssetReader* reader = AssetReader::Current();
    // An empty name means that no clip is chosen, and without a current reader there is no pack to
    // check against.
    if (name.empty() || !reader) return;
    const std::vector<std::string> names = ClipNamesFor(*ContentIndex::Get().FindPack(reader->PackName()), folder);
    // Both sides are normalised for the comparison only; the checker gets the names as they are
    // written.
    if (std::ranges::find(names, NormalizeAddress(name), NormalizeAddress) == names.end())
        checker.ExpectName(what, name, names);
}

}  // namespace

void CheckSoundName(Checker& checker, std::string_view name) { CheckClipName(checker, "sound", kSoundsFolder, name); }

void CheckMusicName(Checker& checker, std::string_view name) { CheckClipName(checker, "music", kMusicFolder, name); }

}  // namespace QY
