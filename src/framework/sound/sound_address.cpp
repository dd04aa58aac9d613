/*
 * Builds clip addresses from the running app's code, a folder and a name, and evens out file
 * endings.
 */
#include "framework/sound/sound_address.h"

#include "engine/assets/addresses.h"
#include "framework/core/game_manager.h"

using namespace Engine;

namespace QY {

bool HasSoundEnding(std::string_view name) {
    return name.ends_with(".ogg") || name.ends_with(".mp3") || name.ends_with(".wav");
}

std::string AsOgg(std::string_view name) {
    // Both "door.wav" and "door" give "door.ogg"; an unknown ending stays, so "a.b" gives
    // "a.b.ogg".
    return fmt::format("{}.ogg", HasSoundEnding(name) ? name.substr(0, name.rfind('.')) : name);
}

std::string InAppFolder(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", GameManager::LocalAppCode(), folder, name);
}

std::string AppClipAddress(std::string_view folder, const std::string& name) {
    const std::string address = InAppFolder(folder, name);
    // When neither address exists, the app's is returned.
    return !Addresses::Exists(address) && Addresses::Exists(name) ? name : address;
}

}  // namespace QY
