#pragma once

#include <string_view>

#include "engine/assets/load_handle.h"

/// Whether what a server sent reads whole, before it takes the place of a world that plays.
namespace Engine::PackCheck {

/// Reads every entry of the catalogue's downloaded packs that are mounted, on the workers: its data decoded, a scene's
/// or template's objects and components and a data asset's fields checked by name against the registered types, and
/// the bulk bytes of pages and sounds decoded to their ends (`AssetLoader::readWhole`). Nothing is made or kept, and
/// the main thread only hands out the jobs. Fails at the first entry that does not read, whose error is logged, and
/// gives up that pack's version (`ContentIndex::TakeBack`): nothing read from it is trusted.
LoadHandle ReadWhole(std::string_view catalogue);

/// Whether a mounted pack of the catalogue came by a download in this run and has not been read whole since.
bool HasUnread(std::string_view catalogue);

}  // namespace Engine::PackCheck
