/*
 * Fills one settings map from files, the environment and single assignments. Each source writes
 * over the keys it finds there, so the order of the calls decides which value wins. Lines of a
 * file and assignments are split by the same function and so follow the same rules for blanks and
 * signs. A bad line is skipped with a warning, whereas a bad assignment throws.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/storage/files.h"

namespace App {
namespace {

struct Secret {
    const char* key;
    const char* variable;
};

// An entry here works twice: its variable is read into the map, and its key is refused by
// ApplyAssignment.
constexpr Secret kSecrets[] = {
    {"card_board_key", "KESTROVA_CARD_BOARD_KEY"},
    {"card_board_token", "KESTROVA_CARD_BOARD_TOKEN"},
};

// The carriage return counts as a blank, so files with CRLF line ends read the same. Text of
// nothing but blanks gives an empty string.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Splits at the first sign, so "a = b=c" gives the key "a" and the value "b=c". The value may be
// empty, the key may not.
std::optional<std::pair<std::string, std::string>> SplitAssignment(std::string_view text) {
    const size_t sign = text.find('=');
    std::string key = Trimmed(text.substr(0, sign));
    if (sign == text.npos || key.empty()) return std::nullopt;
    return std::pair{std::move(key), Trimmed(text.substr(sign + 1))};
}

/// No control character but a tab: a line of NUL bytes, say, is no setting.
bool IsPrintable(std::string_view line) {
    return std::ranges::none_of(line, [](unsigned char letter) { return letter < ' ' && letter != '\t'; });
}

std::filesystem::path UserConfigFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/") / ".config";
}

}  // namespace

void ReadSettingsFile(const std::filesystem::path& file, SettingsMap& settings) {
    if (!ReadSettingsLines(file, settings)) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    }
}

bool ReadSettingsLines(const std::filesystem::path& file, SettingsMap& settings) {
    const std::optional<std::string> text = Engine::ReadFile(file, Engine::kSmallFileBytes);
    if (!text) return false;

    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before anything is skipped, so that the warning gives the line's true place in
        // the file.
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const auto assignment = SplitAssignment(line);
        // The line itself stays out of the message: it may hold a secret.
        if (!assignment || !IsPrintable(line)) {
            fmt::print(stderr, "kestrova: {}:{}: expected KEY=VALUE; the line is skipped\n", file.string(), number);
            continue;
        }
        // When a key comes twice, the later line wins.
        settings[assignment->first] = assignment->second;
    }
    return true;
}

void ReadUserSettingsFile(SettingsMap& settings) {
    const std::filesystem::path file = UserConfigFolder() / "kestrova/settings.conf";
    std::error_code missing;
    // The link itself is looked at, not its target: a link that leads nowhere is not taken for a
    // missing file and so gets the warning below.
    if (std::filesystem::symlink_status(file, missing).type() == std::filesystem::file_type::not_found) return;
    // A parent's mistake in the file must not keep a child from playing.
    if (!ReadSettingsLines(file, settings)) {
        fmt::print(stderr, "kestrova: cannot read the settings file {}; it is left out\n", file.string());
    }
}

void ReadSecretsFromEnvironment(SettingsMap& settings) {
    for (const Secret& secret : kSecrets) {
        // A variable that is set but empty still replaces the value in the map.
        if (const char* value = std::getenv(secret.variable)) settings[secret.key] = value;
    }
}

void ApplyAssignment(std::string_view assignment, SettingsMap& settings) {
    const auto parts = SplitAssignment(assignment);
    if (!parts) throw std::runtime_error(fmt::format("--set expects KEY=VALUE, not '{}'", assignment));
    for (const Secret& secret : kSecrets) {
        if (parts->first != secret.key) continue;
        throw std::runtime_error(
            fmt::format("{} is a secret: put it in {} or the settings file", secret.key, secret.variable));
    }
    settings[parts->first] = parts->second;
}

}  // namespace App
