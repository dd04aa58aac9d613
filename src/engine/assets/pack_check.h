#pragma once

#include <string_view>

#include "engine/assets/load_handle.h"

/// Whether what a server sent reads whole, before it takes the place of a world that plays.
namespace Engine::PackCheck {

/// Reads every entry of the catalogue's downloaded packs that are mounted, as loading it would: its data decoded, its
/// scene's or its asset's objects made, and the bulk bytes of pages and sounds decoded to their ends
/// (`AssetLoader::readWhole`). The decoding is done on a worker, an entry at a time, and what was read is let go at
/// once. Fails at the first entry that does not read, whose errors are logged, and gives up that pack's version
/// (`ContentIndex::TakeBack`): nothing read from it is trusted.
LoadHandle ReadWhole(std::string_view catalogue);

/// Whether a mounted pack of the catalogue came by a download in this run and has not been read whole since.
bool HasUnread(std::string_view catalogue);

}  // namespace Engine::PackCheck
